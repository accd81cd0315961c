// ui/UIScreen: a screen as a player meets it: whether it shows, the buttons on it under the names a
// player knows them by, and the few signs on it a player goes by (a badge, keys left, a roulette).
// Owns nothing: the buttons are the screen's and what a tap on one does is theirs.
// Asked between two frames by whoever plays from outside the game (the autoplay bot); the screens
// of a load are UIManager's. Where a tap lands is EventSystem's, at the button's place on the screen.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

class UIScreen {
public:
    struct NamedButton {
        std::string_view name;
        eng::Ref<eng::Button> button;
    };

    // The screen of this load by its name ("start", "victory", "defeat", "unlock", "shop", "chest");
    // none before the game scene's screens are made, or for a name no screen has.
    static UIScreen* Find(std::string_view screen);

    virtual std::string_view ScreenName() const = 0;
    virtual bool IsShown() const = 0;
    // Every button of the screen, showing or not, in the order the screen lays them out. Two buttons
    // may share a name (the chests of the chest room).
    virtual void ListButtons(std::vector<NamedButton>& out) const = 0;
    // Whether a sign shows on the screen; a sign the screen does not have never does.
    virtual bool ShowsSign(std::string_view sign) const;

protected:
    ~UIScreen() = default;

    // The button on the object, under the name, when the object is there and is a button.
    static void AddButton(std::vector<NamedButton>& out, std::string_view name, const eng::Ref<eng::GameObject>& object);
};
