// platform/core/Invoker: delayed calls by name, kept per component.
// Owns the pending calls; a call is dropped when its component is destroyed or it is cancelled.
// Due calls run once per frame, after the tweens and before routines resume, in the order they fall due.
// The names are the game's; the invoker only matches them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;

class Invoker {
public:
    void add(Component& owner, std::string name, double due, float intervalSeconds,
             std::function<void()> call);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool pending(const Component& owner, std::string_view name) const;
    void runDue(double gameTime);
    size_t size() const { return calls_.size(); }

private:
    struct Call {
        Component* owner;
        std::shared_ptr<bool> ownerAlive;
        std::string name;
        double due;
        float interval;  // 0: once
        std::function<void()> call;
        long long order;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    long long nextOrder_ = 0;
};

}  // namespace eng
