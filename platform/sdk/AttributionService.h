// platform/sdk/AttributionService: the attribution SDK, started once with its configuration.
// Owns nothing here; the desktop stand-in only notes the start, tests record it.
// Started by the game's SDK start-up before its first frame.
// A start may throw (a real SDK can); the caller guards it.
#pragma once

#include <string>

namespace eng {

struct AttributionConfig {
    std::string appToken;
    std::string environment;  // "production" or "sandbox"
    std::string logLevel;     // "verbose", "info", ...
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void start(const AttributionConfig& config) = 0;
};

}  // namespace eng
