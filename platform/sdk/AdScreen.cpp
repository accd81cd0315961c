/*
 * Builds the advertisement canvas and runs a full-screen ad on it from start to finish. play()
 * stores the ending handler, shows the panel and starts the countdown routine. The ad then ends by
 * the countdown running out, by skip() or by close(), and all three go through end(), which hides
 * the panel and calls the handler. The banner and the cross-promotion are switched on and off
 * apart from this and share no state with the ad.
 */
#include "platform/sdk/AdScreen.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"

namespace eng {
namespace {

const glm::vec4 kAdBackdrop{0.07f, 0.09f, 0.16f, 1.0f};
const glm::vec4 kAdAccent{1.0f, 0.78f, 0.2f, 1.0f};
const glm::vec4 kBannerColour{0.95f, 0.95f, 0.97f, 1.0f};
const glm::vec4 kPromoColour{0.12f, 0.55f, 0.9f, 1.0f};
const glm::vec4 kDarkText{0.1f, 0.1f, 0.12f, 1.0f};

RectTransform* place(GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size) {
    auto* rect = object->addComponent<RectTransform>();
    rect->setAnchors(anchorMin, anchorMax);
    rect->setPivot(pivot);
    rect->setAnchoredPosition(position);
    rect->setSizeDelta(size);
    return rect;
}

Text* label(GameObject* parent, const char* name, std::string_view text, int fontSize, glm::vec4 colour) {
    GameObject* object = GameObject::create(name, &parent->transform());
    // Anchors on opposite corners with a zero size make the text fill its parent, so the parent's
    // rectangle alone decides where it sits.
    place(object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* t = object->addComponent<Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->color = colour;
    return t;
}

}  // namespace

AdScreen* AdScreen::create() {
    GameObject* root = GameObject::create("AdSimulator");
    dontDestroyOnLoad(root);
    root->addComponent<RectTransform>();
    root->addComponent<Canvas>()->sortingOrder = sortingOrder;
    auto* screen = root->addComponent<AdScreen>();

    // The banner ad sits at the foot of the screen, as tall as a phone's banner. It and the
    // cross-promotion come first, so a full-screen ad covers them.
    float bannerPixels = bannerDp * Screen::dpi() / 160.0f;
    // Density-independent pixels count at 160 to the inch: at 320 dpi the 50 dp banner is 100
    // pixels tall, and the card above it starts at 130.
    GameObject* banner = GameObject::create("BannerAd", &root->transform());
    place(banner, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, bannerPixels});
    banner->addComponent<UIImage>()->color = kBannerColour;
    label(banner, "Label", "BANNER AD", 40, kDarkText);
    banner->setActive(false);
    screen->banner_ = banner;

    // The cross-promotion: a small card just above the banner.
    GameObject* promo = GameObject::create("CrossPromo", &root->transform());
    place(promo, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, bannerPixels + 30}, {520, 140});
    promo->addComponent<UIImage>()->color = kPromoColour;
    label(promo, "Label", "MORE GAMES", 48, {1, 1, 1, 1});
    promo->setActive(false);
    screen->crossPromo_ = promo;

