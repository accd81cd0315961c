// platform/input/InputRecorder: writes every frame's input to a file (--record FILE) as it passes.
// Owns the file and the source it records, which it polls in Input's place and passes on unchanged.
// Writes each frame's lines as soon as that frame is polled and flushes them, so a crash keeps them.
// Does not record state, only events: a replay of the file with the same build and seed rebuilds the rest.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"

namespace eng {

class InputRecorder : public InputSource {
public:
    struct Opened {
        std::unique_ptr<InputRecorder> recorder;  // empty when the file cannot be created
        std::string error;
    };

    // Creates (or empties) the file and records everything `recorded` delivers from now on. The file
    // names `screen` when it is given, so a replay on another screen scales the positions to it.
    static Opened open(const std::filesystem::path& path, std::unique_ptr<InputSource> recorded,
                       std::optional<glm::ivec2> screen = std::nullopt);

    // Records `recorded` in place of the source it was opened with (a bot's input, made later).
    void record(std::unique_ptr<InputSource> recorded) { recorded_ = std::move(recorded); }

    void poll(long long frame, std::vector<InputEvent>& events) override;

private:
    InputRecorder(std::filesystem::path path, std::ofstream file, std::unique_ptr<InputSource> recorded);

    std::filesystem::path path_;
    std::ofstream file_;
    std::unique_ptr<InputSource> recorded_;
    bool failed_ = false;
};

}  // namespace eng
