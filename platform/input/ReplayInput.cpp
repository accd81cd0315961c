#include "platform/input/ReplayInput.h"

#include <fstream>
#include <sstream>

#include "platform/input/ReplayFormat.h"

namespace eng {

ReplayInput::Opened ReplayInput::open(const std::filesystem::path& path, std::optional<glm::vec2> screen) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, "cannot read replay file " + path.string()};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {nullptr, "cannot read replay file " + path.string()};
    ReplayParseResult parsed = ReplayFormat::parse(text.str(), path.string());
    if (!parsed.ok()) return {nullptr, parsed.error};
    if (parsed.screen && screen && *parsed.screen != *screen) {
        // The same spot of the game on this screen: the canvas and the view follow the screen's size.
        const glm::vec2 scale = *screen / *parsed.screen;
        for (FrameEvent& e : parsed.events) {
            if (e.event.kind == InputEvent::Kind::PointerDown || e.event.kind == InputEvent::Kind::PointerMove ||
                e.event.kind == InputEvent::Kind::PointerUp) {
                e.event.position *= scale;
            }
        }
    }
    return {std::make_unique<ReplayInput>(std::move(parsed.events)), {}};
}

void ReplayInput::poll(long long frame, std::vector<InputEvent>& events) {
    // Events of frames already past (a replay started late) still arrive, in order, rather than never.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        events.push_back(events_[next_].event);
        ++next_;
    }
}

}  // namespace eng
