// The real game scene headless with a stored progress to spend: coins, owned guns, skins and themes,
// an ad hub whose rewarded videos the test answers, taps through the screen's own buttons, and a
// restart of the whole game on the same data folder, as after the process was ended.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/ScriptedInput.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "tests/platform/storage/TempFolder.h"
#include "ui/UIManager.h"

namespace test {

inline std::vector<bool> owning(std::initializer_list<int> owned, size_t count = 9) {
    std::vector<bool> flags(count, false);
    for (int index : owned) flags[static_cast<size_t>(index)] = true;
    return flags;
}

class SpendingFixture : public GameSceneFixture {
protected:
    // A progress with these coins and items owned; guns, skins and themes as stored arrays.
    void storeProgress(int money, std::vector<bool> guns, std::vector<bool> themes = owning({0, 6, 7, 8}),
                       std::vector<bool> skins = owning({0})) {
        Save save;
        save.levelCount = 3;
        save.currentMoney = money;
        save.unlockedGun = std::move(guns);
        save.unlockedTheme = std::move(themes);
        save.unlockedSkin = std::move(skins);
        store(save);
    }

    // The game scene with its level set up, an ad hub, and input the test scripts.
    void boot() {
        bootGame();
        // A scene that brings no service hub of its own gets one, kept across loads as the game keeps it.
        if (!Nuvoro::NVRManager::instance) makeAdHub();
        auto scripted = std::make_unique<eng::ScriptedInput>();
        input = scripted.get();
        engine->input().setSource(std::move(scripted));
        step();
    }

    // The game is closed at this instant and started again: only what reached the disk comes back.
    void restartGame() {
        engine.reset();
        {
            // The store is opened again from the disk once the folder has changed.
            eng::test::TempFolder elsewhere;
            eng::DataFolder::setCurrent(elsewhere.dataFolder());
            eng::PreferencesStore::current();
        }
        eng::DataFolder::setCurrent(folder.dataFolder());
        eng::Layers::reset();
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        boot();
    }

    // A tap on the button where the player sees it: down one frame, up the next.
    void tap(const eng::Button& button) {
        const auto* rect = button.gameObject().getComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const glm::vec2 at = rect->screenRect().center();
        ASSERT_EQ(eng::EventSystem::buttonAt(at), &button) << "something covers " << button.gameObject().name();
        input->pointerDown(at.x, at.y);
        step();
        input->pointerUp(at.x, at.y);
        step();
    }

    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    UIManager& ui() { return *UIManager::instance; }
    LoadManager& progress() { return *LoadManager::instance; }
    static bool shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }
    template <class Part>
    static bool shown(const eng::Ref<Part>& part) {
        return part && part->gameObject().activeInHierarchy();
    }

    eng::ScriptedInput* input = nullptr;

private:
    void makeAdHub() {
        eng::GameObject* root = eng::GameObject::create("NVRManager");
        Nuvoro::NVRManager* hub = root->addComponent<Nuvoro::NVRManager>();
        eng::GameObject* ads = eng::GameObject::create("Ads", &root->transform());
        hub->ad = ads->addComponent<Nuvoro::KorvelAdaptor>();
    }
};

}  // namespace test
