// The real game scene headless with the service hub the screens ask for videos, as the game keeps it
// across loads: a level won or lost as the battle ends it, the screens after it, and the videos'
// results handed back by the test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/levels/EnemyTable.h"
#include "game/flow/TestManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInput.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "tests/game/pickups/PickupsFixture.h"
#include "ui/UIManager.h"

namespace test {

class EndLevelFixture : public PickupsFixture {
protected:
    void TearDown() override {
        input = nullptr;
        PickupsFixture::TearDown();
    }

    UIManager& ui() { return *UIManager::instance; }
    GameManager& game() { return *GameManager::instance; }
    LoadManager& progress() { return *LoadManager::instance; }
    static bool shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }

    void makeAdHub() {
        eng::GameObject* root = eng::GameObject::create("NVRManager");
        Nuvoro::NVRManager* hub = root->addComponent<Nuvoro::NVRManager>();
        eng::GameObject* ads = eng::GameObject::create("Ads", &root->transform());
        hub->ad = ads->addComponent<Nuvoro::KorvelAdaptor>();
    }

    // The stored progress, the hub, and the game scene with its level set up.
    void bootWith(int levelCount, int money, int keys = 0, std::vector<bool> skins = {}) {
        Save save;
        save.levelCount = levelCount;
        save.currentMoney = money;
        save.collectedKey = keys;
        save.unlockedSkin = std::move(skins);
        store(save);
        makeAdHub();
        bootGame();
    }
    // The same with a level of this mission kind in place of the catalogue's choice.
    void bootWithMission(Level::LevelType type, int levelCount = 2) {
        Save save;
        save.levelCount = levelCount;
        store(save);
        makeAdHub();
        engine->scenes().loadSceneNow(content::tuning::kGameScene);
        TestManager* trial = eng::GameObject::create("TestManager")->addComponent<TestManager>();
        auto level = std::make_shared<Level>();
        level->levelType = type;
        level->requiredKills = std::vector<DestroyAmount>{DestroyAmount{EnemyRef(content::enemyTable().planes.front()), 3}};
        trial->testLevel = level;
        trial->testEnable = true;
        step();
    }

    // The level won as the battle wins it, with `money` earned; on to the victory screen.
    void winLevel(int money) {
        game().StartGame();
        step();
        game().levelMoney = money;
        game().startRoutine(game().Victory());
        game().gameOver = true;
        for (int i = 0; i < 60 * 6 && !shown(ui().victory); ++i) step();
        ASSERT_TRUE(shown(ui().victory));
        step();
    }
    // The ship sunk; on to the defeat screen.
    void loseLevel() {
        game().StartGame();
        step();
        game().shipHealth = 0.0f;
        for (int i = 0; i < 60 * 4 && !shown(ui().defeat); ++i) step();
        ASSERT_TRUE(shown(ui().defeat));
        step();
    }

    // A finger's tap on the middle of the button, as the player gives it: false when something else
    // (a panel, another button) would take the tap there.
    bool tap(const eng::Ref<eng::GameObject>& buttonObject) {
        if (!buttonObject || !buttonObject->activeInHierarchy()) return false;
        const eng::Button* button = buttonObject->getComponent<eng::Button>();
        const auto* rect = buttonObject->getComponent<eng::RectTransform>();
        if (!button || !rect) return false;
        const glm::vec2 middle = rect->screenRect().center();
        if (eng::EventSystem::buttonAt(middle) != button) return false;
        if (!input) {
            auto scripted = std::make_unique<eng::ScriptedInput>();
            input = scripted.get();
            engine->input().setSource(std::move(scripted));
        }
        input->pointerDown(middle.x, middle.y);
        step();
        input->pointerUp(middle.x, middle.y);
        step();
        return true;
    }

    // The video asked for ends so.
    void video(eng::RewardedResult result) {
        ASSERT_TRUE(sdk->ads.deliver(result));
        step();
    }
    // Steps until the game scene has loaded again (the screens' restart), or the limit.
    bool reloaded(int loadsBefore, double seconds = 6.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && engine->scenes().loadsCompleted() == loadsBefore; ++i) step();
        step(2);
        return engine->scenes().loadsCompleted() > loadsBefore;
    }
    int logged(const std::string& text) const {
        int count = 0;
        for (const eng::LogLine& line : log.lines()) count += line.text == text ? 1 : 0;
        return count;
    }

    static std::vector<bool> skinsOwned(std::initializer_list<int> owned, size_t count = 9) {
        std::vector<bool> skins(count, false);
        for (int index : owned) skins[static_cast<size_t>(index)] = true;
        return skins;
    }

    eng::LogCapture log;
    eng::ScriptedInput* input = nullptr;  // installed by the first tap
};

}  // namespace test
