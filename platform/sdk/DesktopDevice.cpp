#include "platform/sdk/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

extern char** environ;

namespace eng {
namespace {

double wallClockSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopDevice::DesktopDevice(bool editor, std::string packageIdentifier)
    : editor_(editor), packageIdentifier_(std::move(packageIdentifier)) {}

DesktopDevice::~DesktopDevice() { reapOpeners(); }

int DesktopDevice::screenWidth() const { return Screen::width(); }
int DesktopDevice::screenHeight() const { return Screen::height(); }
float DesktopDevice::dpi() const { return Screen::dpi(); }

double DesktopDevice::unixTimeSeconds() const {
    if (!Engine::running()) return wallClockSeconds();
    Engine& engine = Engine::current();
    double engineTime = engine.clock().unscaledTime();
    // A new engine (a test, a restart) starts its clock at zero: take the wall clock again.
    if (clockEngine_ != &engine) {
        clockEngine_ = &engine;
        clockBase_ = wallClockSeconds() - engineTime;
    }
    return clockBase_ + engineTime;
}

bool DesktopDevice::acceptable(std::string_view url) {
    bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    if (!known) return false;
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    }
    return true;
}

bool DesktopDevice::openUrl(std::string_view url) {
    reapOpeners();
    std::string text(url);
    if (!acceptable(url)) {
        Log::info("sdk: declined to open " + text);
        return false;
    }
    if (!Engine::running() || Engine::current().headless()) {
        Log::info("sdk: headless, not opening " + text);
        return false;
    }
    // The URL is one argument of xdg-open: no shell ever sees it.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), text.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::info("sdk: no xdg-open to open " + text);
        return false;
    }
    openers_.push_back(pid);
    Log::info("sdk: opening " + text);
    return true;
}

// xdg-open returns soon after handing the URL over; collect it so no finished child lingers.
void DesktopDevice::reapOpeners() {
    std::erase_if(openers_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace eng
