/*
 * Builds the rating popup under the hub and opens it on request. RateAdaptor sits on a parent
 * object and the popup with its own canvas below it; the stars and the close button call the
 * adaptor through a Ref. The two functions at the end go through the hub's instance instead, so
 * they follow whatever prompt the hub holds at that moment.
 */
#include "content/ui/RatePopupBuilder.h"

#include <string>
#include <tuple>

#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "services/NVRManager.h"
#include "services/RateAdaptor.h"
#include "ui/UIManager.h"

namespace content::ui {
namespace {

namespace P = Palette;

constexpr glm::vec2 kReference{1080.0f, 2340.0f};
constexpr glm::vec2 kPanel{920.0f, 760.0f};
constexpr glm::vec2 kDecline{520.0f, 110.0f};
constexpr float kStarSize = 150.0f;
constexpr float kStarSpacing = 165.0f;

}  // namespace

// Returns the adaptor without registering it: ratePromptOffered() reads the hub's rate, so the
// prompt counts as offered only once that has been set. The hub passed in must not be null.
Nuvoro::RateAdaptor* buildRatePrompt(eng::GameObject* hub) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* object = eng::GameObject::create("Rate", &hub->transform());
    auto* rate = object->addComponent<Nuvoro::RateAdaptor>();
    eng::Ref<Nuvoro::RateAdaptor> owner(rate);

    // Its own canvas, so it can be sorted over every screen of the game.
    eng::GameObject* popup = eng::GameObject::create("RatePopup", &object->transform());
    popup->addComponent<eng::RectTransform>();
    popup->addComponent<eng::Canvas>();
    eng::CanvasScaler* scaler = popup->addComponent<eng::CanvasScaler>();
    scaler->referenceResolution = kReference;
    // At 0 the width alone sets the scale: 1080 units span the screen, and a taller screen gains
    // room above and below the panel.
    scaler->matchWidthOrHeight = 0.0f;
    backdrop(popup, 0.7f);
    eng::GameObject* panel = &picture("Panel", popup, {anchor::centre, {0.0f, 0.0f}, kPanel}, kit.panel)->gameObject();
    // The ribbon is 990 units wide on a 920-unit panel, so it sticks out 35 on either side.
    eng::GameObject* ribbon =
        &picture("Ribbon", panel, {anchor::top, {0.0f, 10.0f}, {kPanel.x + 70.0f, 180.0f}}, kit.buttonYellow)->gameObject();
    label("Title", ribbon, {anchor::centre, {0.0f, 10.0f}, {kPanel.x, 180.0f}}, "RATE US!", 92);
    for (const auto& [y, text, size] : {std::tuple{190.0f, "Enjoying Deck Gun?", 62}, {100.0f, "Tap a star to rate it.", 48}}) {
        eng::Text* line = label("Note", panel, {anchor::centre, {0.0f, y}, {820.0f, 100.0f}}, text, size, P::navy);
        line->setEffect(eng::Text::Effect::None);
    }

    // Each star is a button over its dim outline; its highlight is the lit star on top.
    eng::GameObject* row = node("Stars", panel, {anchor::centre, {0.0f, -70.0f}, {kStarSpacing * kRatingStars, kStarSize}});
    for (int i = 0; i < kRatingStars; ++i) {
        // Centres the row on its middle star: with five stars the offsets are -330, -165, 0, 165
        // and 330.
        const float x = (static_cast<float>(i) - (kRatingStars - 1) * 0.5f) * kStarSpacing;
        // Counts from 1 and is captured by value, so each button keeps its own number after the
        // loop has moved on.
        const int stars = i + 1;
        eng::Button* star = button("Star" + std::to_string(stars), row, {anchor::centre, {x, 0.0f}, glm::vec2(kStarSize)},
                                   kit.star, "", 0, [owner, stars] {
                                       if (owner) owner->OnClickStar(stars);
                                   });
        star->gameObject().getComponent<eng::UIImage>()->color = P::withAlpha(P::navy, 0.3f);
        eng::UIImage* lit = picture("Lit", &star->gameObject(), {anchor::centre, {0.0f, 0.0f}, glm::vec2(kStarSize)}, kit.star, P::yellow);
        // Appended in loop order, so the lit stars stand in the same order as the numbers their
        // buttons report.
        rate->goStar.emplace_back(&lit->gameObject());
    }

    // The close button: a plain line to tap, as the end-of-level screens decline their offers.
    eng::Button* close = button("Close", panel, {anchor::centre, {0.0f, -270.0f}, kDecline}, kit.panel, "", 0, [owner] {
        if (owner) owner->OnClickClose();
    });
    // The face is made invisible but stays in place as the button's tap area; the caption is what
    // the player sees.
    close->gameObject().getComponent<eng::UIImage>()->color = glm::vec4(0.0f);
    label("Caption", &close->gameObject(), {anchor::centre, {0.0f, 0.0f}, kDecline}, "Not now", 56, P::grey)
        ->setEffect(eng::Text::Effect::None);
    rate->popup = popup;
    return rate;
}

bool ratePromptOffered() {
    const Nuvoro::NVRManager* hub = Nuvoro::NVRManager::instance.get();
    return hub && hub->rate;
}

void openRatePrompt() {
    // This check also covers the dereference of the hub and its prompt below.
    if (!ratePromptOffered()) return;
    // A screen like the others: the cross-promotion card makes way for it.
    if (UIManager* screens = UIManager::instance.get()) screens->HideCrossPromo();
    Nuvoro::NVRManager::instance->rate->ShowAndroidRate();
}

}  // namespace content::ui
