// app/FrameLog: --frame-log FILE: one line per frame of where its time went, read by the windowed
// benchmark and handy beside a report of a stutter.
// Owns the open file: a header line, then per frame its number and the game, scene, UI, present
// and wait milliseconds. Written from the engine's frame watcher; closed when the run ends.
// Headless only the game's part is timed; the other columns read 0.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/FrameTimes.h"

namespace app {

class FrameLog {
public:
    // Null, with `error` saying why, when the file cannot be made.
    static std::unique_ptr<FrameLog> open(const std::string& path, std::string& error);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void write(const eng::FrameTimes& frame);

private:
    explicit FrameLog(std::FILE* file) : file_(file) {}

    std::FILE* file_;
};

}  // namespace app
