/*
 * Stores the new text before drawing, since draw receives only the label.
 */
#include "game/progress/LevelLabel.h"

void LevelLabel::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (draw) draw(*this);
}
