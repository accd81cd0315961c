#include "game/flow/MissionDirector.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/enemies/EnemyKind.h"
#include "game/enemies/EnemyPlane.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelOutcome.h"
#include "game/flow/LoadManager.h"
#include "game/pickups/BonusAirdrop.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Rotation.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

glm::vec3 bearing(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

bool isBossEntry(const DestroyAmount& entry) {
    const EnemyPlane* plane = EnemyKind::of(entry.targetPlane);
    return plane && plane->isBoss;
}

}  // namespace

MissionDirector::MissionDirector(GameManager& game) : manager(&game) {}

eng::Ref<EnemyPlane> MissionDirector::CreateEnemy(const eng::Template& source, const glm::vec3& position) {
    eng::GameObject* copy = source.instantiate(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!copy) return {};
    EnemyPlane* plane = copy->getComponentInChildren<EnemyPlane>(true);
    if (!plane) eng::Log::error("game: the template " + source.name() + " holds no enemy");
    return eng::Ref<EnemyPlane>(plane);
}

eng::Routine MissionDirector::DestroyAmountOf() {
    if (!manager) co_return;
    GameManager& game = *manager;
    if (game.planePrefabs.empty()) {
        eng::Log::error("game: a destroy-amount level needs a filler enemy in planePrefabs");
        co_return;
    }
    // The filler kind comes first and may or may not be one the level asks for.
    std::vector<eng::Template> pool{game.planePrefabs.front()};
    if (game.currentLevel && game.currentLevel->requiredKills) {
        for (const DestroyAmount& required : *game.currentLevel->requiredKills) pool.push_back(required.targetPlane.source);
    }
    int spawned = 0;
    for (;;) {
        if (game.planes.size() >= tuning.streamSize) {
            co_await eng::nextFrame();
            continue;
        }
        eng::Random& random = eng::Random::global();
        const glm::vec3 direction = bearing(static_cast<float>(random.range(95, 260)));
        const glm::vec3 centre = game.BombingPosition();
        // Each one starts further out than the last, so a stream never bunches up on the way in.
        const glm::vec3 spawn = centre + direction * (static_cast<float>(spawned) * 50.0f + 50.0f);
        ++spawned;
        const float height = static_cast<float>(random.range(20, 50));
        const glm::vec3 entry = centre + direction * 50.0f;
        const eng::Template& source = pool[static_cast<size_t>(random.range(0, static_cast<int>(pool.size())))];
        if (eng::Ref<EnemyPlane> plane = CreateEnemy(source, {spawn.x, height, spawn.z})) {
            plane->entryPoint = {entry.x, height, entry.z};
            plane->isPassThrought = true;
            plane->Init();
        }
        co_await eng::waitSeconds(1.0);
        co_await eng::nextFrame();
    }
}

void MissionDirector::BringInBoss() {
    if (!manager) return;
    GameManager& game = *manager;
    // A lost level makes no boss: it would only shrink away again, and a second chance brings one.
    if (game.gameOver || !game.currentLevel || !game.currentLevel->requiredKills) return;
    for (const eng::Ref<EnemyPlane>& plane : game.planes) {
        if (plane && plane->isBoss) return;
    }
    // A boss just made joins planes before its first frame; until then it is on its way all the same.
    if (pendingBoss && !pendingBoss->isDead && !pendingBoss->isRegistered()) return;
    const DestroyAmount* bossTally = nullptr;
    for (const DestroyAmount& entry : game.killed) {
        if (isBossEntry(entry)) {
            bossTally = &entry;
            break;
        }
    }
    for (const DestroyAmount& required : *game.currentLevel->requiredKills) {
        if (!isBossEntry(required)) continue;
        if (bossTally && bossTally->amount >= required.amount) return;
        if (eng::Ref<EnemyPlane> boss = CreateEnemy(required.targetPlane.source, game.SpawnPoint ? game.SpawnPoint->transform().position() : glm::vec3(0.0f))) {
            pendingBoss = boss;
            boss->Init();
        }
        return;
    }
}

bool MissionDirector::NeedsWave(const DestroyAmount& required) const {
    if (!manager) return false;
    const GameManager& game = *manager;
    if (isBossEntry(required)) return false;
    const std::int32_t missing = required.amount - game.KillsOf(required.targetPlane);
    std::int32_t coming = 0;
    for (const eng::Ref<EnemyPlane>& plane : game.planes) {
        if (plane && !plane->completed && EnemyKind::same(required.targetPlane, *plane)) ++coming;
    }
    return coming < missing;
}

