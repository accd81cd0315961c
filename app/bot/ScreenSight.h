// app/bot/ScreenSight: what the bot sees of the screens: which of them show, their buttons by the
// names the screens give them, the signs on them, and where a finger goes to tap a button.
// Owns nothing of the game's: the screens are looked up afresh through UIScreen at every question.
// Asked between two frames. A button the bot needs that a screen does not have is kept as a fault,
// so the run stops and says which.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "ui/UIScreen.h"

namespace eng {
class Button;
}

namespace app::bot {

class ScreenSight {
public:
    static glm::vec2 screenSize();
    static glm::vec2 screenCentre();

    // The game scene's screens are there to look at.
    bool up() const;
    bool shows(std::string_view screen) const;
    bool showsSign(std::string_view screen, std::string_view sign) const;

    // The screen's first button of the name, showing or not; none when the screen is not there or
    // has no such button.
    eng::Button* find(std::string_view screen, std::string_view name);
    // The same, for a button the bot cannot go on without: a screen that is there but lacks it is
    // a fault.
    eng::Button* need(std::string_view screen, std::string_view name);
    // The screen's buttons, in its order (valid until the next question).
    const std::vector<UIScreen::NamedButton>& buttons(std::string_view screen);

    // Where a finger taps the button: its middle, while the button takes taps and nothing covers it
    // there.
    static std::optional<glm::vec2> tapPoint(const eng::Button& button);
    // A tap at the point would land on the button.
    static bool lands(glm::vec2 point, const eng::Button& button);
    static bool showing(const eng::Button* button);

    // The first button a screen was found to lack, as "the shop has no \"Close\" button"; empty
    // while there is none.
    const std::string& fault() const { return fault_; }

private:
    std::vector<UIScreen::NamedButton> listed_;
    std::string fault_;
};

}  // namespace app::bot
