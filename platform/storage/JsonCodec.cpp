/*
 * Holds the non-template half of the codecs: whole-number checks, error wording, float and vector
 * conversion, and the per-thread list of mended numbers. With a list in place an out-of-range
 * number is clamped and noted; without one it is an error. A mend starts with an empty key, and
 * each enclosing reader puts its own step in front as the read returns. For that, a reader takes
 * the count before the nested read and passes it on afterwards.
 */
#include "platform/storage/JsonCodec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// Null means out-of-range numbers are refused. Being per thread, a list opened on one thread does
// not affect reads on another.
thread_local std::vector<JsonMend>* mending = nullptr;

// The step joined to a mend's key the way JsonResult joins it to a failing key.
void prefix(std::size_t from, const std::string& step) {
    if (!mending) return;
    // Entries before `from` belong to values read earlier and already have their steps. Keys grow
    // from the inside out: "amount" becomes "[2].amount", then "levels[2].amount", with no dot
    // before a bracket.
    for (std::size_t i = from; i < mending->size(); ++i) {
        std::string& key = (*mending)[i].key;
        key = step + (key.empty() || key.front() == '[' ? "" : ".") + key;
    }
}

}  // namespace

// The outer list is remembered and put back by the destructor, so scopes may nest but must end in
// reverse order. The vector must outlive this object.
JsonMending::JsonMending(std::vector<JsonMend>& mends) : previous_(mending) { mending = &mends; }

JsonMending::~JsonMending() { mending = previous_; }

std::vector<JsonMend>* JsonMending::current() { return mending; }

std::size_t JsonMending::count() { return mending ? mending->size() : 0; }

void JsonMending::forget(std::size_t from) {
    // Only ever shrinks the list: with three mends and `from` at 1, the last two go.
    if (mending && mending->size() > from) mending->resize(from);
}

void JsonMending::insideField(std::size_t from, std::string_view field) { prefix(from, std::string(field)); }

void JsonMending::insideElement(std::size_t from, std::size_t index) {
    prefix(from, "[" + std::to_string(index) + "]");
}

bool jsonWhole(const JsonValue& in, long double& whole) {
    // Unsigned comes first because the library also reports unsigned numbers as integers, and
    // values above the int64_t range would be misread by the signed branch.
    if (in.is_number_unsigned()) {
        whole = static_cast<long double>(in.get<std::uint64_t>());
        return true;
    }
    if (in.is_number_integer()) {
        whole = static_cast<long double>(in.get<std::int64_t>());
        return true;
    }
    if (!in.is_number_float()) return false;
    const double number = in.get<double>();
    // Infinity equals its own truncation, so it needs the separate finite test; 2.0 passes and 2.5
    // does not.
    if (!std::isfinite(number) || std::trunc(number) != number) return false;
    whole = static_cast<long double>(number);
    return true;
}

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
    // to_chars adds no terminating zero, so written.ptr marks where the digits end.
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
    // NaN has no nearest value, so it fails even while mending. It would also slip past the range
    // test below, since comparisons with it are false.
    if (std::isnan(number)) return JsonResult::failure("not a number");
    // The largest float is (2 - 2^-23) * 2^127 and the limit is (2 - 2^-24) * 2^127. A value
    // between them still rounds down to the largest float without a mend; the limit itself is a
    // tie that rounds to infinity, hence >=.
    if (std::fabs(number) >= limit) {
        std::vector<JsonMend>* mends = detail::JsonMending::current();
        if (!mends) return JsonResult::failure("number " + in.dump() + " is out of range for a float");
        // lowest() is the most negative float, whereas min() is the smallest positive normal one.
        value = number > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
        mends->push_back({{}, in.dump()});
        return {};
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
    // Without this check a non-object would look like an object with no keys, and the read would
    // succeed without changing anything.
    if (!in.is_object()) return detail::jsonWrongType("an object", in);
    // An absent component keeps its value, so {"x":1} changes x alone. After a failure the later
    // calls do nothing, which can leave the vector half read.
    detail::JsonFieldReader reader{in, {}};
    reader("x", value.x);
    reader("y", value.y);
    reader("z", value.z);
    return reader.result;
}

}  // namespace eng
