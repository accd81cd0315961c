#include "services/facades/RemoteConfig.h"

#include <cstdint>
#include <utility>

#include "platform/sdk/RemoteSettings.h"

namespace {

const eng::JsonValue* lookUp(std::string_view key) { return eng::RemoteSettings::current().find(key); }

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
    if (!value || !value->is_number_integer()) return defaultValue;
    // A number that does not fit a 32-bit integer is of the wrong type for this key.
    bool fits = value->is_number_unsigned() ? std::in_range<int>(value->get<std::uint64_t>())
                                            : std::in_range<int>(value->get<std::int64_t>());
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
    return value->get<float>();
}
