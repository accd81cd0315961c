// app/bot/ScreenWalker: what the bot decides on the screens around a level: the tap or drag that
// starts it, a visit to the shop when its badge says the coins buy a gun, and, after the level, the
// offers (their video when offers are taken, else the decline), the chest room's chests and the
// way on. It finds each button by the name its screen gives it and taps it where a finger would.
// Owns what it did on this level's screens: the buttons tapped and how often, the offer on screen
// and how long, whether the shop and the chest room's video were asked for. Its eyes are ScreenSight.
// Asked once a frame, before the level starts and after it ends. Why it waits, when it must, it says.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

class GameManager;
namespace content::bot {
struct HabitsRow;
}
namespace eng {
class Button;
}

namespace app::bot {

class Finger;
class ScreenSight;

class ScreenWalker {
public:
    // With `acceptOffers` it watches the videos the screens offer (the claim's x3, the second chance,
    // the unlock offer, the chest room's six more keys); without, it declines them.
    ScreenWalker(ScreenSight& sight, Finger& finger, bool acceptOffers);

    // A new level's start screen: nothing tapped on it yet.
    void newLevel();
    // Before a level starts: into the shop when the coins buy a gun, the coin unlock, out again.
    // True while the shop has the finger.
    bool visitShop(const GameManager& game);
    // The drag that starts the level, or the tap on the start button in tap-to-play.
    void startLevel();
    // After a level: one frame on whichever screen shows.
    void passScreens();
    // A second chance took the level up again: the defeat screen is gone.
    void resumed() { offerScreen_ = {}; }

    // The button it last wanted and could not tap, as "the shop screen's \"Close\""; empty when none.
    std::string waitingFor() const;

private:
    // The claim, the second chance and the unlock offer: the offer's video when offers are accepted,
    // else the decline once it shows. False for a screen without an offer.
    bool passOffer(std::string_view screen);
    void playChestRoom();
    // A tap on this one button of the screen; nothing while the finger rests or something covers it.
    void tap(std::string_view screen, std::string_view name, eng::Button& button);
    // Of the screen's buttons that a tap at their middle would reach, the one tapped least this level:
    // a button that leads nowhere (a video that does not come) gives way to the next.
    void tapLeastTapped(std::string_view screen);
    int tapsOf(const eng::Button& button) const;
    void countTap(eng::Button& button);

    ScreenSight& sight_;
    Finger& finger_;
    const content::bot::HabitsRow& habits_;
    bool acceptOffers_ = false;
    bool shopVisited_ = false;  // this level's start screen has been to the shop once
    bool shopTap_ = false;      // the finger is down on the start screen's shop button
    bool askedForKeys_ = false; // the chest room's video has been asked for this level
    std::vector<std::pair<eng::Ref<eng::Button>, int>> taps_;  // the buttons tapped this level, how often
    std::string_view offerScreen_;  // the offer on screen, and the frames it has been up
    long long offerFrames_ = 0;
    std::string_view waitScreen_, waitButton_;
};

}  // namespace app::bot
