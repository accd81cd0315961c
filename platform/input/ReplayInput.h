// platform/input/ReplayInput: plays back a replay file (--replay FILE), frame by frame.
// Owns the file's events, read and checked in full when it is opened.
// Polled by Input at the start of each frame; hands on the events of that frame and then runs dry.
// Does not decide when the run ends: --frames does, and the app may ask lastFrame().
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"

namespace eng {

class ReplayInput : public InputSource {
public:
    struct Opened {
        std::unique_ptr<ReplayInput> input;  // empty when the file is missing or has a bad line
        std::string error;                   // "replay.txt line 7: unknown event 'drag' ..."
    };

    // Reads and checks the whole file (the format is in ReplayFormat.h); nothing is played from a
    // file with a bad line. A file that names the screen it was taken on has its positions scaled
    // to `screen` when that is given and differs.
    static Opened open(const std::filesystem::path& path, std::optional<glm::vec2> screen = std::nullopt);

    explicit ReplayInput(std::vector<FrameEvent> events) : events_(std::move(events)) {}

    // The frame of the last event; -1 for a replay without events.
    long long lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }
    bool finished() const { return next_ == events_.size(); }

    void poll(long long frame, std::vector<InputEvent>& events) override;

private:
    std::vector<FrameEvent> events_;  // in file order; frames never decrease
    size_t next_ = 0;
};

}  // namespace eng
