#include "content/services/ServiceHub.h"

#include "content/kit/Palette.h"
#include "content/ui/RatePopupBuilder.h"
#include "content/ui/UiKit.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "services/NotificationAdaptor.h"
#include "services/RateAdaptor.h"

namespace content {
namespace {

namespace P = Palette;

constexpr glm::vec2 kReference{1080.0f, 2340.0f};

eng::GameObject* canvasRoot(const char* name, eng::GameObject* parent) {
    eng::GameObject* object = eng::GameObject::create(name, &parent->transform());
    object->addComponent<eng::RectTransform>();
    object->addComponent<eng::Canvas>();
    return object;
}

// The overlay while an ad starts or fails: the game dimmed, and its title (the second child) over it.
eng::GameObject* overlay(eng::GameObject* root) {
    eng::GameObject* ui = canvasRoot("AdsUI", root);
    eng::CanvasScaler* scaler = ui->addComponent<eng::CanvasScaler>();
    scaler->referenceResolution = kReference;
    scaler->matchWidthOrHeight = 0.0f;
    ui::backdrop(ui, 0.75f);
    ui::label("Title", ui, {ui::anchor::centre, {0.0f, 0.0f}, {1000.0f, 200.0f}}, "", 72, P::white);
    return ui;
}

}  // namespace

void buildServiceHub() {
    // The hub of the first load lives on through every reload: a second one would wake its adaptor
    // only to be removed, after taking the ad service's answers away from the first.
    if (Nuvoro::NVRManager::instance) return;
    eng::GameObject* root = eng::GameObject::create("NVRManager");
    auto* hub = root->addComponent<Nuvoro::NVRManager>();

    eng::GameObject* ads = eng::GameObject::create("Ads", &root->transform());
    auto* adaptor = ads->addComponent<Nuvoro::KorvelAdaptor>();
    adaptor->AndroidBannerId = {"deckgun-banner"};
    adaptor->AndroidInterstitialId = {"deckgun-interstitial"};
    adaptor->AndroidRewardedId = {"deckgun-rewarded"};
    // The strip behind the banner, along the foot of the screen; the adaptor sizes it for the device.
    eng::GameObject* banner = canvasRoot("BannerCanvas", root);
    adaptor->csBanner = banner->addComponent<eng::CanvasScaler>();
    eng::UIImage* strip = ui::picture("BannerLayer", banner, {ui::anchor::bottom, {0.0f, 25.0f}, {kReference.x, 50.0f}},
                                      eng::Sprite{}, P::withAlpha(P::navy, 0.9f));
    eng::RectTransform* layer = strip->gameObject().getComponent<eng::RectTransform>();
    layer->setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    layer->setSizeDelta({0.0f, 50.0f});
    adaptor->rtBannerLayer = layer;
    hub->ad = adaptor;

    hub->rate = ui::buildRatePrompt(root);
    hub->notification = eng::GameObject::create("Notification", &root->transform())->addComponent<Nuvoro::NotificationAdaptor>();
    hub->ui = overlay(root);
}

}  // namespace content
