/*
 * Builds a failed result and prefixes its path one step at a time; on a success the path calls
 * change nothing.
 */
#include "platform/storage/JsonResult.h"

namespace eng {

JsonResult JsonResult::failure(std::string reason) {
    JsonResult result;
    result.failed_ = true;
    result.reason_ = std::move(reason);
    return result;
}

std::string JsonResult::message() const {
    if (!failed_) return {};
    return key_.empty() ? reason_ : key_ + ": " + reason_;
}

JsonResult& JsonResult::insideField(std::string_view field) {
    if (!failed_) return *this;
    std::string path(field);
    // A dot goes before a name but not before a bracket: "completed" becomes "[2].completed", then
    // "levels[2].completed".
    if (!key_.empty() && key_.front() != '[') path += '.';
    key_ = path + key_;
    return *this;
}

JsonResult& JsonResult::insideElement(std::size_t index) {
    if (!failed_) return *this;
    std::string path = "[" + std::to_string(index) + "]";
    if (!key_.empty() && key_.front() != '[') path += '.';
    key_ = path + key_;
    return *this;
}

}  // namespace eng
