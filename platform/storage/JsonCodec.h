// platform/storage/JsonCodec: how each kind of field is written to JSON and read back.
// Owns the built-in kinds: bool, integers, enums (as their number), float, double, std::string,
// glm::vec3 ({"x","y","z"}), std::vector of any of these, and plain records with a fields() list.
// Used by Json while it walks a record; a type the game needs beyond these gets a JsonCodec of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/storage/JsonResult.h"

namespace eng {

using JsonValue = nlohmann::ordered_json;

// A number that did not fit its field and was read as the nearest value the field holds.
struct JsonMend {
    std::string key;    // where, as a JsonResult names it ("levels[2].amount")
    std::string found;  // the number as the text had it
};

// A JsonCodec<T> of a new type provides:
//   static JsonValue write(const T& value);
//   static JsonResult read(const JsonValue& in, T& value);  // never throws; value may be half-read on failure
template <class T>
struct JsonCodec;

namespace detail {

struct JsonFieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};

JsonResult jsonWrongType(const char* expected, const JsonValue& found);
JsonValue jsonFloat(float value);

// While one lives, numbers too big for their fields are mended and listed instead of refused.
class JsonMending {
public:
    explicit JsonMending(std::vector<JsonMend>& mends);
    ~JsonMending();
    JsonMending(const JsonMending&) = delete;
    JsonMending& operator=(const JsonMending&) = delete;

    // The list of the read in progress; null when numbers are not to be mended.
    static std::vector<JsonMend>* current();
    // A mend made while reading a field or an element below `from` gets that step in its key.
    static void insideField(std::size_t from, std::string_view field);
    static void insideElement(std::size_t from, std::size_t index);
    static std::size_t count();
    // Mends made since `from` belong to a value that was not read after all.
    static void forget(std::size_t from);

private:
    std::vector<JsonMend>* previous_;
};

// The number in `in`, when it is whole (2 or 2.0); nothing for a fraction or a non-number.
bool jsonWhole(const JsonValue& in, long double& whole);

}  // namespace detail

// A plain record: `template <class V> void fields(V& v) { v("name", name); ... }`, each field once,
// in declaration order. That one list gives the keys, their order, and what is read back.
template <class T>
concept JsonRecord = requires(T& record, detail::JsonFieldProbe& probe) { record.fields(probe); };

namespace detail {

struct JsonFieldWriter {
    JsonValue out = JsonValue::object();

    template <class T>
    void operator()(const char* key, const T& value) {
        out[key] = JsonCodec<T>::write(value);
    }
};

// Absent keys leave the field as it was (its default); keys the record does not list are ignored.
struct JsonFieldReader {
    const JsonValue& in;
    JsonResult result;

    template <class T>
    void operator()(const char* key, T& value) {
        if (!result) return;
        auto found = in.find(key);
        if (found == in.end()) return;
        const std::size_t mended = JsonMending::count();
        result = JsonCodec<T>::read(*found, value);
        result.insideField(key);
        JsonMending::insideField(mended, key);
    }
};

}  // namespace detail

template <>
struct JsonCodec<bool> {
    static JsonValue write(bool value) { return value; }
    static JsonResult read(const JsonValue& in, bool& value) {
        if (!in.is_boolean()) return detail::jsonWrongType("true or false", in);
        value = in.get<bool>();
        return {};
    }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static JsonValue write(T value) { return value; }
    static JsonResult read(const JsonValue& in, T& value) {
        if (in.is_number_integer()) {
            bool fits = in.is_number_unsigned() ? std::in_range<T>(in.get<std::uint64_t>())
                                                : std::in_range<T>(in.get<std::int64_t>());
            if (fits) {
                value = in.get<T>();
                return {};
            }
        }
        long double whole = 0;
        if (!detail::jsonWhole(in, whole)) return detail::jsonWrongType("an integer", in);
        constexpr T least = std::numeric_limits<T>::min();
        constexpr T most = std::numeric_limits<T>::max();
        if (whole >= static_cast<long double>(least) && whole <= static_cast<long double>(most)) {
            value = static_cast<T>(whole);
            return {};
        }
        std::vector<JsonMend>* mends = detail::JsonMending::current();
        if (!mends) return JsonResult::failure("integer " + in.dump() + " is out of range");
        value = whole < 0 ? least : most;
        mends->push_back({{}, in.dump()});
        return {};
    }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;
    static JsonValue write(T value) { return static_cast<Number>(value); }
    static JsonResult read(const JsonValue& in, T& value) {
        Number number{};
        JsonResult result = JsonCodec<Number>::read(in, number);
        if (result) value = static_cast<T>(number);
        return result;
    }
};

// Floats are written with the fewest digits that read back to the very same float ("0.1", not
// "0.10000000149011612"); JSON has no NaN or infinity, so those are written as null.
template <>
struct JsonCodec<float> {
    static JsonValue write(float value) { return detail::jsonFloat(value); }
    static JsonResult read(const JsonValue& in, float& value);
};

template <>
struct JsonCodec<double> {
    static JsonValue write(double value) { return value; }
    static JsonResult read(const JsonValue& in, double& value) {
        if (!in.is_number()) return detail::jsonWrongType("a number", in);
        value = in.get<double>();
        return {};
    }
};

template <>
struct JsonCodec<std::string> {
    static JsonValue write(const std::string& value) { return value; }
    static JsonResult read(const JsonValue& in, std::string& value) {
        if (!in.is_string()) return detail::jsonWrongType("a string", in);
        value = in.get<std::string>();
        return {};
    }
};

template <>
struct JsonCodec<glm::vec3> {
    static JsonValue write(const glm::vec3& value);
    static JsonResult read(const JsonValue& in, glm::vec3& value);
};

// An array is read whole into fresh elements, so a stored list replaces the default list.
template <class T>
struct JsonCodec<std::vector<T>> {
    static JsonValue write(const std::vector<T>& values) {
        JsonValue out = JsonValue::array();
        for (const auto& value : values) out.push_back(JsonCodec<T>::write(value));
        return out;
    }
    static JsonResult read(const JsonValue& in, std::vector<T>& values) {
        if (!in.is_array()) return detail::jsonWrongType("an array", in);
        std::vector<T> read;
        read.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            T element{};
            const std::size_t mended = detail::JsonMending::count();
            JsonResult result = JsonCodec<T>::read(in[i], element);
            if (!result) return result.insideElement(i);
            detail::JsonMending::insideElement(mended, i);
            read.push_back(std::move(element));
        }
        values = std::move(read);
        return {};
    }
};

template <JsonRecord T>
struct JsonCodec<T> {
    // fields() is one list for reading and writing, so it is not const; the writer only looks.
    static JsonValue write(const T& record) {
        detail::JsonFieldWriter writer;
        const_cast<T&>(record).fields(writer);
        return std::move(writer.out);
    }
    static JsonResult read(const JsonValue& in, T& record) {
        if (!in.is_object()) return detail::jsonWrongType("an object", in);
        detail::JsonFieldReader reader{in, {}};
        record.fields(reader);
        return reader.result;
    }
};

}  // namespace eng
