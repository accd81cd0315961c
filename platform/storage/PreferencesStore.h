// platform/storage/PreferencesStore: the game's key/value preferences, text and integers, in prefs.json.
// Owns the values in memory and the file; set* change memory at once, commit() writes them all in one
// atomic replacement, so a crash at any instant leaves the last committed values whole.
// Read when constructed; committed when the caller says (the game's save writes "save" and "bonuscounter" together).
// Does not know what the values mean: records go in as JSON text written by Json.
//
//   eng::PreferencesStore prefs(eng::DataFolder::current());
//   prefs.setString("save", eng::Json::write(save));
//   prefs.setInt("bonuscounter", bonusCounter);
//   prefs.commit();                                   // both keys, one write
//
// An unreadable or unparsable prefs.json is moved aside to prefs.json.bad-<unix time>, one error line
// says where, and the store starts empty. A failed commit keeps the values in memory for the next one.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"

namespace eng {

class PreferencesStore {
public:
    static constexpr const char* fileName = "prefs.json";

    explicit PreferencesStore(const DataFolder& folder);

    // The one store of the current data folder, opened on first use and again when the folder
    // changes. Everyone who saves shares it: two stores on one file would each write back the
    // other's stale values on commit.
    static PreferencesStore& current();

    // The text under `key` in the folder's prefs.json as the disk holds it now, whatever any store
    // keeps in memory: for checks of what was really saved. Empty when the file, the key or the text
    // is not there; a damaged file is left where it is.
    static std::string readFromDisk(const DataFolder& folder, std::string_view key);

    // A key holding the other kind of value reads as the default, as on a phone.
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    bool hasKey(std::string_view key) const;

    // Seen by the getters at once; on disk after the next commit.
    void setString(std::string_view key, std::string value);
    void setInt(std::string_view key, int value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every value in one atomic replacement of prefs.json. Nothing to write is a success.
    // On failure (after one error line) returns false and the changes wait for the next commit.
    bool commit();
    bool hasUncommittedChanges() const { return dirty_; }

    const std::filesystem::path& file() const { return file_; }

    // Tests cut a commit between the temporary file and the rename with this.
    void setCommitHook(AtomicFile::Hook hook) { commitHook_ = std::move(hook); }

private:
    using Value = std::variant<std::string, int>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    void set(std::string_view key, T value);
    void load();
    // Why the file's text is not a preferences table, or nothing when it is one.
    static std::optional<std::string> parse(const std::string& text, Values& values);
    std::string encode() const;

    std::filesystem::path file_;
    Values values_;
    bool dirty_ = false;
    AtomicFile::Hook commitHook_;
};

}  // namespace eng
