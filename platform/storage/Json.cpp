#include "platform/storage/Json.h"

namespace eng {
namespace {

// The library quotes the token it stopped in, which for an unclosed string is the rest of the file.
constexpr std::string_view kLastRead = "; last read: '";
constexpr std::size_t kTokenBytes = 60;

std::string shortened(std::string_view why) {
    std::string text;
    if (std::size_t at = why.find(kLastRead); at != std::string_view::npos) {
        std::string_view token = why.substr(at + kLastRead.size());
        if (!token.empty() && token.back() == '\'') token.remove_suffix(1);
        text = std::string(why.substr(0, at + kLastRead.size())) + Json::excerpt(token, kTokenBytes) + "'";
    } else {
        text = why;
    }
    return Json::excerpt(text);
}

}  // namespace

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
        return JsonResult::failure("malformed JSON: " + shortened(why));
    } catch (const std::exception& e) {
        return JsonResult::failure("malformed JSON: " + shortened(e.what()));
    }
}

std::string Json::excerpt(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    std::size_t cut = most;
    // Back off continuation bytes so the excerpt ends on a whole character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace eng
