// platform/sdk/RecordingFaults: the part every recording stand-in shares: the calls it saw, in order,
// and the operations it was told to fail, so tests reach every guard the game puts round a service.
// Owns the call list and the failing set; a failing operation throws std::runtime_error when called.
// What each stand-in records beyond the operation's name is its own.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class RecordingFaults {
public:
    explicit RecordingFaults(std::string service) : service_(std::move(service)) {}

    // Every later call of this operation throws, until stopThrowing.
    void throwOn(std::string operation) { failing_.insert(std::move(operation)); }
    void throwOnEverything() { failingAll_ = true; }
    void stopThrowing() {
        failing_.clear();
        failingAll_ = false;
    }

    // The operations called, in order, failed ones included.
    const std::vector<std::string>& calls() const { return calls_; }
    int count(std::string_view operation) const;
    void clearCalls() { calls_.clear(); }

protected:
    // Records the call, then throws if it was told to.
    void called(std::string_view operation);

private:
    std::string service_;
    std::vector<std::string> calls_;
    std::set<std::string, std::less<>> failing_;
    bool failingAll_ = false;
};

}  // namespace eng
