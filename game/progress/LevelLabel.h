// game/progress/LevelLabel: the number painted on a progress map marker.
// Owns its text; how the text is drawn is handed in by the marker's template (content/ builds the
// digits as a model), so the map only says what to show.
// Set by MapManager when it lays out a marker; drawn again only when the text changes.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

class LevelLabel : public eng::Component {
public:
    std::function<void(LevelLabel&)> draw;

    const std::string& text() const { return text_; }
    void setText(std::string text);

private:
    std::string text_;
};
