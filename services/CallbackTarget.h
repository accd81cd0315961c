// services/CallbackTarget: a screen that asks for a rewarded video and names the method its result
// comes back to. Owns the screen's callback methods by name (one flag argument: watched or not).
// Bound by the screen when it wakes; called by the ad adaptor when the video's result arrives.
// Whether the screen still exists is the adaptor's to check, through its Ref to the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nuvoro {

class CallbackTarget {
public:
    virtual ~CallbackTarget() = default;

    void BindCallback(std::string method, std::function<void(bool)> call) {
        methods_.emplace_back(std::move(method), std::move(call));
    }

    // False when the screen has no method of that name.
    bool InvokeCallback(std::string_view method, bool value) const {
        for (const auto& [name, call] : methods_) {
            if (name != method) continue;
            call(value);
            return true;
        }
        return false;
    }

private:
    std::vector<std::pair<std::string, std::function<void(bool)>>> methods_;
};

}  // namespace Nuvoro
