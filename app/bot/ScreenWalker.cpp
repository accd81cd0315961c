#include "app/bot/ScreenWalker.h"

#include <limits>

#include "app/bot/Finger.h"
#include "app/bot/ScreenSight.h"
#include "content/bot/BotHabits.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/Button.h"

namespace app::bot {
namespace {

// The screens after a level that offer a video, and their button that declines it.
struct Offer {
    std::string_view screen, video, decline;
};
constexpr Offer kOffers[] = {
    {"victory", "Claim3x", "NoThanks"},
    {"defeat", "Continue", "NoThanks"},
    {"unlock", "GetIt", "LoseIt"},
};

}  // namespace

ScreenWalker::ScreenWalker(ScreenSight& sight, Finger& finger, bool acceptOffers)
    : sight_(sight), finger_(finger), habits_(content::bot::habits()), acceptOffers_(acceptOffers) {}

void ScreenWalker::newLevel() {
    taps_.clear();
    shopVisited_ = false;
    shopTap_ = false;
    askedForKeys_ = false;
    offerScreen_ = {};
    waitScreen_ = waitButton_ = {};
}

std::string ScreenWalker::waitingFor() const {
    if (waitScreen_.empty()) return {};
    if (waitButton_.empty()) return "a button of the " + std::string(waitScreen_) + " screen";
    return "the " + std::string(waitScreen_) + " screen's \"" + std::string(waitButton_) + "\"";
}

// The shop's badge tells the coins reach the next gun; the bot goes in once before each level, buys
// while it can, and comes out to play.
bool ScreenWalker::visitShop(const GameManager& game) {
    if (!sight_.shows("shop")) {
        eng::Button* button = sight_.need("start", "Shop");
        if (shopTap_ && button) {
            // The finger is still on the shop button: it lifts, and the shop opens.
            tap("start", "Shop", *button);
            shopTap_ = finger_.down();
            return true;
        }
        const bool badge = sight_.showsSign("start", "ShopBadge");
        if (finger_.down() || shopVisited_ || game.gameStarted || !badge || !button) return false;
        tap("start", "Shop", *button);
        shopVisited_ = shopTap_ = finger_.down();
        return true;
    }
    if (sight_.showsSign("shop", "Roulette")) return true;
    eng::Button* unlock = sight_.need("shop", "UnlockGun");
    if (ScreenSight::showing(unlock) && unlock->interactable) {
        tap("shop", "UnlockGun", *unlock);
        return true;
    }
    if (eng::Button* close = sight_.need("shop", "Close")) tap("shop", "Close", *close);
    return true;
}

void ScreenWalker::startLevel() {
    if (finger_.resting()) return;
    eng::Button* start = sight_.need("start", "Start");
    const glm::vec2 size = ScreenSight::screenSize();
    if (start && start->interactable) {
        if (finger_.down()) {
            finger_.lift();
            return;
        }
        // The start button covers the screen; a tap away from the other buttons lands on it.
        const glm::vec2 spot{ScreenSight::screenCentre().x, size.y * 0.35f};
        if (ScreenSight::lands(spot, *start)) {
            finger_.press(spot);
        } else {
            waitScreen_ = "start";
            waitButton_ = "Start";
        }
        return;
    }
    // Drag to play: the level starts once the drag has turned the aim far enough.
    if (!finger_.down()) {
        finger_.press({ScreenSight::screenCentre().x - size.x * 0.2f, size.y * 0.35f});
        return;
    }
    finger_.moveTo(finger_.at() + glm::vec2(habits_.startDragStep, 0.0f));
}

void ScreenWalker::passScreens() {
    if (sight_.shows("chest")) {
        playChestRoom();
        return;
    }
    for (std::string_view screen : {"victory", "defeat", "unlock", "shop"}) {
        if (sight_.shows(screen)) {
            if (!passOffer(screen)) tapLeastTapped(screen);
            return;
        }
    }
}

bool ScreenWalker::passOffer(std::string_view screen) {
    const Offer* offer = nullptr;
    for (const Offer& row : kOffers) {
        if (row.screen == screen) offer = &row;
    }
    if (!offer) return false;
    if (offerScreen_ != screen) {
        offerScreen_ = offer->screen;
        offerFrames_ = 0;
    }
    ++offerFrames_;
    eng::Button* take = sight_.need(screen, offer->video);
    eng::Button* no = sight_.need(screen, offer->decline);
    if (!ScreenSight::showing(take)) take = nullptr;
    if (!ScreenSight::showing(no)) no = nullptr;
    // Each video is asked for once; one that does not pay leaves the decline. An offer whose decline
    // never shows (a screen without one) is taken after a while on that screen.
    const bool wanted = take && ((acceptOffers_ && tapsOf(*take) == 0) || (!no && offerFrames_ > habits_.offerOnlyFrames));
    eng::Button* choice = wanted ? take : no;
    if (!choice) {
        finger_.release();
        return true;
    }
    const bool pressedBefore = finger_.down();
    tap(screen, wanted ? offer->video : offer->decline, *choice);
    if (!pressedBefore && finger_.down()) countTap(*choice);
    return true;
}

// Every key opens the first chest still closed; the six more keys are taken when videos are watched.
void ScreenWalker::playChestRoom() {
    if (sight_.showsSign("chest", "Keys")) {
        if (eng::Button* chest = sight_.find("chest", "Chest")) {
            tap("chest", "Chest", *chest);
            return;
        }
    }
    auto shown = [this](std::string_view name) -> eng::Button* {
        eng::Button* button = sight_.need("chest", name);
        return ScreenSight::showing(button) ? button : nullptr;
    };
    eng::Button* more = shown("UnlockAll");
    eng::Button* next = shown("Continue");
    eng::Button* decline = shown("NoThanks");
    if (next) {
        tap("chest", "Continue", *next);
    } else if (more && acceptOffers_ && !askedForKeys_) {
        tap("chest", "UnlockAll", *more);
        askedForKeys_ = finger_.down();
    } else if (decline) {
        // Declined, or the video did not come.
        tap("chest", "NoThanks", *decline);
    } else {
        finger_.release();
    }
}

void ScreenWalker::tap(std::string_view screen, std::string_view name, eng::Button& button) {
    if (finger_.betweenTaps()) return;
    if (const std::optional<glm::vec2> spot = ScreenSight::tapPoint(button)) {
        waitScreen_ = waitButton_ = {};
        finger_.press(*spot);
    } else {
        waitScreen_ = screen;
        waitButton_ = name;
    }
}

// A tap is a press one frame and a release the next.
void ScreenWalker::tapLeastTapped(std::string_view screen) {
    if (finger_.betweenTaps()) return;
    eng::Button* choice = nullptr;
    glm::vec2 spot{0.0f};
    int fewest = std::numeric_limits<int>::max();
    for (const UIScreen::NamedButton& named : sight_.buttons(screen)) {
        eng::Button* button = named.button.get();
        if (!button) continue;
        const std::optional<glm::vec2> middle = ScreenSight::tapPoint(*button);
        if (!middle) continue;
        const int taps = tapsOf(*button);
        if (taps < fewest) {
            fewest = taps;
            choice = button;
            spot = *middle;
        }
    }
    if (!choice) {
        waitScreen_ = screen;
        waitButton_ = {};
        return;
    }
    countTap(*choice);
    finger_.press(spot);
}

int ScreenWalker::tapsOf(const eng::Button& button) const {
    for (const auto& [tapped, taps] : taps_) {
        if (tapped.get() == &button) return taps;
    }
    return 0;
}

void ScreenWalker::countTap(eng::Button& button) {
    for (auto& [tapped, taps] : taps_) {
        if (tapped.get() == &button) {
            ++taps;
            return;
        }
    }
    taps_.emplace_back(eng::Ref<eng::Button>(&button), 1);
}

}  // namespace app::bot
