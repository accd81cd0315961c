// services/facades/RemoteConfig: the game's typed reads of the publisher's remote settings.
// Owns nothing: each getter looks the key up in the current remote settings when it is called.
// Readers call it once, at the moment they are created or loaded, and keep the value.
// A missing key or a value of another type gives the default passed; the getters never fail.
#pragma once

#include <string>
#include <string_view>

class RemoteConfig {
public:
    static RemoteConfig& GetInstance();

    static std::string Get(std::string_view key, std::string_view defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static bool GetBool(std::string_view key, bool defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
};
