/*
 * Routes every read through one replaceable source pointer, falling back to a stateless object
 * that answers with the caller's default.
 */
#include "game/flow/RemoteValues.h"

namespace {

class Defaults final : public RemoteValues {
public:
    std::string Get(std::string_view, std::string_view defaultValue) override { return std::string(defaultValue); }
    bool GetBool(std::string_view, bool defaultValue) override { return defaultValue; }
    // The bounds are ignored here, so a default outside least..most comes back unchanged.
    int GetInt(std::string_view, int defaultValue, int, int) override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue, float, float) override { return defaultValue; }
};

Defaults defaults;
RemoteValues* source = nullptr;

}  // namespace

RemoteValues& RemoteValues::current() { return source ? *source : defaults; }

void RemoteValues::use(RemoteValues* given) { source = given; }
