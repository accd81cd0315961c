// app/WatchedInput: the input of a window that a replay or the bot plays in while a person watches.
// Owns the window's own source and the source that plays. Each frame the window's events are read,
// so its close button and Escape still end the run, and dropped: the played source's are the frame's.
// Installed by the driver in the window's place; whoever plays later puts its input in with play().
#pragma once

#include <memory>
#include <vector>

#include "platform/input/InputSource.h"

namespace eng {
class Input;
}

namespace app {

class WatchedInput : public eng::InputSource {
public:
    WatchedInput(std::unique_ptr<eng::InputSource> window, std::unique_ptr<eng::InputSource> played);

    void poll(long long frame, std::vector<eng::InputEvent>& events) override;

    eng::InputSource* played() const { return played_.get(); }
    void play(std::unique_ptr<eng::InputSource> played) { played_ = std::move(played); }

private:
    std::unique_ptr<eng::InputSource> window_;
    std::unique_ptr<eng::InputSource> played_;
    std::vector<eng::InputEvent> dropped_;
};

// Makes `played` what the game reads: behind the window's watch and into the recorder where the run
// has them, else in place of the current source.
void installPlayedInput(eng::Input& input, std::unique_ptr<eng::InputSource> played);

}  // namespace app
