/*
 * Answers each question by looking the screen up by name again, so no screen pointer is kept
 * between calls. Button lookups run through one chain: need asks find, find asks buttons, and
 * buttons refills the one shared list. Tap questions go to the event system's hit test, so a
 * button covered at its middle gives no point.
 */
#include "app/bot/ScreenSight.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace app::bot {

glm::vec2 ScreenSight::screenSize() {
    return {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
}

glm::vec2 ScreenSight::screenCentre() { return screenSize() * 0.5f; }

bool ScreenSight::up() const { return UIScreen::Find("start") != nullptr; }

bool ScreenSight::shows(std::string_view screen) const {
    const UIScreen* shown = UIScreen::Find(screen);
    return shown && shown->IsShown();
}

bool ScreenSight::showsSign(std::string_view screen, std::string_view sign) const {
    const UIScreen* shown = UIScreen::Find(screen);
    return shown && shown->ShowsSign(sign);
}

const std::vector<UIScreen::NamedButton>& ScreenSight::buttons(std::string_view screen) {
    // Lookups through find and need refill this list too, so a caller looping over it must not
    // call them inside the loop.
    listed_.clear();
    if (const UIScreen* shown = UIScreen::Find(screen)) shown->ListButtons(listed_);
    return listed_;
}

eng::Button* ScreenSight::find(std::string_view screen, std::string_view name) {
    for (const UIScreen::NamedButton& button : buttons(screen)) {
        if (button.name == name) return button.button.get();
    }
    return nullptr;
}

eng::Button* ScreenSight::need(std::string_view screen, std::string_view name) {
    eng::Button* button = find(screen, name);
    // Only the first lack is kept, so a later one leaves the message as it was. A screen that is
    // not there is no fault; the caller just gets null.
    if (!button && fault_.empty() && UIScreen::Find(screen)) {
        fault_ = "the " + std::string(screen) + " screen has no \"" + std::string(name) + "\" button";
    }
    return button;
}

std::optional<glm::vec2> ScreenSight::tapPoint(const eng::Button& button) {
    const auto* rect = button.gameObject().getComponent<eng::RectTransform>();
    if (!button.interactable || !rect) return std::nullopt;
    const glm::vec2 middle = rect->screenRect().center();
    if (!lands(middle, button)) return std::nullopt;
    return middle;
}

bool ScreenSight::lands(glm::vec2 point, const eng::Button& button) { return eng::EventSystem::buttonAt(point) == &button; }

bool ScreenSight::showing(const eng::Button* button) { return button && button->gameObject().activeInHierarchy(); }

}  // namespace app::bot
