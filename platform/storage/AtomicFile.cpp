/*
 * Saves, reads and renames files through raw POSIX calls. A write runs in a fixed order: fill the
 * temporary file, flush it, close it, run the hook, then rename; a failure before the rename
 * leaves the target untouched. The small helpers report failure through errno, so its text has to
 * be taken before another system call can change it.
 */
#include "platform/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace eng {
namespace {

std::string lastError() { return std::strerror(errno); }

void logWriteFailure(const std::filesystem::path& file, const char* step, const std::string& why) {
    Log::error("storage: cannot save " + file.string() + " (" + step + ": " + why + "), keeping the old file");
}

bool writeAll(int fd, std::string_view bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // One call may take only part of the bytes: if 4 of 10 are accepted, the next turn starts
        // 4 further on with 6 left. Empty input skips the loop and succeeds, which leaves an empty
        // file.
        ssize_t written = ::write(fd, at, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A new name is only durable once the folder's entry is on disk too.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path AtomicFile::tempPathFor(const std::filesystem::path& file) {
    // The suffix goes after the whole name, so "prefs.json" becomes "prefs.json.tmp" in the same
    // folder. That keeps both names on one file system, which rename needs.
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
}

bool AtomicFile::write(const std::filesystem::path& file, std::string_view bytes, const Hook& afterTempWritten) {
    const std::filesystem::path temp = tempPathFor(file);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logWriteFailure(file, "create temporary file", lastError());
        return false;
    }
    const char* failedStep = nullptr;
    if (!writeAll(fd, bytes)) {
        failedStep = "write";
    } else if (::fsync(fd) != 0) {
        failedStep = "flush to disk";
    }
    // Taken before close, which may overwrite errno.
    std::string why = failedStep ? lastError() : std::string();
    // The descriptor is closed on success and failure alike, but an earlier failure keeps its own
    // step and reason.
    if (::close(fd) != 0 && !failedStep) {
        failedStep = "close";
        why = lastError();
    }
    if (failedStep) {
        logWriteFailure(file, failedStep, why);
        ::unlink(temp.c_str());
        return false;
    }
    // Stopping here writes no error line. The temporary file left behind is truncated by the next
    // write to the same target.
    if (afterTempWritten && !afterTempWritten()) return false;
    struct stat existing {};
    // This must be asked before the rename, after which the name exists either way. lstat looks at
    // a link itself, and rename likewise replaces the link and not what it points to.
    const bool replacing = ::lstat(file.c_str(), &existing) == 0;
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        logWriteFailure(file, "rename", lastError());
        ::unlink(temp.c_str());
        return false;
    }
    // A replacement whose rename a power cut undoes leaves the previous whole file, so it costs no
    // second flush; a first write must not vanish altogether, so its folder is flushed too.
    if (!replacing) syncFolder(file.parent_path());
    return true;
}

AtomicFile::Contents AtomicFile::read(const std::filesystem::path& file) {
    Contents contents;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file keeps the default status Missing; other open failures count as
        // Unreadable.
        if (errno == ENOENT) return contents;
        contents.status = Contents::Status::Unreadable;
        contents.bytes = lastError();
        return contents;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            // The part read so far is dropped, because bytes carries the reason in this case.
            contents.status = Contents::Status::Unreadable;
            contents.bytes = lastError();
            ::close(fd);
            return contents;
        }
        // Zero means end of file, so an empty file comes back as Read with no bytes, distinct from
        // Missing.
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    contents.status = Contents::Status::Read;
    contents.bytes = std::move(bytes);
    return contents;
}

std::filesystem::path AtomicFile::moveAside(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::filesystem::path target = stem;
    std::error_code ec;
    // rename would silently replace an existing target, so a free name is sought first: a second
    // move within the same second gets "-1", a third "-2". symlink_status makes a dangling link
    // count as taken too.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
        target = stem + "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), target.c_str()) != 0) {
        Log::error("storage: cannot move " + file.string() + " aside (" + lastError() + ")");
        return {};
    }
    syncFolder(file.parent_path());
    return target;
}

}  // namespace eng