eng::Routine MissionDirector::Survive() {
    if (!manager) co_return;
    GameManager& game = *manager;
    if (!game.currentLevel || !game.currentLevel->requiredKills) co_return;
    game.currentLevel->planeDistances = game.planeDistances;
    const std::vector<DestroyAmount>& required = *game.currentLevel->requiredKills;
    auto anyNeedsWave = [this, &required] {
        return std::any_of(required.begin(), required.end(), [this](const DestroyAmount& c) { return NeedsWave(c); });
    };
    for (;;) {
        BringInBoss();
        std::vector<eng::Ref<EnemyPlane>> wave;
        // A boss that leaves or falls while the regular kinds are satisfied is brought in again here,
        // or a boss tally still short could never be met. The ship may go down during this wait too
        // (only the boss left, or the goal about to be met): the second chance is taken up below.
        co_await eng::waitUntil([this, &game, &anyNeedsWave] {
            if (game.gameOver || anyNeedsWave()) return true;
            BringInBoss();
            return false;
        });

        eng::Ref<EnemyPlane> last;
        for (const DestroyAmount& entry : required) {
            if (game.gameOver || !NeedsWave(entry)) continue;
            const std::int32_t count = entry.amount - game.KillsOf(entry.targetPlane);
            for (std::int32_t i = 0; i < count; ++i) {
                const float margin = last ? last->margin : 0.0f;
                float degrees = static_cast<float>(eng::Random::global().range(105, 250));
                // Keep a wave from stacking up on one bearing.
                if (last && last->spawnDegree - 20.0f < degrees) degrees += 20.0f;
                const glm::vec3 direction = bearing(degrees);
                const glm::vec3 centre = game.BombingPosition();
                const float spacing = game.currentLevel->planeDistances;
                const glm::vec3 spawn = centre + direction * ((margin + spacing) * static_cast<float>(i) + 200.0f);
                const float height = static_cast<float>(eng::Random::global().range(20, 50));
                const glm::vec3 entryPoint = centre + direction * (spacing + spacing * 0.25f);
                eng::Ref<EnemyPlane> plane = CreateEnemy(entry.targetPlane.source, {spawn.x, height, spawn.z});
                if (!plane) continue;
                plane->entryPoint = {entryPoint.x, height, entryPoint.z};
                plane->spawnDegree = degrees;
                plane->nextPlane = last;
                plane->Init();
                wave.push_back(plane);
                last = plane;
            }
        }

        if (!wave.empty()) {
            co_await eng::waitUntil([&game, &last] { return !last || last->isDead || last->completed || game.gameOver; });
        }
        if (game.gameOver) {
            co_await eng::waitUntil([&game] { return game.isSecondChange; });
            if (LevelOutcome* outcome = gameObject().getComponent<LevelOutcome>()) outcome->RestoreSecondChance();
        }
    }
}

bool MissionDirector::MissionGoalHolds() const {
    if (!manager) return false;
    const GameManager& game = *manager;
    switch (game.currentLevel ? game.currentLevel->levelType : Level::LevelType::EliminateAllTargets) {
        case Level::LevelType::EliminateAllTargets:
            return game.planes.empty();
        case Level::LevelType::DestroyAmountOf:
        case Level::LevelType::Survive: {
            if (!game.currentLevel->requiredKills) return true;
            // Each listed kind's tally entry is the one seeded from its list entry: same template.
            // Kills of kinds the level does not list have entries of their own and never match.
            for (const DestroyAmount& entry : game.killed) {
                for (const DestroyAmount& required : *game.currentLevel->requiredKills) {
                    if (required.targetPlane == entry.targetPlane && entry.amount < required.amount) return false;
                }
            }
            return true;
        }
        case Level::LevelType::BonusAirdrop:
            return BonusAirdrop::instance && BonusAirdrop::instance->isEnd;
    }
    return false;
}

