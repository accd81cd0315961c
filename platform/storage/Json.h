// platform/storage/Json: plain records to JSON text and back.
// Owns nothing: a record lists its fields once, in declaration order, and that list gives both the
// key order of the text and what is read back.
// Called by game code whenever it stores or loads a record (the save, the settings, level lists).
// Leaves where the text is kept to the preferences store and the object serializer.
//
//   struct Setting {
//       bool haptic = true;
//       bool sound = true;
//       template <class V> void fields(V& v) { v("haptic", haptic); v("sound", sound); }
//   };
//   std::string text = eng::Json::write(setting);          // {"haptic":true,"sound":true}
//   eng::JsonResult r = eng::Json::read(text, setting);    // r.message() says which key and why
//
// Reading never throws. Absent keys keep the record's defaults, unknown keys are ignored, a value of
// the wrong kind or malformed text is an error, and on any error the record is left untouched.
// A whole number written with a decimal point (2.0) is a whole number. Reading with a list of mends
// also takes a number too big for its field, as the nearest the field holds, and lists each such field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/JsonCodec.h"
#include "platform/storage/JsonResult.h"

namespace eng {

class Json {
public:
    // Compact text, keys in declaration order.
    template <JsonRecord Record>
    static std::string write(const Record& record) {
        return dump(JsonCodec<Record>::write(record));
    }

    template <JsonRecord Record>
    [[nodiscard]] static JsonResult read(std::string_view text, Record& record) {
        JsonValue document;
        JsonResult parsed = parse(text, document);
        if (!parsed) return parsed;
        return fromValue(document, record);
    }

    // The same, but a number beyond what its field holds is brought to the nearest value it does hold
    // and listed in `mends` (emptied first; left empty when the read fails).
    template <JsonRecord Record>
    [[nodiscard]] static JsonResult read(std::string_view text, Record& record, std::vector<JsonMend>& mends) {
        mends.clear();
        detail::JsonMending mending(mends);
        JsonResult result = read(text, record);
        if (!result) mends.clear();
        return result;
    }

    // The same, for a record that is one part of a larger document. Reading goes into a copy that
    // replaces the record only when all of it was read, so a record must be copyable.
    template <JsonRecord Record>
    static JsonValue toValue(const Record& record) {
        return JsonCodec<Record>::write(record);
    }

    template <JsonRecord Record>
    [[nodiscard]] static JsonResult fromValue(const JsonValue& value, Record& record) {
        Record read = record;
        JsonResult result = guarded([&] { return JsonCodec<Record>::read(value, read); });
        if (result) record = std::move(read);
        return result;
    }

    // Compact text; a string that is not valid UTF-8 has its bad bytes replaced, never throws.
    static std::string dump(const JsonValue& value);
    // Malformed text is an error naming where it broke; it quotes the text only by a short excerpt.
    [[nodiscard]] static JsonResult parse(std::string_view text, JsonValue& value);

    // The number in `value` when it is whole (2 or 2.0, whatever its size); false for a fraction, a
    // non-finite number or anything that is not a number.
    static bool wholeNumber(const JsonValue& value, long double& whole) { return detail::jsonWhole(value, whole); }

    // A damaged file may be megabytes long: a log line quotes at most this much of what it read.
    static constexpr std::size_t kExcerptBytes = 200;
    // The text itself when short, else its start (never cut inside a UTF-8 character) and its length.
    static std::string excerpt(std::string_view text, std::size_t most = kExcerptBytes);

private:
    // A codec written for a game type might still throw; it becomes an error here.
    template <class Read>
    static JsonResult guarded(Read read) {
        try {
            return read();
        } catch (const std::exception& e) {
            return JsonResult::failure(e.what());
        }
    }
};

}  // namespace eng
