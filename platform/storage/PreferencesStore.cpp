/*
 * Keeps preferences in a map that is read from a JSON file at construction and written back whole
 * by commit(). The getters and setters work on the map alone; dirty_ records that a change was
 * made since the load or the last successful write, and commit() skips the disk while it is false.
 * parse() is shared by load(), which moves a bad file aside, and readFromDisk(), which leaves it
 * alone. encode() produces the text that parse() reads.
 */
#include "platform/storage/PreferencesStore.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/Json.h"

namespace eng {
namespace {

// Unsigned numbers are read as 64-bit unsigned so that one above the signed range does not turn
// negative before the range test. 3000000000 is an integer but exceeds a 32-bit int, so it is
// refused; so is 1.5.
bool fitsInt(const JsonValue& value) {
    if (!value.is_number_integer()) return false;
    return value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                      : std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

// The file is one JSON object: text values as strings, integer values as numbers.
std::optional<std::string> PreferencesStore::parse(const std::string& text, Values& values) {
    JsonValue document;
    if (JsonResult parsed = Json::parse(text, document); !parsed) return parsed.message();
    if (!document.is_object()) return std::string("not a JSON object");
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (fitsInt(value)) {
            values[key] = value.get<int>();
        } else {
            // Entries before the bad one are already in `values` here, so a caller that gets a
            // reason must discard the map.
            return "key \"" + Json::excerpt(key) + "\" holds neither text nor a 32-bit integer";
        }
    }
    return std::nullopt;
}

PreferencesStore::PreferencesStore(const DataFolder& folder) : file_(folder.path(fileName)) { load(); }

PreferencesStore& PreferencesStore::current() {
    static std::optional<PreferencesStore> store;
    const DataFolder& folder = DataFolder::current();
    // A new folder path replaces the store in place: the new folder's file is read, and changes
    // not yet committed to the old one are dropped.
    if (!store || store->file() != folder.path(fileName)) store.emplace(folder);
    return *store;
}

std::string PreferencesStore::readFromDisk(const DataFolder& folder, std::string_view key) {
    AtomicFile::Contents contents = AtomicFile::read(folder.path(fileName));
    Values values;
    // parse() returns a reason on failure, so a result that tests true here means a bad file.
    if (contents.status != AtomicFile::Contents::Status::Read || parse(contents.bytes, values)) return {};
    auto found = values.find(key);
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string();
}

void PreferencesStore::load() {
    AtomicFile::Contents contents = AtomicFile::read(file_);
    if (contents.status == AtomicFile::Contents::Status::Missing) return;
    std::optional<std::string> why;
    if (contents.status == AtomicFile::Contents::Status::Unreadable) {
        why = contents.bytes;
    } else {
        why = parse(contents.bytes, values_);
    }
    if (!why) return;
    // Drops whatever parse() stored before it failed. dirty_ stays false, so no new file is
    // written until something changes.
    values_.clear();
    std::filesystem::path aside = AtomicFile::moveAside(file_);
    Log::error("storage: " + std::string(fileName) + " unreadable (" + *why + "), " +
               (aside.empty() ? std::string("left in place") : "moved to " + aside.string()) +
               "; starting with empty preferences");
}

std::string PreferencesStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::string(defaultValue);
    const std::string* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string(defaultValue);
}

int PreferencesStore::getInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* number = std::get_if<int>(&found->second);
    return number ? *number : defaultValue;
}

bool PreferencesStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// A value set to what it already holds leaves nothing to write: a save that changed nothing costs
// no trip to the disk.
template <class T>
void PreferencesStore::set(std::string_view key, T value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (const T* held = std::get_if<T>(&found->second); held && *held == value) {
        return;
    } else {
        // Reached also when the key holds the other kind, for which get_if gives null: 5 set over
        // the text "5" is a change.
        found->second = std::move(value);
    }
    dirty_ = true;
}

void PreferencesStore::setString(std::string_view key, std::string value) { set(key, std::move(value)); }

void PreferencesStore::setInt(std::string_view key, int value) { set(key, value); }

void PreferencesStore::deleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void PreferencesStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PreferencesStore::commit() {
    if (!dirty_) return true;
    if (!AtomicFile::write(file_, encode(), commitHook_)) return false;
    dirty_ = false;
    return true;
}

std::string PreferencesStore::encode() const {
    JsonValue document = JsonValue::object();
    for (const auto& [key, value] : values_) {
        std::visit([&document, &key = key](const auto& v) { document[key] = v; }, value);
    }
    // The replace handler writes U+FFFD in place of invalid UTF-8, where the default strict
    // handler would throw and stop the commit.
    return document.dump(2, ' ', false, JsonValue::error_handler_t::replace) + "\n";
}

}  // namespace eng
