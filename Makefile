# make run    builds and starts the desktop program (on Xvfb when there is no display)
# make test   builds and runs every test (windows on the offscreen platform)
# make bench  builds and runs the benchmarks (1.9 GB of generated files, about 5 minutes)
# make torture builds and kills and damages the data files through the command line
#              (TORTURE="--kills 2000 --damage 4000 --jobs 4" for more cases)
# make package builds the Debian package (in $(BUILD))
# make format-check fails where the code is not laid out as .clang-format says
BUILD      ?= build
BENCHBUILD ?= build-bench
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
DATA_DIR   ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/Scorewell

.PHONY: all deps configure build test run bench torture package format format-check clean

# CMake's own makes would name every folder they enter and leave.
MAKEFLAGS += --no-print-directory

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

# CMake names every target that is up to date on every build; only the
# work it does is shown (the recipes that filter run with pipefail).
ONLY_WORK = | sed -u -e '/^\[ *[0-9]*%\] Built target /d' -e '/^\[ *[0-9]*%\] Automatic MOC for target /d'
build bench: SHELL := /bin/bash
build bench: .SHELLFLAGS := -o pipefail -c

build: configure
	@echo cmake --build $(BUILD) --parallel $(JOBS)
	@cmake --build $(BUILD) --parallel $(JOBS) $(ONLY_WORK)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS) --timeout 600

run: build
	@mkdir -p "$(DATA_DIR)"
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	  cd "$(DATA_DIR)" && exec "$(CURDIR)/$(BUILD)/src/app/scorewell"; \
	elif command -v xvfb-run >/dev/null; then \
	  echo "No display found: Scorewell starts on a virtual one (xvfb-run), where no window can be seen."; \
	  cd "$(DATA_DIR)" && exec xvfb-run -a -s "-screen 0 1280x800x24" "$(CURDIR)/$(BUILD)/src/app/scorewell"; \
	else \
	  echo "No display found: Scorewell is a desktop program and needs a window system (or xvfb-run)."; \
	  exit 1; \
	fi

# The generated files are kept in $(BENCHBUILD)/bench-files for the next run.
# Debian builds the benchmark library for debugging, and each program
# linking it says so; it concerns the library's own code, so once is enough.
NOT_AGAIN = 2>&1 | sed -u '/Library was built as DEBUG/d'
BENCH_TARGETS = run-benchmarks run-trends-benchmarks run-report-benchmarks run-report-window-benchmarks \
                run-handicap-benchmarks strong-window scorewell-generate
bench: deps
	@cmake -S . -B $(BENCHBUILD) -DCMAKE_BUILD_TYPE=Release -DSCOREWELL_BENCH=ON >/dev/null
	@echo cmake --build $(BENCHBUILD) --parallel $(JOBS) --target $(BENCH_TARGETS)
	@cmake --build $(BENCHBUILD) --parallel $(JOBS) --target $(BENCH_TARGETS) $(ONLY_WORK)
	@echo "Note: the benchmark library is Debian's debugging build; its DEBUG warning is about the library, not Scorewell."
	@rm -f $(BENCHBUILD)/ratios.txt
	@# The window figures on an X display need one: Xvfb, when there is none.
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1; then \
	  echo xvfb-run $(BENCHBUILD)/bench/run-benchmarks --files $(BENCHBUILD)/bench-files; \
	  SCOREWELL_BENCH_RATIOS=$(BENCHBUILD)/ratios.txt xvfb-run -a -s "-screen 0 1920x1200x24" $(BENCHBUILD)/bench/run-benchmarks --files $(BENCHBUILD)/bench-files; \
	else echo $(BENCHBUILD)/bench/run-benchmarks --files $(BENCHBUILD)/bench-files; \
	  SCOREWELL_BENCH_RATIOS=$(BENCHBUILD)/ratios.txt $(BENCHBUILD)/bench/run-benchmarks --files $(BENCHBUILD)/bench-files; fi
	@echo "The generated files, kept for the next run: $$(du -sh $(BENCHBUILD)/bench-files | cut -f1) in $(BENCHBUILD)/bench-files"
	@echo $(BENCHBUILD)/bench/run-trends-benchmarks && $(BENCHBUILD)/bench/run-trends-benchmarks $(NOT_AGAIN)
	@echo $(BENCHBUILD)/bench/run-report-window-benchmarks && SCOREWELL_BENCH_RATIOS=$(BENCHBUILD)/ratios.txt \
	  $(BENCHBUILD)/bench/run-report-window-benchmarks --files $(BENCHBUILD)/bench-files $(NOT_AGAIN)
	@echo $(BENCHBUILD)/bench/run-handicap-benchmarks && SCOREWELL_BENCH_RATIOS=$(BENCHBUILD)/ratios.txt \
	  $(BENCHBUILD)/bench/run-handicap-benchmarks $(NOT_AGAIN)
	@echo $(BENCHBUILD)/bench/run-report-benchmarks && SCOREWELL_BENCH_RATIOS=$(BENCHBUILD)/ratios.txt \
	  $(BENCHBUILD)/bench/run-report-benchmarks --files $(BENCHBUILD)/bench-files $(NOT_AGAIN)
	@echo; echo "Every ratio of this run (program / reference, the median of pairs run in turns):"; \
	  cat $(BENCHBUILD)/ratios.txt

package: build
	cd $(BUILD) && cpack -G DEB

torture: build
	tests/torture/run-torture --cli $(BUILD)/src/cli/scorewell-cli $(TORTURE)

SOURCES = find src tests bench -name '*.cpp' -o -name '*.h'
format:
	$(SOURCES) | xargs clang-format -i

# Fails, naming the files, where the code is not laid out as .clang-format says.
format-check:
	@$(SOURCES) | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(BENCHBUILD)
