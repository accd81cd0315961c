// services/Logger: the developer's log lines, written only while NVRManager's debug flag is on.
// Owns nothing; reads NVRManager.instance.debug at each call, so a release run writes none of them.
// Called by the ad adaptor and the service hub: "[NVR-" key "] " text, or "[NVR] " text, and errors.
// Callers pass the text without any prefix: the prefix is added here, once.
#pragma once

#include <string_view>

namespace Nuvoro {

class Logger {
public:
    static void Log(std::string_view key, std::string_view text);
    static void Log(std::string_view text);
    // The key is not written: "[NVR] " and the text, to the error log.
    static void Error(std::string_view key, std::string_view text);
};

}  // namespace Nuvoro
