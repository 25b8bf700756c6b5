#pragma once

#include <QString>

namespace scorewell {

// Starts another program without waiting for it; the windows use it to open
// a web address in the system's browser. Tests install a recording one.
class RunService {
public:
    virtual ~RunService() = default;
    // Returns whether the desktop accepted the request.
    virtual bool openAddress(const QString& address) = 0;
};

// Hands the address to the desktop (QDesktopServices::openUrl).
class DesktopRunService final : public RunService {
public:
    bool openAddress(const QString& address) override;
};

} // namespace scorewell
