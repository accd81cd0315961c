// platform/sdk/RecordingDevice: the device for tests, every answer a field the test sets.
// Owns the screen, platform, editor flag, package id, the URLs asked to open, and a clock that moves
// only when the test moves it. Installed by RecordingSdk; a test may tell openUrl to throw.
// Opens nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/sdk/DeviceService.h"
#include "platform/sdk/RecordingFaults.h"

namespace eng {

class RecordingDevice : public DeviceService, public RecordingFaults {
public:
    RecordingDevice() : RecordingFaults("device") {}

    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    float dpi() const override { return dotsPerInch; }
    const std::string& platform() const override { return platformName; }
    bool isEditor() const override { return editor; }
    const std::string& packageIdentifier() const override { return packageId; }
    bool openUrl(std::string_view url) override {
        called("openUrl");
        urlsAsked.emplace_back(url);
        return acceptsUrls;
    }
    double unixTimeSeconds() const override { return now; }

    void advance(double seconds) { now += seconds; }

    int width = 1080;
    int height = 2340;
    float dotsPerInch = 420.0f;
    std::string platformName = "desktop";
    bool editor = false;
    std::string packageId = "com.nuvoro.deckgun";
    bool acceptsUrls = true;
    std::vector<std::string> urlsAsked;
    double now = 1'700'000'000.0;
};

}  // namespace eng
