# scorewell_layer(NAME DIR LINKS...): a static library of every .cpp in DIR.
function(scorewell_layer name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT _sources MATCHES "\\.cpp")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE scorewell_options ${ARG_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${_sources})
  target_link_libraries(${name} PUBLIC scorewell_options ${ARG_LINKS})
endfunction()

# scorewell_test_suite(NAME [TIMEOUT seconds] LINKS...): one GoogleTest program
# from every .cpp in the current test folder; each test case becomes a CTest
# test that runs on the offscreen platform and fails when it outlasts the
# timeout (300 s unless given).
#
# The tests see only the fonts tests/support/fonts.conf names, so report
# dumps and window sizes do not depend on the machine's other fonts, and
# they get a home of their own in the build tree, so what Qt and fontconfig
# keep there (dialog state, caches) never reaches the user's.
include(GoogleTest)
set(SCOREWELL_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${SCOREWELL_TEST_HOME})
set(SCOREWELL_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= SCOREWELL_TEST_BINARY_DIR=${CMAKE_BINARY_DIR}
    FONTCONFIG_FILE=${PROJECT_SOURCE_DIR}/tests/support/fonts.conf HOME=${SCOREWELL_TEST_HOME}
    XDG_CONFIG_HOME=${SCOREWELL_TEST_HOME}/.config XDG_DATA_HOME=${SCOREWELL_TEST_HOME}/.local/share
    XDG_CACHE_HOME=${SCOREWELL_TEST_HOME}/.cache)
function(scorewell_test_suite name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LINKS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _sources MATCHES "\\.cpp")
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE scorewell_options scorewell_testsupport ${ARG_LINKS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  # gtest_discover_tests passes its PROPERTIES on as one flat list, so an
  # ENVIRONMENT of several variables would keep only the first (and turn the
  # rest into property names); it is set once the tests are known instead.
  set(_environment ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(CONFIGURE OUTPUT ${_environment} CONTENT [[
if(DEFINED @name@_TESTS)
  set_tests_properties(${@name@_TESTS} PROPERTIES ENVIRONMENT "@SCOREWELL_TEST_ENVIRONMENT@")
endif()
]] @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_environment})
endfunction()