    // The full-screen advertisement: it takes every tap, so the game below gets none.
    GameObject* panel = GameObject::create("Advertisement", &root->transform());
    place(panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel->addComponent<UIImage>()->color = kAdBackdrop;
    screen->title_ = label(panel, "Title", "ADVERTISEMENT", 96, kAdAccent);
    GameObject* count = GameObject::create("Countdown", &panel->transform());
    place(count, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {600, 160});
    screen->countdownText_ = count->addComponent<Text>();
    screen->countdownText_->setFontSize(120);
    // Skip on a rewarded video, close on an interstitial.
    GameObject* control = GameObject::create("Control", &panel->transform());
    place(control, {1, 1}, {1, 1}, {1, 1}, {-40, -80}, {260, 120});
    control->addComponent<UIImage>()->color = kAdAccent;
    screen->control_ = control->addComponent<Button>();
    // One button serves both kinds of ad, so the kind is read at the tap and not when the listener
    // is added. The listener holds a Ref and tests it before touching the screen.
    screen->control_->onClick.addListener([self = Ref<AdScreen>(screen)] {
        if (!self) return;
        if (self->kind_ == Kind::Rewarded) {
            self->skip();
        } else {
            self->close();
        }
    });
    screen->controlLabel_ = label(control, "Label", "SKIP", 56, kDarkText);
    panel->setActive(false);
    screen->panel_ = panel;
    return screen;
}

// The state and the texts are set before the panel is shown, so nothing of the previous ad
// appears. The routine's id is kept because skip() and close() need it to stop the countdown.
void AdScreen::play(Kind kind, double seconds, Ended ended) {
    kind_ = kind;
    playing_ = true;
    closeOffered_ = false;
    ended_ = std::move(ended);
    // Rounded up, so a part of a second still shows as one: 2.5 seconds shows 3, then 2, then 1,
    // then nothing.
    secondsLeft_ = static_cast<int>(std::ceil(seconds));
    if (title_) title_->setText(kind == Kind::Rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT");
    if (controlLabel_) controlLabel_->setText(kind == Kind::Rewarded ? "SKIP" : "CLOSE");
    // A rewarded video may be skipped at any time; an interstitial's close comes at the end.
    if (control_) control_->gameObject().setActive(kind == Kind::Rewarded);
    showSecondsLeft();
    if (panel_) panel_->setActive(true);
    routine_ = startRoutine(countdown(seconds));
}

Routine AdScreen::countdown(double seconds) {
    double left = seconds;
    while (left > 0.0) {
        // The last step takes only what is left, so the waits add up to the length asked for: 2.5
        // seconds is waited as 1, 1 and 0.5.
        double tick = left >= 1.0 ? 1.0 : left;
        co_await waitRealSeconds(tick);
        left -= tick;
        secondsLeft_ = static_cast<int>(std::ceil(left));
        showSecondsLeft();
    }
    // Headless there is nobody to tap, so the interstitial ends at once. With a window the close
    // control appears, and if it goes untapped the ad ends by itself after closeWaitSeconds.
    if (kind_ == Kind::Interstitial && !Engine::current().headless()) {
        closeOffered_ = true;
        if (control_) control_->gameObject().setActive(true);
        co_await waitRealSeconds(closeWaitSeconds);
    }
    end(false);
}

void AdScreen::showSecondsLeft() {
    if (countdownText_) countdownText_->setText(secondsLeft_ > 0 ? std::to_string(secondsLeft_) : "");
}

void AdScreen::skip() {
    if (!playing_ || kind_ != Kind::Rewarded) return;
    // Stopped before end(), because the handler may start another ad, which puts a new id in
    // routine_. A countdown left running would also call end() a second time.
    stopRoutine(routine_);
    end(true);
}

void AdScreen::close() {
    // closeOffered_ is set only once an interstitial's countdown has run out, so an earlier call
    // does nothing.
    if (!playing_ || !closeOffered_) return;
    stopRoutine(routine_);
    end(false);
}

void AdScreen::showBanner(bool shown) {
    if (banner_) banner_->setActive(shown);
}

void AdScreen::showCrossPromo(bool shown) {
    if (crossPromo_) crossPromo_->setActive(shown);
}

// The flags are cleared before the handler runs, so a handler that asks playing() gets false and
// an ad it starts keeps its own state.
void AdScreen::end(bool skipped) {
    playing_ = false;
    closeOffered_ = false;
    secondsLeft_ = 0;
    if (panel_) panel_->setActive(false);
    // The handler may start the next ad on this screen: take it out first.
    Ended ended = std::move(ended_);
    // A moved-from std::function may still hold something, so it is emptied here. Doing this after
    // the call would wipe the handler of an ad started inside it.
    ended_ = nullptr;
    if (ended) ended(skipped);
}

}  // namespace eng
