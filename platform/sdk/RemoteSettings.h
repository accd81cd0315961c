// platform/sdk/RemoteSettings: the publisher's remote settings, stood in for by a JSON file.
// Owns one JSON object of key → value: from --remote-config FILE, else remote-config.json in the data
// folder, else none. The current set is read once, on first use or when the app loads it.
// Never written by the game; typed reads with their defaults belong to the game's RemoteConfig facade.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonCodec.h"

namespace eng {

class RemoteSettings {
public:
    static constexpr const char* fileName = "remote-config.json";

    RemoteSettings() = default;  // none at all: every reader gets its default
    explicit RemoteSettings(JsonValue values);

    // The object in this file. A file that is missing, unreadable, not JSON or not an object gives
    // one error line and no settings, so every reader falls back to its default.
    static RemoteSettings fromFile(const std::filesystem::path& file);
    // The command line's file when one is named, else the data folder's file if it is there.
    static RemoteSettings choose(const std::filesystem::path& explicitFile, const DataFolder& folder);

    // The value held under the key, or null.
    const JsonValue* find(std::string_view key) const;
    bool empty() const { return values_.empty(); }
    // True the first time it is asked about a key: a reader says once per set what it made of a
    // value it could not take as it was, however often the key is read.
    bool firstReportOf(std::string_view key) const;

    // The set the game reads. Until the app sets one it is chosen from the current data folder.
    static const RemoteSettings& current();
    static void setCurrent(RemoteSettings settings);
    // Forget the current set; the next read chooses again (tests with a fresh data folder).
    static void resetCurrent();

private:
    JsonValue values_ = JsonValue::object();
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace eng
