#include "platform/storage/Json.h"

namespace eng {

std::string Json::dump(const JsonValue& value) {
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

JsonResult Json::parse(std::string_view text, JsonValue& value) {
    try {
        value = JsonValue::parse(text);
        return {};
    } catch (const JsonValue::parse_error& e) {
        // The library's text starts with its own error code in brackets; the rest says where and why.
        std::string_view why = e.what();
        if (std::size_t end = why.find("] "); end != std::string_view::npos) why.remove_prefix(end + 2);
        return JsonResult::failure("malformed JSON: " + std::string(why));
    } catch (const std::exception& e) {
        return JsonResult::failure(std::string("malformed JSON: ") + e.what());
    }
}

}  // namespace eng
