// services/facades/ServiceGuard: the guard round a call into an outside service.
// Owns nothing: runs the call, and if it throws, writes the source and the reason to the error log.
// Used where the game goes on as if the call had returned (app events, SDK start-up, the level's reports).
// Which calls share one guard, so that one failure also skips the next, is the caller's choice.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

class ServiceGuard {
public:
    // True when the call returned; false after an error line when it threw.
    template <class Call>
    static bool Run(std::string_view source, Call&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            eng::Log::error(std::string(source) + ": " + e.what());
        } catch (...) {
            eng::Log::error(std::string(source) + ": unknown failure");
        }
        return false;
    }
};
