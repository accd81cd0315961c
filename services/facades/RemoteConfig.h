// services/facades/RemoteConfig: the game's typed reads of the publisher's remote settings.
// Owns nothing: each getter looks the key up in the current remote settings when it is called.
// Readers call it once, at the moment they are created or loaded, and keep the value.
// A missing key or a value of another type gives the default passed; the getters never fail. The
// ranged getters also bring a value into its range, and say in an error line what they did, once per
// key however often it is read.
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

    // A whole number (2 or 2.0) within least..most: one outside is taken as the nearer bound; a value
    // that is no whole number gives the default. Either way with an error line naming the key.
    static int GetInt(std::string_view key, int defaultValue, int least, int most);
    // A finite number within least..most, the same way; not a number gives the default.
    static float GetFloat(std::string_view key, float defaultValue, float least, float most);
};
