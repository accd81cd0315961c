/*
 * Sits between Input and another source: poll() lets the wrapped source append its events, then
 * writes those same events to the file as replay lines. A failed write sets failed_, which ends
 * the writing but not the passing on of events.
 */
#include "platform/input/InputRecorder.h"

#include "platform/core/Log.h"
#include "platform/input/ReplayFormat.h"

namespace eng {

InputRecorder::Opened InputRecorder::open(const std::filesystem::path& path, std::unique_ptr<InputSource> recorded,
                                          std::optional<glm::ivec2> screen) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return {nullptr, "cannot create recording file " + path.string()};
    file << "# deckgun input recording: frame, event, values; play it back with --replay\n";
    // Goes out before any event can be polled, because the replay parser rejects a screen line
    // that follows an event.
    if (screen) file << ReplayFormat::screenLine(screen->x, screen->y) << '\n';
    file.flush();
    return {std::unique_ptr<InputRecorder>(new InputRecorder(path, std::move(file), std::move(recorded))), {}};
}

InputRecorder::InputRecorder(std::filesystem::path path, std::ofstream file, std::unique_ptr<InputSource> recorded)
    : path_(std::move(path)), file_(std::move(file)), recorded_(std::move(recorded)) {}

void InputRecorder::poll(long long frame, std::vector<InputEvent>& events) {
    // Marks where this poll's events start, so entries already in the vector are not recorded.
    const size_t first = events.size();
    if (recorded_) recorded_->poll(frame, events);
    if (failed_ || events.size() == first) return;
    for (size_t i = first; i < events.size(); ++i) ReplayFormat::write(file_, {frame, events[i]});
    file_.flush();
    // Tested after the flush, since a buffered write may only fail once it is pushed out.
    if (!file_) {
        // The game goes on; only the recording is lost from here.
        failed_ = true;
        Log::error("input: writing " + path_.string() + " failed at frame " + std::to_string(frame) +
                   ", recording stopped");
    }
}

}  // namespace eng
