/*
 * Loads settings from a JSON object and holds the one set the process reads. Choosing settles on a
 * path, and loading then checks that the file is present, readable, valid JSON and an object,
 * stopping with an empty set at the first failure. The current set is chosen on first use and kept
 * until it is set or reset.
 */
#include "platform/sdk/RemoteSettings.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Json.h"

namespace eng {
namespace {

std::optional<RemoteSettings>& currentSettings() {
    static std::optional<RemoteSettings> settings;
    return settings;
}

void reject(const std::filesystem::path& file, const std::string& why) {
    Log::error("sdk: remote settings " + file.string() + " " + why + "; every remote setting keeps its default");
}

}  // namespace

RemoteSettings::RemoteSettings(JsonValue values) {
    // Anything but an object is dropped and values_ stays an empty object, so lookups simply find
    // nothing.
    if (values.is_object()) values_ = std::move(values);
}

RemoteSettings RemoteSettings::fromFile(const std::filesystem::path& file) {
    AtomicFile::Contents contents = AtomicFile::read(file);
    if (contents.status == AtomicFile::Contents::Status::Missing) {
        reject(file, "not found");
        return {};
    }
    if (contents.status == AtomicFile::Contents::Status::Unreadable) {
        reject(file, "unreadable (" + contents.bytes + ")");
        return {};
    }
    JsonValue document;
    if (JsonResult parsed = Json::parse(contents.bytes, document); !parsed) {
        reject(file, "is not JSON (" + parsed.message() + ")");
        return {};
    }
    if (!document.is_object()) {
        reject(file, "is not a JSON object");
        return {};
    }
    return RemoteSettings(std::move(document));
}

RemoteSettings RemoteSettings::choose(const std::filesystem::path& explicitFile, const DataFolder& folder) {
    // A named file that fails does not fall back to the data folder's file.
    if (!explicitFile.empty()) return fromFile(explicitFile);
    std::filesystem::path inFolder = folder.path(fileName);
    std::error_code ec;
    // With the error code this does not throw; a failed check counts as no file and logs nothing.
    if (!std::filesystem::exists(inFolder, ec)) return {};
    return fromFile(inFolder);
}

const JsonValue* RemoteSettings::find(std::string_view key) const {
    auto found = values_.find(std::string(key));
    // The pointer leads into this set's own values, so it must not be kept after the set is
    // replaced or destroyed.
    return found == values_.end() ? nullptr : &*found;
}

// emplace reports true only when the key is new. The keys belong to the set, so a freshly loaded
// one reports again.
bool RemoteSettings::firstReportOf(std::string_view key) const { return reported_.emplace(key).second; }

const RemoteSettings& RemoteSettings::current() {
    std::optional<RemoteSettings>& settings = currentSettings();
    if (!settings) settings = choose({}, DataFolder::current());
    return *settings;
}

void RemoteSettings::setCurrent(RemoteSettings settings) { currentSettings() = std::move(settings); }

void RemoteSettings::resetCurrent() { currentSettings().reset(); }

}  // namespace eng
