// game/flow/RemoteValues: the publisher's remote settings as the level's holders read them.
// Owns nothing: the layer above hands in the source at start-up (`use`); until then, and in a build
// without one, every read gives the default passed, as a fresh install with no settings does.
// Read once, when a holder is created or loaded (LoadManager's flags and levels, GameLoad's scene).
#pragma once

#include <string>
#include <string_view>

class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    virtual std::string Get(std::string_view key, std::string_view defaultValue) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    // Within least..most, as the remote settings bring a value into its range.
    virtual int GetInt(std::string_view key, int defaultValue, int least, int most) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue, float least, float most) = 0;

    // The source in use; the defaults-only one when none was handed in.
    static RemoteValues& current();
    // The source to read from from now on; null goes back to the defaults. Not owned.
    static void use(RemoteValues* source);
};
