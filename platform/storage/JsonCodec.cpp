#include "platform/storage/JsonCodec.h"

#include <charconv>
#include <cmath>

namespace eng {
namespace detail {
namespace {

const char* describe(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::null: return "null";
        case JsonValue::value_t::boolean: return "a boolean";
        case JsonValue::value_t::number_integer:
        case JsonValue::value_t::number_unsigned: return "an integer";
        case JsonValue::value_t::number_float: return "a floating-point number";
        case JsonValue::value_t::string: return "a string";
        case JsonValue::value_t::array: return "an array";
        case JsonValue::value_t::object: return "an object";
        default: return "something else";
    }
}

}  // namespace

JsonResult jsonWrongType(const char* expected, const JsonValue& found) {
    return JsonResult::failure(std::string("expected ") + expected + ", found " + describe(found));
}

// The shortest digits of the float, as the double they spell. The document keeps numbers as
// doubles and prints them with their own shortest digits, so the float's short form survives.
// Should that double not narrow back to the same float, the float's exact value is kept instead.
JsonValue jsonFloat(float value) {
    if (!std::isfinite(value)) return nullptr;
    char digits[32];
    auto written = std::to_chars(digits, digits + sizeof digits, value);
    double spelled = 0;
    auto parsed = std::from_chars(digits, written.ptr, spelled);
    if (written.ec == std::errc() && parsed.ec == std::errc() && static_cast<float>(spelled) == value) {
        return spelled;
    }
    return static_cast<double>(value);
}

}  // namespace detail

JsonResult JsonCodec<float>::read(const JsonValue& in, float& value) {
    if (!in.is_number()) return detail::jsonWrongType("a number", in);
    // Past half a step above the largest float, narrowing would give infinity.
    static const double limit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    double number = in.get<double>();
    if (std::fabs(number) >= limit) {
        return JsonResult::failure("number " + in.dump() + " is out of range for a float");
    }
    value = static_cast<float>(number);
    return {};
}

JsonValue JsonCodec<glm::vec3>::write(const glm::vec3& value) {
    JsonValue out = JsonValue::object();
    out["x"] = detail::jsonFloat(value.x);
    out["y"] = detail::jsonFloat(value.y);
    out["z"] = detail::jsonFloat(value.z);
    return out;
}

JsonResult JsonCodec<glm::vec3>::read(const JsonValue& in, glm::vec3& value) {
    if (!in.is_object()) return detail::jsonWrongType("an object", in);
    detail::JsonFieldReader reader{in, {}};
    reader("x", value.x);
    reader("y", value.y);
    reader("z", value.z);
    return reader.result;
}

}  // namespace eng
