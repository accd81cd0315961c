// platform/storage/DataFolder: the folder where the game keeps what outlives a run.
// Owns the choice of folder (--data-dir, else $XDG_DATA_HOME/deckgun, else ~/.local/share/deckgun)
// and the process-wide current folder, which the app sets once at start before anything is saved.
// Does not own the files in it: prefs.json, deckgun.log, analytics.jsonl and nuvoro belong to their modules.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

class DataFolder {
public:
    // Looks up an environment variable; null when unset. Tests pass their own.
    using Environment = const char* (*)(const char* name);

    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // Where the folder is, without touching the disk: the explicit path when not empty, else
    // $XDG_DATA_HOME/deckgun, else $HOME/.local/share/deckgun. Relative explicit paths are made
    // absolute; a relative or empty XDG_DATA_HOME is ignored, as the XDG rules ask. Empty when
    // there is neither an explicit path nor a usable HOME.
    static std::filesystem::path resolve(const std::filesystem::path& explicitPath,
                                         Environment environment = defaultEnvironment);

    // Resolves and creates the folder. Nothing, after one error line, when it cannot be made.
    static std::optional<DataFolder> open(const std::filesystem::path& explicitPath,
                                          Environment environment = defaultEnvironment);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path path(std::string_view fileName) const { return root_ / fileName; }

    // The folder every module saves into. Until the app sets one, it is the default folder,
    // opened on first use (or the working folder if even that cannot be made).
    static void setCurrent(const DataFolder& folder);
    static const DataFolder& current();

private:
    static const char* defaultEnvironment(const char* name);

    std::filesystem::path root_;
};

}  // namespace eng
