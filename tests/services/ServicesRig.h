// Everything one service test case needs, made fresh per case: a data folder of its own, a log
// capture, recording stand-ins for every outside service, no remote settings, and a headless engine.
// It also builds the service hub as the scene does (NVRManager, its overlay, its ad adaptor) and sets
// the progress through a LoadManager that is never woken.
#pragma once

#include <memory>
#include <string>

#include "game/flow/LoadManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/sdk/RecordingSdk.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/storage/DataFolder.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "tests/platform/storage/TempFolder.h"

namespace test {

class ServicesRig {
public:
    ServicesRig() {
        eng::DataFolder::setCurrent(folder.dataFolder());
        eng::RemoteSettings::setCurrent(eng::RemoteSettings());
        eng::Layers::reset();
        eng::AudioMixer::instance().reset();
        engine = std::make_unique<eng::Engine>();
    }
    ~ServicesRig() {
        engine.reset();
        eng::RemoteSettings::resetCurrent();
    }
    ServicesRig(const ServicesRig&) = delete;
    ServicesRig& operator=(const ServicesRig&) = delete;

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->step();
    }

    // Remote settings as a JSON object; set them before the readers are made.
    void remote(const char* json) { eng::RemoteSettings::setCurrent(eng::RemoteSettings(eng::JsonValue::parse(json))); }

    void setLevelCount(int levelCount) {
        if (!LoadManager::instance) {
            eng::GameObject* holder = eng::GameObject::create("LoadManagerHolder");
            holder->setActive(false);
            LoadManager::instance = holder->addComponent<LoadManager>();
        }
        LoadManager::instance->levelCount = levelCount;
    }

    // NVRManager, its overlay (a canvas with a backdrop, then the title) and, unless told not to, its
    // ad adaptor with the banner canvas and strip. Logging is switched on before the adaptor wakes,
    // so its start-up lines can be read.
    Nuvoro::NVRManager* makeHub(bool withAdaptor = true) {
        eng::GameObject* root = eng::GameObject::create("NVRManager");
        hub = root->addComponent<Nuvoro::NVRManager>();
        hub->debug = true;
        eng::GameObject* overlay = eng::GameObject::create("AdsUI", &root->transform());
        overlay->addComponent<eng::Canvas>();
        overlay->addComponent<eng::RectTransform>();
        eng::GameObject* backdrop = eng::GameObject::create("Backdrop", &overlay->transform());
        backdrop->addComponent<eng::RectTransform>()->fillParent();
        backdrop->addComponent<eng::UIImage>();
        eng::GameObject* title = eng::GameObject::create("Title", &overlay->transform());
        title->addComponent<eng::RectTransform>();
        title->addComponent<eng::Text>()->setText("title as built");
        hub->ui = overlay;
        if (withAdaptor) {
            eng::GameObject* ads = eng::GameObject::create("Ads", &root->transform());
            eng::GameObject* bannerCanvas = eng::GameObject::create("BannerCanvas", &root->transform());
            bannerCanvas->addComponent<eng::Canvas>();
            bannerCanvas->addComponent<eng::RectTransform>();
            eng::CanvasScaler* scaler = bannerCanvas->addComponent<eng::CanvasScaler>();
            eng::GameObject* strip = eng::GameObject::create("BannerLayer", &bannerCanvas->transform());
            eng::RectTransform* layer = strip->addComponent<eng::RectTransform>();
            layer->setSizeDelta({1080.0f, 10.0f});
            layer->setAnchoredPosition({7.0f, 0.0f});
            adaptor = ads->addComponent<Nuvoro::KorvelAdaptor>();
            adaptor->rtBannerLayer = layer;
            adaptor->csBanner = scaler;
            hub->ad = adaptor;
        }
        return hub.get();
    }

    bool stripShown() const {
        return adaptor && adaptor->rtBannerLayer && adaptor->rtBannerLayer->gameObject().activeSelf();
    }
    std::string title() const { return hub && hub->title ? hub->title->text() : "<no title>"; }
    bool overlayShown() const { return hub && hub->ui && hub->ui->activeSelf(); }

    eng::test::TempFolder folder;
    eng::LogCapture capture;
    eng::RecordingSdk sdk;
    std::unique_ptr<eng::Engine> engine;
    eng::Ref<Nuvoro::NVRManager> hub;
    eng::Ref<Nuvoro::KorvelAdaptor> adaptor;
};

}  // namespace test
