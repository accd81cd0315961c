// platform/storage/AtomicFile: whole-file reads and crash-safe whole-file replacement.
// Owns nothing between calls; each write goes to "<file>.tmp", is synced, then renamed over the file
// (the folder is synced too when the file is new).
// Called on the main thread by the preferences store and the object serializer when they commit.
// Does not know what the bytes mean; a damaged file is judged by its reader, which may move it aside.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class AtomicFile {
public:
    // Runs after the temporary file is written and synced, just before it replaces the file.
    // Returning false stops the write there, as if the process had died: the temporary file stays
    // on disk and the old file is untouched. Tests use it to cut a commit at its weakest instant.
    using Hook = std::function<bool()>;

    struct Contents {
        enum class Status { Missing, Read, Unreadable };
        Status status = Status::Missing;
        std::string bytes;  // the file when Read; why it could not be read when Unreadable
    };

    // Replaces the file with these bytes, so a reader sees either all the old bytes or all the new.
    // On failure writes one error line and returns false; the old file is left as it was.
    static bool write(const std::filesystem::path& file, std::string_view bytes,
                      const Hook& afterTempWritten = {});

    static Contents read(const std::filesystem::path& file);

    // Renames a damaged file to "<file>.bad-<unix time>" (with a counter if that name is taken), so
    // the player's old data can still be recovered by hand. Returns the new path, or an empty path
    // (after an error line) when the rename failed.
    static std::filesystem::path moveAside(const std::filesystem::path& file);

    static std::filesystem::path tempPathFor(const std::filesystem::path& file);
};

}  // namespace eng
