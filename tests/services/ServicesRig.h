// Everything one service test case needs, made fresh per case: a data folder of its own, a log
// capture, recording stand-ins for every outside service, no remote settings, and a headless engine.
// It also builds the service hub as the scene does (NVRManager, its overlay, its ad adaptor) and sets
// the progress through a LoadManager that is never woken.
#pragma once

#include <memory>

#include "game/flow/LoadManager.h"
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

    // NVRManager, its overlay (a backdrop, then the title) and, unless told not to, its ad adaptor
    // with a banner strip. Logging is switched on before the adaptor wakes, so its start-up lines show.
    Nuvoro::NVRManager* makeHub(bool withAdaptor = true) {
        eng::GameObject* root = eng::GameObject::create("NVRManager");
        hub = root->addComponent<Nuvoro::NVRManager>();
        hub->debug = true;
        eng::GameObject* overlay = eng::GameObject::create("AdsUI", &root->transform());
        eng::GameObject::create("Backdrop", &overlay->transform());
        eng::GameObject::create("Title", &overlay->transform());
        hub->ui = overlay;
        if (withAdaptor) {
            eng::GameObject* ads = eng::GameObject::create("Ads", &root->transform());
            eng::GameObject* strip = eng::GameObject::create("BannerLayer", &root->transform());
            adaptor = ads->addComponent<Nuvoro::KorvelAdaptor>();
            adaptor->rtBannerLayer = strip;
            hub->ad = adaptor;
        }
        return hub.get();
    }

    bool overlayShown() const { return hub && hub->ui && hub->ui->activeSelf(); }

    eng::test::TempFolder folder;
    eng::LogCapture capture;
    eng::RecordingSdk sdk;
    std::unique_ptr<eng::Engine> engine;
    eng::Ref<Nuvoro::NVRManager> hub;
    eng::Ref<Nuvoro::KorvelAdaptor> adaptor;
};

}  // namespace test
