/*
 * Keeps the list of calls and throws for the operations a test has marked.
 */
#include "platform/sdk/RecordingFaults.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

int RecordingFaults::count(std::string_view operation) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), operation));
}

void RecordingFaults::called(std::string_view operation) {
    // Added before the check, so one call that throws still gives a count of 1.
    calls_.emplace_back(operation);
    if (failingAll_ || failing_.find(operation) != failing_.end()) {
        throw std::runtime_error("recording " + service_ + ": " + std::string(operation) + " told to throw");
    }
}

}  // namespace eng
