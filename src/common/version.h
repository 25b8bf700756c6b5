#pragma once

#include <QString>

namespace scorewell {

// The program's version, as the build gives it (the project version in
// CMakeLists.txt, which the package carries too).
QString programVersion();

} // namespace scorewell
