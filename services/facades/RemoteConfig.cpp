/*
 * Turns a JSON value from the current remote settings into a string, int, bool or float. Each
 * getter starts at lookUp, which gives null for a missing key, and checks the JSON type before it
 * converts. The plain getters fall back to the default in silence, while the two ranged ones hand
 * a misfit to reportTaken.
 */
#include "services/facades/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/storage/Json.h"

namespace {

const eng::JsonValue* lookUp(std::string_view key) { return eng::RemoteSettings::current().find(key); }

void reportTaken(std::string_view key, const eng::JsonValue& value, std::string_view why, const std::string& taken) {
    // Silences only the log line: a later read of the same key is still corrected.
    if (!eng::RemoteSettings::current().firstReportOf(key)) return;
    eng::Log::error("remote: \"" + std::string(key) + "\" " + eng::Json::excerpt(eng::Json::dump(value)) + " " +
                    std::string(why) + ", taken as " + taken);
}

// to_chars writes the fewest digits that read back as the same float, so 0.1f is logged as 0.1. It
// adds no terminator, hence the end pointer.
std::string shortest(float value) {
    char digits[32];
    auto written = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, written.ptr);
}

}  // namespace

RemoteConfig& RemoteConfig::GetInstance() {
    static RemoteConfig instance;
    return instance;
}

std::string RemoteConfig::Get(std::string_view key, std::string_view defaultValue) {
    const eng::JsonValue* value = lookUp(key);
    if (!value || !value->is_string()) return std::string(defaultValue);
    return value->get<std::string>();
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue) {
    const eng::JsonValue* value = lookUp(key);
    // Takes JSON integers only: 2.0 gives the default here, while the ranged overload accepts it.
    if (!value || !value->is_number_integer()) return defaultValue;
    // A number that does not fit a 32-bit integer is of the wrong type for this key.
    bool fits = value->is_number_unsigned() ? std::in_range<int>(value->get<std::uint64_t>())
                                            : std::in_range<int>(value->get<std::int64_t>());
    // Without the check 4294967297 could be cut down to 1; it gives the default instead.
    return fits ? value->get<int>() : defaultValue;
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) {
    const eng::JsonValue* value = lookUp(key);
    if (!value || !value->is_boolean()) return defaultValue;
    return value->get<bool>();
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) {
    const eng::JsonValue* value = lookUp(key);
    if (!value || !value->is_number()) return defaultValue;
    // Narrowed within a float's range: past it the conversion is undefined.
    const double number = value->get<double>();
    if (std::isnan(number)) return defaultValue;
    // 1e300 becomes the largest float, and an infinity the limit on its side.
    return static_cast<float>(std::clamp<double>(number, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue, int least, int most) {
    const eng::JsonValue* value = lookUp(key);
    if (!value) return defaultValue;
    const std::string range = std::to_string(least) + " to " + std::to_string(most);
    long double whole = 0;
    if (!eng::Json::wholeNumber(*value, whole)) {
        reportTaken(key, *value, "is not a whole number", std::to_string(defaultValue));
        return defaultValue;
    }
    // Compared before the cast, because converting a number too large for an int is undefined.
    if (whole >= least && whole <= most) return static_cast<int>(whole);
    // With a range of 1 to 10, 0 gives 1 and 25 gives 10.
    const int nearest = whole < least ? least : most;
    reportTaken(key, *value, "is out of range " + range, std::to_string(nearest));
    return nearest;
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue, float least, float most) {
    const eng::JsonValue* value = lookUp(key);
    if (!value) return defaultValue;
    // NaN has to stop here: it fails every comparison below and would come out as most.
    if (!value->is_number() || std::isnan(value->get<double>())) {
        reportTaken(key, *value, "is not a number", shortest(defaultValue));
        return defaultValue;
    }
    // Compared as the double it is: a number past a float's range must not be narrowed first.
    const double number = value->get<double>();
    // Both bounds are floats, so rounding a number between them to a float cannot leave the range.
    if (number >= least && number <= most) return static_cast<float>(number);
    const float nearest = number < least ? least : most;
    reportTaken(key, *value, "is out of range " + shortest(least) + " to " + shortest(most), shortest(nearest));
    return nearest;
}
