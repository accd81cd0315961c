// platform/storage/JsonResult: the outcome of reading a JSON record, success or the reason it failed.
// Owns the failing field's path ("levels[2].completed") and the reason ("expected true or false, found a string").
// Made by the record reader and handed to game code in place of an exception.
// Does not log: the caller decides whether a bad record is worth an error line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class JsonResult {
public:
    JsonResult() = default;  // success
    static JsonResult failure(std::string reason);

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }

    // Where in the record it went wrong; empty when the text as a whole is at fault.
    const std::string& key() const { return key_; }
    const std::string& reason() const { return reason_; }
    // "key: reason", or the reason alone; empty on success.
    std::string message() const;

    // Readers of nested values call these on the way out, so the path grows from the leaf up.
    JsonResult& insideField(std::string_view field);
    JsonResult& insideElement(std::size_t index);

private:
    bool failed_ = false;
    std::string key_;
    std::string reason_;
};

}  // namespace eng
