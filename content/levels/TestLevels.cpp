#include "content/levels/TestLevels.h"

#include <initializer_list>

#include "content/enemies/AirShipTemplate.h"
#include "content/enemies/AttackerTemplate.h"
#include "content/enemies/BoatTemplate.h"
#include "content/enemies/BomberTemplate.h"
#include "content/enemies/HelicopterTemplate.h"
#include "content/enemies/TowerTemplate.h"
#include "game/flow/LevelManager.h"
#include "platform/core/GameObject.h"

namespace content {
namespace {

struct PlacedEnemy {
    eng::Template (*kind)();
    glm::vec3 offset;  // from the spawn point, along the world's axes: +x toward the ship
};

// Round the spawn point 260 ahead of the ship and 35 up: a spread the turret sweeps from side to side,
// near enough for the gun's 300 of range. The boat settles on the water, the tower finds its own ground.
const PlacedEnemy kLayout[] = {
    {attackerTemplate, {70.0f, -5.0f, -70.0f}},
    {attackerTemplate, {90.0f, 5.0f, 0.0f}},
    {turnBackAttackerTemplate, {70.0f, 0.0f, 70.0f}},
    {bomberTemplate, {40.0f, 10.0f, -30.0f}},
    {helicopterTemplate, {110.0f, -15.0f, 40.0f}},
    {boatTemplate, {100.0f, 0.0f, -40.0f}},
    {towerTemplate, {0.0f, 0.0f, 0.0f}},
};

std::shared_ptr<Level> levelOf(Level::LevelType type, std::initializer_list<DestroyAmount> required = {}) {
    auto level = std::make_shared<Level>();
    level->levelType = type;
    if (required.size() > 0) level->requiredKills = std::vector<DestroyAmount>(required);
    return level;
}

DestroyAmount amountOf(eng::Template kind, std::int32_t amount) { return DestroyAmount{EnemyRef(std::move(kind)), amount}; }

}  // namespace

eng::Template testLayoutTemplate() {
    static const eng::Template layout("TestLayout", [] {
        eng::GameObject* root = eng::GameObject::create("TestLayout");
        root->addComponent<LevelManager>();
        for (const PlacedEnemy& placed : kLayout) {
            if (eng::GameObject* enemy = placed.kind().instantiate(&root->transform())) {
                enemy->transform().setLocalPosition(placed.offset);
            }
        }
        return root;
    });
    return layout;
}

std::shared_ptr<Level> testLevel(std::string_view mission) {
    using Type = Level::LevelType;
    if (mission == "EliminateAllTargets") {
        auto level = levelOf(Type::EliminateAllTargets);
        level->level = testLayoutTemplate();
        return level;
    }
    // A bomber and a helicopter to shoot down as they cross; the fighters in between do not count.
    if (mission == "DestroyAmountOf") return levelOf(Type::DestroyAmountOf, {amountOf(bomberTemplate(), 1), amountOf(helicopterTemplate(), 1)});
    // Waves of fighters and bombers, and the airship boss beside the first.
    if (mission == "Survive") {
        return levelOf(Type::Survive, {amountOf(attackerTemplate(), 4), amountOf(bomberTemplate(), 2), amountOf(airShipTemplate(), 1)});
    }
    if (mission == "BonusAirdrop") return levelOf(Type::BonusAirdrop);
    return nullptr;
}

}  // namespace content
