// A small battle scene for one test, built by hand and run headless: a ship with its turret, crosshair
// and camera points, the screens the battle switches, three kinds of enemy that hold still where they are
// made, a data folder of its own and recording stand-ins for the outside services.
// The progress holder is never woken: a test sets its fields, and starts the routines it wants itself.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/GameTuning.h"
#include "content/battle/BattleLayers.h"
#include "content/ui/ScreenTuning.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/weapon/Gun.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/sdk/RecordingSdk.h"
#include "platform/sdk/RemoteSettings.h"
#include "platform/storage/DataFolder.h"
#include "tests/platform/storage/TempFolder.h"
#include "ui/UIManager.h"

namespace test {

// Three kinds of enemy with the base behaviour, told apart by their class.
class Fighter : public EnemyPlane {};
class Bomber : public EnemyPlane {};
class Zeppelin : public EnemyPlane {};

class BattleFixture : public ::testing::Test {
protected:
    static constexpr int kScreenWidth = 1080;
    static constexpr int kScreenHeight = 2340;
    static constexpr float kSpacing = 100.0f;  // GameManager's planeDistances
    static constexpr float kMargin = 7.0f;     // every test enemy's margin

    void SetUp() override {
        eng::DataFolder::setCurrent(folder.dataFolder());
        eng::RemoteSettings::setCurrent(eng::RemoteSettings());
        eng::Layers::reset();
        content::battle::setUpLayers();
        eng::Screen::setSize(kScreenWidth, kScreenHeight);
        eng::Random::seed(7);
        sdk = std::make_unique<eng::RecordingSdk>();
        engine = std::make_unique<eng::Engine>();
        auto scripted = std::make_unique<eng::ScriptedInput>();
        input = scripted.get();
        engine->input().setSource(std::move(scripted));

        fighter = enemyTemplate<Fighter>("Fighter");
        bomber = enemyTemplate<Bomber>("Bomber");
        zeppelin = enemyTemplate<Zeppelin>("Zeppelin", true);
        buildProgress();
        buildScreens();
        buildShip();
        // A level of its own for every test that starts one, and no keys to drop unless a test wants them.
        setLevel(Level::LevelType::DestroyAmountOf, {amountOf(fighter, 3)});
        progress->collectedKey = progress->targetKeyAmount;
        step();  // every start has run: the rest placements are recorded
    }

    void TearDown() override {
        engine.reset();
        sdk.reset();
        eng::RemoteSettings::resetCurrent();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->step();
    }
    void stepSeconds(double seconds) {
        const double until = eng::Time::time() + seconds;
        while (eng::Time::time() < until - 1e-6) step();
    }

    // The pointer, in screen pixels; each call lands in the next frame stepped.
    void press(glm::vec2 at) {
        input->pointerDown(at.x, at.y);
        pointer = at;
    }
    void moveBy(glm::vec2 by) {
        pointer += by;
        input->pointerMove(pointer.x, pointer.y);
    }
    void release() { input->pointerUp(pointer.x, pointer.y); }
    glm::vec2 centre() const { return {kScreenWidth * 0.5f, kScreenHeight * 0.5f}; }

    // A part that can be shot: health, and a box the crosshair's ray can rest on.
    static HitPart* shootable(eng::GameObject* object, float health = 10.0f) {
        object->setLayer(eng::Layers::nameToLayer(content::battle::kEnemyLayer));
        object->addComponent<eng::BoxCollider>(glm::vec3(4.0f));
        auto* part = object->addComponent<HitPart>();
        part->PartHealth = health;
        return part;
    }

    // An enemy kind: one part of 10 health and a hidden wreck; it stays where it is made unless sent
    // through as a pass-through enemy, and then only crawls.
    template <class Kind>
    eng::Template enemyTemplate(const std::string& name, bool boss = false) {
        return eng::Template(name, [name, boss] {
            eng::GameObject* root = eng::GameObject::create(name);
            auto* plane = root->addComponent<Kind>();
            plane->isBoss = boss;
            plane->margin = kMargin;
            plane->speed = 0.01f;
            plane->hitParts.emplace_back(shootable(eng::GameObject::create("Body", &root->transform())));
            eng::GameObject* wreck = eng::GameObject::create("Exploded", &root->transform());
            eng::GameObject::create("Debris", &wreck->transform());
            wreck->setActive(false);
            plane->exploded = wreck;
            return root;
        });
    }

