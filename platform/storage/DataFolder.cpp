/*
 * Chooses the data folder, creates it and holds one choice for the whole process. Resolving only
 * works out a path, opening also creates and checks it, and asking for the current folder opens
 * the default one if none was set. The reference handed out points into the shared slot, so a
 * later setCurrent changes what its holder sees.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace eng {
namespace {

constexpr const char* kFolderName = "deckgun";

std::optional<DataFolder>& currentFolder() {
    static std::optional<DataFolder> folder;
    return folder;
}

std::filesystem::path absolutePathFrom(const char* value) {
    // Null, empty and relative values all give an empty path, which tells resolve to try its next
    // source.
    if (!value || !*value) return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p : std::filesystem::path();
}

}  // namespace

const char* DataFolder::defaultEnvironment(const char* name) { return std::getenv(name); }

std::filesystem::path DataFolder::resolve(const std::filesystem::path& explicitPath, Environment environment) {
    if (!explicitPath.empty()) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(explicitPath, ec);
        // Dots are folded by text alone: "/tmp/a/../b" becomes "/tmp/b". If no absolute form can
        // be made, the path is used as given.
        return (ec ? explicitPath : absolute).lexically_normal();
    }
    if (std::filesystem::path xdg = absolutePathFrom(environment("XDG_DATA_HOME")); !xdg.empty()) {
        return xdg / kFolderName;
    }
    if (std::filesystem::path home = absolutePathFrom(environment("HOME")); !home.empty()) {
        return home / ".local" / "share" / kFolderName;
    }
    return {};
}

std::optional<DataFolder> DataFolder::open(const std::filesystem::path& explicitPath, Environment environment) {
    std::filesystem::path root = resolve(explicitPath, environment);
    if (root.empty()) {
        Log::error("storage: no data folder: pass --data-dir, or set XDG_DATA_HOME or HOME");
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    // The outcome is judged by whether a folder is there now, so one that already existed passes;
    // ec only supplies the reason for the error line.
    if (!std::filesystem::is_directory(root)) {
        Log::error("storage: cannot create the data folder " + root.string() +
                   (ec ? " (" + ec.message() + ")" : std::string(" (a file is in the way)")));
        return std::nullopt;
    }
    return DataFolder(root);
}

void DataFolder::setCurrent(const DataFolder& folder) { currentFolder() = folder; }

const DataFolder& DataFolder::current() {
    std::optional<DataFolder>& folder = currentFolder();
    if (!folder) {
        std::error_code ec;
        // The result is stored even when it is the working folder, so a failed open is not
        // repeated on each call.
        folder = open({}).value_or(DataFolder(std::filesystem::current_path(ec)));
    }
    return *folder;
}

}  // namespace eng
