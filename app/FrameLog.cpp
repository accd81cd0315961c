/*
 * Turns each frame's timings into one line of text in a file that the object holds open until it
 * is destroyed.
 */
#include "app/FrameLog.h"

#include <cerrno>
#include <cstring>

namespace app {

std::unique_ptr<FrameLog> FrameLog::open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the frame log '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    std::fputs("# frame game scene ui present wait (milliseconds)\n", file);
    return std::unique_ptr<FrameLog>(new FrameLog(file));
}

// `open` builds the object only around an opened file, so `file_` is never null here.
FrameLog::~FrameLog() { std::fclose(file_); }

void FrameLog::write(const eng::FrameTimes& frame) {
    std::fprintf(file_, "%lld %.3f %.3f %.3f %.3f %.3f\n", frame.frame, frame.gameMs, frame.sceneMs, frame.uiMs,
                 frame.presentMs, frame.waitMs);
}

}  // namespace app