    // A kind and the amount of it, as the level lists and the tally hold them.
    static DestroyAmount amountOf(const eng::Template& kind, int amount) { return DestroyAmount{EnemyRef(kind), amount}; }

    // The level as the set-up leaves it: current, with its tally seeded for the kinds it lists.
    void setLevel(Level::LevelType type, std::vector<DestroyAmount> required = {}) {
        auto level = std::make_shared<Level>();
        level->levelType = type;
        if (!required.empty()) level->requiredKills = required;
        game->currentLevel = level;
        game->killed.clear();
        for (const DestroyAmount& entry : required) game->killed.push_back(DestroyAmount{entry.targetPlane, 0});
    }

    // A copy of an enemy template placed in the world, as a layout would place it; it joins planes
    // before its first frame.
    EnemyPlane* place(const eng::Template& kind, const glm::vec3& position) {
        eng::GameObject* copy = kind.instantiate(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return copy->getComponent<EnemyPlane>();
    }
    // A point `distance` out from the bombing point along the turret's rest direction (world -x).
    glm::vec3 ahead(float distance, float height = 20.0f) const {
        const glm::vec3 centre = game->bombingPoint->transform().position();
        return {centre.x - distance, height, centre.z};
    }

    std::vector<EnemyPlane*> livePlanes() const {
        std::vector<EnemyPlane*> out;
        for (const auto& plane : game->planes) {
            if (plane) out.push_back(plane.get());
        }
        return out;
    }
    std::vector<EnemyPlane*> enemiesInScene() const { return engine->findObjectsOfType<EnemyPlane>(); }
    void killByPlayer(EnemyPlane& plane) {
        for (const auto& part : plane.hitParts) {
            if (part) part->PartHealth = 0.0f;
        }
    }

    glm::vec3 crosshair() const { return game->crosshairPosition->transform().position(); }
    eng::Transform& gunHolder() const { return *game->goGuns.front()->transform().parent(); }
    float aimYaw() const { return game->targetRotator->transform().localEulerAngles().y; }
    float aimTilt() const { return game->targetRotator->transform().localEulerAngles().z; }

    // Analytics calls and app events of this name, in the order they were made.
    std::vector<eng::AnalyticsRecord> analytics(std::string_view name) const { return named(sdk->analytics.records, name); }
    std::vector<eng::AnalyticsRecord> appEvents(std::string_view name) const { return named(sdk->social.records, name); }
    // How many log lines read exactly so.
    int logged(std::string_view text) const {
        int count = 0;
        for (const eng::LogLine& line : log.lines()) count += line.text == text ? 1 : 0;
        return count;
    }

    eng::test::TempFolder folder;
    std::unique_ptr<eng::RecordingSdk> sdk;
    std::unique_ptr<eng::Engine> engine;
    eng::LogCapture log;
    eng::ScriptedInput* input = nullptr;
    glm::vec2 pointer{0.0f};

    eng::Template fighter;
    eng::Template bomber;
    eng::Template zeppelin;
    eng::Template keyDrop;
    int keysDropped = 0;

    LoadManager* progress = nullptr;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    eng::Camera* camera = nullptr;
    eng::GameObject* ship = nullptr;

private:
    static std::vector<eng::AnalyticsRecord> named(const std::vector<eng::AnalyticsRecord>& records, std::string_view name) {
        std::vector<eng::AnalyticsRecord> out;
        for (const auto& record : records) {
            if (record.name == name) out.push_back(record);
        }
        return out;
    }

    eng::GameObject* child(const char* name, eng::GameObject* parent, const glm::vec3& position = glm::vec3(0.0f)) {
        eng::GameObject* object = eng::GameObject::create(name, parent ? &parent->transform() : nullptr);
        object->transform().setLocalPosition(position);
        return object;
    }

    void buildProgress() {
        eng::GameObject* holder = eng::GameObject::create("LoadManagerHolder");
        holder->setActive(false);
        progress = holder->addComponent<LoadManager>();
        LoadManager::instance = progress;
        // A key that stands where it falls until the test collects it or lets it go.
        keyDrop = eng::Template("KeyDrop", [this] {
            ++keysDropped;
            eng::GameObject* key = eng::GameObject::create("KeyDrop");
            key->addComponent<HitPart>();
            return key;
        });
        progress->keyDropPrefab = keyDrop;
    }

    void buildScreens() {
        eng::GameObject* canvas = eng::GameObject::create("Canvas");
        canvas->addComponent<eng::Canvas>();
        canvas->addComponent<eng::RectTransform>();
        ui = canvas->addComponent<UIManager>();
        ui->tuning = content::ui::kManagerRow;
        ui->ingameUI = child("HUD", canvas);
        for (auto [name, screen] : {std::pair{"Victory", &ui->victory}, {"Defeat", &ui->defeat}, {"Shop", &ui->shop}}) {
            eng::GameObject* root = child(name, canvas);
            root->setActive(false);
            *screen = root;
        }
        auto marker = [](const char* name) {
            return eng::Template(name, [name] {
                eng::GameObject* object = eng::GameObject::create(name);
                object->addComponent<eng::RectTransform>();
                return object;
            });
        };
        ui->hitMarker = marker("HitMarker");
        ui->deadConfirmed = marker("DeadConfirmed");
    }

    void buildShip() {
        ship = eng::GameObject::create("PlayerShip");
        // The player looks toward world -x, where the enemies come from.
        ship->transform().setEulerAngles({0.0f, 270.0f, 0.0f});
        eng::GameObject* cameraObject = child("Main Camera", ship, {0.0f, 7.0f, -6.5f});
        cameraObject->setTag("MainCamera");
        camera = cameraObject->addComponent<eng::Camera>();
        camera->farClipPlane = 1500.0f;

        game = content::tuning::addGameManager(*ship);
        game->shipObject = child("ShipModel", ship);
        game->bombingPoint = child("BombingPoint", ship, {0.0f, 3.0f, 1.0f});
        eng::GameObject* yaw = child("TurretYaw", ship, {0.0f, 3.1f, 5.0f});
        game->horizontalRotator = yaw;
        game->verticalRotator = child("TurretPitch", yaw, {0.0f, 1.1f, 0.0f});
        eng::GameObject* aim = child("Aim", ship, {0.0f, 4.2f, 5.0f});
        game->targetRotator = aim;
        game->targetPoint = child("AimPoint", aim, {0.0f, 0.0f, 100.0f});
        eng::GameObject* holder = child("CrosshairHolder", aim, {0.0f, 0.0f, 60.0f});
        game->crosshairPosition = child("Crosshair", holder);
        eng::GameObject* gunHolder = child("GunHolder", game->verticalRotator.get(), {0.0f, 0.3f, 0.5f});
        eng::GameObject* gun = child("Gun", gunHolder);
        gun->addComponent<Gun>();
        game->goGuns = {gun};
        game->verticalWheel = child("LeftWheel", ship, {-1.3f, 1.0f, -0.6f});
        game->HorizontalWheel = child("RightWheel", ship, {1.3f, 1.0f, -0.6f});
        game->limitMin = {-70.0f, -8.0f};
        game->limitMax = {70.0f, 40.0f};
        game->planeDistances = kSpacing;
        game->enemyLayer = eng::Layers::mask({content::battle::kEnemyLayer});
        game->SpawnPoint = child("SpawnPoint", ship, {0.0f, 35.0f, 260.0f});
        game->gameoverCameraPoint = child("GameoverCameraPoint", ship, {16.0f, 14.0f, -22.0f});
        game->oldVictoryCamera = child("OldVictoryCamera", ship, {-26.0f, 16.0f, 24.0f});
        eng::GameObject* rig = eng::GameObject::create("VictoryRig");
        game->victoryCameraPoint = child("VictoryCameraPoint", rig, {70.0f, 75.0f, 0.0f});
        game->destroyedShipOriginal = eng::Template("WreckedShip", [] {
            eng::GameObject* wreck = eng::GameObject::create("WreckedShip");
            eng::GameObject::create("Stern", &wreck->transform());
            eng::GameObject::create("Bow", &wreck->transform());
            return wreck;
        });
    }
};

}  // namespace test