eng::Routine MissionDirector::LevelCycle() {
    if (!manager) co_return;
    GameManager& game = *manager;
    const bool survive = game.currentLevel && game.currentLevel->levelType == Level::LevelType::Survive;
    bool counted = false;
    for (;;) {
        co_await eng::waitUntil([this] { return MissionGoalHolds(); });
        // Counted once, however often a second chance brings the goal back.
        if (survive && !counted && LoadManager::instance) {
            LoadManager::instance->bonusCounter += 1;
            LoadManager::instance->isUsedRewardedBonus = false;
            counted = true;
        }
        co_await eng::waitSeconds(1.0);
        if (game.finalConfetti) game.finalConfetti->play();
        game.shot = false;
        if (!game.gameOver) {
            game.startRoutine(game.Victory());
            game.gameOver = true;
            co_return;
        }
        // A goal reached once the level is already lost opens nothing. A Survive level may yet be
        // taken up again by a second chance, and then its goal still stands and wins it.
        if (!survive) co_return;
        co_await eng::waitUntil([&game] { return !game.gameOver; });
    }
}

eng::Routine MissionDirector::KeySpawn() {
    LoadManager* progress = LoadManager::instance.get();
    if (!progress) co_return;
    if (progress->collectedKey >= progress->targetKeyAmount) {
        eng::Log::info("Enough key collected, no key spawn");
        co_return;
    }
    eng::Log::info(std::to_string(progress->keyPerLevel) + " level expected to unlock the chest room");

    const std::int32_t missing = progress->targetKeyAmount - progress->collectedKey;
    const std::int32_t levelsLeft = progress->keyPerLevel - progress->keyPassedLevel;
    std::int32_t keys = 1;
    if (progress->collectedKey == progress->targetKeyAmount - 1 && progress->keyPassedLevel != progress->keyPerLevel - 1 &&
        progress->keyPassedLevel < progress->targetKeyAmount) {
        // The last key waits for the last level of the cycle.
        keys = 0;
    } else if (levelsLeft < missing) {
        if (progress->keyPassedLevel == progress->keyPerLevel - 1) keys = std::clamp(missing, 0, progress->keyPassedLevel);
    } else {
        eng::Log::info((levelsLeft - 1) > missing ? "True" : "False");
    }
    keys = std::clamp(keys, 0, progress->targetKeyAmount);
    // A scene without falling keys (a test scene, a level editor's) simply drops none.
    if (!progress->keyDropPrefab) {
        eng::Log::info("game: no key template, no key spawn");
        co_return;
    }

    const std::int32_t collectedBefore = progress->collectedKey;
    std::vector<eng::Ref<eng::GameObject>> dropped;
    co_await eng::waitSeconds(1.0);
    for (;;) {
        progress = LoadManager::instance.get();
        if (!progress) co_return;
        eng::Log::info(std::to_string(keys + collectedBefore - progress->collectedKey) + " amount of key will spawned");
        dropped.clear();
        for (std::int32_t i = 0; LoadManager::instance && i < keys + collectedBefore - LoadManager::instance->collectedKey; ++i) {
            if (eng::GameObject* key = DropKey(*LoadManager::instance)) dropped.emplace_back(key);
            co_await eng::waitSeconds(0.5);
        }
        co_await eng::waitUntil([&dropped] {
            return std::none_of(dropped.begin(), dropped.end(), [](const eng::Ref<eng::GameObject>& key) { return static_cast<bool>(key); });
        });
        progress = LoadManager::instance.get();
        // More keys than were dropped can only come from elsewhere; either way this level's are in.
        if (!progress || progress->collectedKey - collectedBefore >= keys) co_return;
    }
}

eng::GameObject* MissionDirector::DropKey(const LoadManager& progress) {
    if (!manager) return nullptr;
    const GameManager& game = *manager;
    if (!game.verticalRotator) return nullptr;
    const eng::Transform& aim = game.verticalRotator->transform();
    const float offset = static_cast<float>(eng::Random::global().range(-progress.keyDropAngle, progress.keyDropAngle));
    const glm::vec3 euler = eng::Rotation::toEuler(aim.rotation());
    const float lowest = euler.y + game.limitMin.x + tuning.keyDropEdge;
    const float highest = euler.y + game.limitMax.x - tuning.keyDropEdge;
    const float turned = std::max(lowest, std::min(euler.y + offset, highest));
    const glm::quat rotation = eng::Rotation::fromEuler({euler.x, turned, euler.z});
    glm::vec3 point = aim.position() + rotation * glm::vec3(0.0f, 0.0f, 1.0f) * tuning.keyDropDistance;
    point.y = tuning.keyDropHeight;
    return progress.keyDropPrefab.instantiate(point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
