/*
 * Polls the window's source into a list that is thrown away and the played source into the frame's
 * events, and lets the played one be swapped during the run.
 */
#include "app/WatchedInput.h"

#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"

namespace app {

WatchedInput::WatchedInput(std::unique_ptr<eng::InputSource> window, std::unique_ptr<eng::InputSource> played)
    : window_(std::move(window)), played_(std::move(played)) {}

void WatchedInput::poll(long long frame, std::vector<eng::InputEvent>& events) {
    // The person's clicks would fight the replay or the bot for the pointer.
    dropped_.clear();
    if (window_) window_->poll(frame, dropped_);
    if (played_) played_->poll(frame, events);
}

void installPlayedInput(eng::Input& input, std::unique_ptr<eng::InputSource> played) {
    auto* watched = dynamic_cast<WatchedInput*>(input.source());
    eng::InputSource* slot = watched ? watched->played() : input.source();
    // The recorder is looked for first, behind the watch as well: replacing the whole slot would
    // throw it away with its recording.
    if (auto* recorder = dynamic_cast<eng::InputRecorder*>(slot)) {
        recorder->record(std::move(played));
    } else if (watched) {
        watched->play(std::move(played));
    } else {
        input.setSource(std::move(played));
    }
}

}  // namespace app
