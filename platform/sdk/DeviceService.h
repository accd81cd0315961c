// platform/sdk/DeviceService: what the game asks of the device: screen, platform, package, URLs, time.
// Owns nothing here; the desktop stand-in answers from the virtual screen and the command line.
// Read on the main thread at the moments the game needs them.
// Opening a URL may be declined; what opens it is the device's business.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class DeviceService {
public:
    virtual ~DeviceService() = default;
    // The main display in physical pixels, and its density in dots per inch.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual float dpi() const = 0;
    // "desktop" here; a phone build would say "Android" or "iPhone".
    virtual const std::string& platform() const = 0;
    // True when running inside the engine's editor, where ads are simulated.
    virtual bool isEditor() const = 0;
    virtual const std::string& packageIdentifier() const = 0;
    // False when the device declines to open it.
    virtual bool openUrl(std::string_view url) = 0;
    virtual double unixTimeSeconds() const = 0;
};

}  // namespace eng
