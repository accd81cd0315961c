// A whole level on the real game scene, played through the pointer alone: a tower stands with a fuel
// barrel beside it on its islet, and the level is won by shooting the barrel, not the tower.
#include <gtest/gtest.h>

#include <memory>

#include "game/enemies/EnemyTower.h"
#include "game/enemies/ExplosiveBarrel.h"
#include "game/enemies/HitPart.h"
#include "game/weapon/Gun.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "ui/UIManager.h"

namespace {

class BarrelLevelTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        auto scripted = std::make_unique<eng::ScriptedInput>();
        input = scripted.get();
        engine->input().setSource(std::move(scripted));
    }

    glm::vec2 screen() const { return {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())}; }

    void press(const glm::vec2& at) {
        input->pointerDown(at.x, at.y);
        pointer = at;
        held = true;
    }
    void moveTo(const glm::vec2& at) {
        input->pointerMove(at.x, at.y);
        pointer = at;
    }
    void release() {
        input->pointerUp(pointer.x, pointer.y);
        held = false;
    }

    glm::vec3 muzzle() const {
        for (const eng::Ref<eng::GameObject>& model : GameManager::instance->goGuns) {
            if (!model || !model->activeInHierarchy()) continue;
            const Gun* gun = model->getComponent<Gun>();
            if (gun && !gun->guns.empty() && gun->guns.front().muzzle) return gun->guns.front().muzzle->transform().position();
        }
        return GameManager::instance->crosshairPosition->transform().position();
    }

    // One frame of a finger dragging the crosshair to where a shell leaves the gun toward `target`:
    // shells fly from the muzzle through the point of the line of sight 100 ahead of the camera.
    void dragToward(const glm::vec3& target) {
        const eng::Camera& camera = *eng::Camera::main();
        const glm::vec3 from = muzzle();
        const float near = camera.worldToScreenPoint(from).z;
        const float far = camera.worldToScreenPoint(target).z;
        const glm::vec3 sight = from + (target - from) * ((100.0f - near) / (far - near));
        const glm::vec3 aim = camera.worldToScreenPoint(sight);
        const glm::vec3 cross = camera.worldToScreenPoint(GameManager::instance->crosshairPosition->transform().position());
        glm::vec2 step = (glm::vec2(aim) - glm::vec2(cross)) * 0.2f;
        if (glm::length(step) > 60.0f) step *= 60.0f / glm::length(step);
        const glm::vec2 next = pointer + step;
        // Near an edge the finger comes up, and goes down again in the middle.
        if (!held || next.x < 40.0f || next.y < 40.0f || next.x > screen().x - 40.0f || next.y > screen().y - 40.0f) {
            if (held) {
                release();
            } else {
                press(screen() * 0.5f);
            }
            return;
        }
        moveTo(next);
    }

    eng::ScriptedInput* input = nullptr;
    glm::vec2 pointer{0.0f};
    bool held = false;
};

TEST_F(BarrelLevelTest, ShootingTheBarrelBesideTheTowerWinsTheLevel) {
    const nlohmann::ordered_json levels = {{"level", {{{"enemies", {{{"type", "Tower"}, {"amount", 1}}}}}}}};
    remote({{"level", levels.dump()}});
    bootGame();
    step(30);
    GameManager& game = *GameManager::instance;
    ASSERT_EQ(game.planes.size(), 1u);
    const eng::Ref<EnemyTower> tower(dynamic_cast<EnemyTower*>(game.planes.front().get()));
    ASSERT_TRUE(tower);
    ASSERT_TRUE(tower->ground);
    eng::Ref<ExplosiveBarrel> barrel(tower->ground->getComponentInChildren<ExplosiveBarrel>());
    ASSERT_TRUE(barrel);
    const glm::vec3 barrelAt = barrel->hitPart->transform().position();

    // The drag that starts the level, to the right.
    press(screen() * 0.5f);
    step();
    for (int i = 0; i < 10 && !game.gameStarted; ++i) {
        moveTo(pointer + glm::vec2(30.0f, 0.0f));
        step();
    }
    ASSERT_TRUE(game.gameStarted);

    // Then the crosshair onto the barrel, held there until the level is won.
    bool towerHitFirst = false;
    UIManager& ui = *UIManager::instance;
    for (int frame = 0; frame < 60 * 60 && !(ui.victory && ui.victory->activeInHierarchy()); ++frame) {
        const bool fuseLit = !barrel || barrel->isexploded;
        for (size_t p = 0; !fuseLit && tower && p < tower->hitParts.size(); ++p) {
            const eng::Ref<HitPart>& part = tower->hitParts[p];
            if (part && part->PartHealth < part->max) towerHitFirst = true;
        }
        if (barrel) {
            dragToward(barrelAt);
        } else if (held) {
            release();
        }
        step();
    }
    ASSERT_TRUE(ui.victory && ui.victory->activeInHierarchy()) << "the level is won";
    EXPECT_FALSE(barrel) << "the barrel went off";
    EXPECT_FALSE(towerHitFirst) << "the tower fell to the blast, not to shells";
    ASSERT_FALSE(game.killed.empty());
    EXPECT_EQ(game.killed.front().amount, 1);
    EXPECT_GT(game.levelMoney, 0);
}

}  // namespace
