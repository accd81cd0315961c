// platform/sdk/DesktopDevice: the device as the desktop game sees it: the virtual screen, "desktop",
// and the editor flag and package identifier from the command line. Its clock is the wall clock at
// start-up plus the engine's real time, so a headless run paces its ads by frames, not machine speed.
// URLs go to xdg-open as one argument (never a shell), only with a window and only web or store links.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/sdk/DeviceService.h"

namespace eng {

class Engine;

class DesktopDevice : public DeviceService {
public:
    DesktopDevice(bool editor, std::string packageIdentifier);
    ~DesktopDevice() override;

    int screenWidth() const override;
    int screenHeight() const override;
    float dpi() const override;
    const std::string& platform() const override { return platform_; }
    bool isEditor() const override { return editor_; }
    const std::string& packageIdentifier() const override { return packageIdentifier_; }
    bool openUrl(std::string_view url) override;
    double unixTimeSeconds() const override;

    // Only these schemes are passed on, and only URLs without spaces or control characters.
    static bool acceptable(std::string_view url);

private:
    void reapOpeners();

    std::string platform_ = "desktop";
    bool editor_;
    std::string packageIdentifier_;
    std::vector<pid_t> openers_;
    mutable const Engine* clockEngine_ = nullptr;
    mutable double clockBase_ = 0.0;
};

}  // namespace eng
