/*
 * Plays out the end of a level and, after a defeat, can put the level back into play. Victory and
 * GameOver are routines that announce the result, move the camera and ship, wait, and then publish
 * LevelOver so the end screen can follow. They work on the state of the shared GameManager, and
 * RestoreSecondChance undoes what GameOver changed there. SlowGameTime and ResumeGameTime share
 * slowdownScale, through which the slowdown knows whether it still controls the game's speed.
 */
#include "game/flow/LevelOutcome.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/flow/LevelEvents.h"
#include "game/flow/LevelScreens.h"
#include "game/flow/LoadManager.h"
#include "game/progress/MapManager.h"
#include "game/progress/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tweens.h"

namespace {


// Takes a pointer to a member so that a caller can name a clip before it is known whether a
// SoundManager exists; the clip is read only after that check.
void playOnCamera(const eng::AudioClip SoundManager::*clip) {
    SoundManager* sound = SoundManager::instance.get();
    if (!sound || !sound->cameraSource) return;
    sound->cameraSource->playOneShot(sound->*clip);
}

// Puts the main camera under `point` and eases it onto the point's placement.
eng::Transform* moveCameraUnder(eng::GameObject& point, float seconds) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return nullptr;
    eng::Transform& rig = camera->transform();
    // As a child of the point, the camera reaches it when its local position is zero, and it
    // follows the point if that moves. Only the position is eased here; the rotation is left to
    // the callers, which get null when there is no main camera.
    rig.setParent(&point.transform(), true);
    eng::Tweens::localMove(rig, glm::vec3(0.0f), seconds);
    return &rig;
}

}  // namespace

LevelOutcome::LevelOutcome(GameManager& game) : manager(&game) {}

void LevelOutcome::killConfirmed() {
    LevelScreens* ui = LevelScreens::current.get();
    if (!ui) return;
    killMarkers.Pop(ui->killMarkerTemplate(), 1.0f, 0.5f, 0.2f, 0.3f);
}

// Only raises the flag; RestoreSecondChance does the work and clears it.
void LevelOutcome::SecondChance() {
    if (manager) manager->isSecondChange = true;
}

void LevelOutcome::ResumeGameTime() {
    // The tween is stopped before the scale is set, so no later step of it can write over the
    // normal speed. The value -1 marks that no slowdown is in control.
    slowdown.kill();
    slowdownScale = -1.0f;
    eng::Time::setTimeScale(1.0f);
}

// The level goes on where it was lost: a fresh ship, the same tally, every enemy to come again.
void LevelOutcome::RestoreSecondChance() {
    if (!manager) return;
    GameManager& game = *manager;
    if (game.shipObject) game.shipObject->transform().setLocalEulerAngles(game.shipDefaulRot);
    game.isSecondChange = false;
    game.planes = {};
    game.gameOver = false;
    LevelEvents<SecondChanceTaken>::publish({});
    game.shipHealth = 100.0f;
    // The health steps start again from the top, so the resumed play reports its losses too.
    game.lastShipHealth = 90;
    // GameOver left a wreck in the scene and switched the ship off; both are reversed here.
    if (game.destroyedShip) eng::destroy(game.destroyedShip.get());
    if (game.shipObject) game.shipObject->setActive(true);
    if (eng::Camera* camera = eng::Camera::main()) {
        eng::Transform& rig = camera->transform();
        // The parent is set first because the saved position and rotation are local and mean
        // something only under the default parent. Without one the camera goes to the top of the
        // scene.
        rig.setParent(game.cameraDefaultParent ? &game.cameraDefaultParent->transform() : nullptr, true);
        rig.setLocalPosition(game.cameraDefaultPos);
        rig.setLocalEulerAngles(game.cameraDefaultRot);
    }
    ResumeGameTime();
}


eng::Routine LevelOutcome::Victory() {
    if (!manager) co_return;
    GameManager& game = *manager;
    playOnCamera(&SoundManager::Victory);
    if (!LoadManager::instance) co_return;
    LoadManager& progress = *LoadManager::instance;
    // Taken before the counter goes up, so LevelWon names the level just won. Winning with
    // levelCount 4 publishes 4, and the sail below then looks for the point of level 5.
    const std::int32_t level = progress.levelCount;
    LevelEvents<LevelWon>::publish({level});
    progress.levelCount += 1;
    progress.keyPassedLevel += 1;
    if (game.currentLevel) game.currentLevel->completed = true;
    // Saved after both counters and the completed mark are set, and before the camera and the sail
    // begin, so the save does not depend on the animation running to its end.
    progress.SaveGame();

    if (game.ingameWater) {
        game.ingameWater->setActive(false);
        if (MapManager* map = MapManager::instance.get()) {
            for (const eng::Ref<MapPath>& path : map->mapPaths) {
                if (!path) continue;
                // The two waters take opposite values, so a path that has both shows exactly one
                // of them.
                if (path->newWater) path->newWater->setActive(progress.newWater);
                if (path->mainWater) path->mainWater->setActive(!progress.newWater);
            }
        }
    }

    if (!progress.progressionMapEnabled) {
        if (MapManager::instance) MapManager::instance->ShowMap(false);
        if (game.oldVictoryCamera) {
            // Detached so that the camera point stays where it is and does not travel with a
            // parent that sails away.
            game.oldVictoryCamera->transform().setParent(nullptr, true);
            if (eng::Transform* rig = moveCameraUnder(*game.oldVictoryCamera, 1.0f)) {
                eng::Tweens::rotate(*rig, game.oldVictoryCamera->transform().rotation(), 1.0f);
            }
        }
        // The move lasts 10 seconds but the wait is only 3, so the ship is still under way when
        // LevelOver is published.
        eng::Tweens::moveX(transform(), transform().position().x - tuning.sailAwayDistance, 10.0f);
        co_await eng::waitSeconds(3.0);
    } else {
        if (MapManager::instance) MapManager::instance->ShowMap(true);
        if (game.victoryCameraPoint) {
            if (eng::Transform* rig = moveCameraUnder(*game.victoryCameraPoint, 1.0f)) {
                eng::Tweens::rotate(*rig, game.victoryCameraPoint->transform().rotation(), 1.0f);
            }
        }
        SailToNextLevel();
        // Long enough for the 3-second sail and the half-second punch of the marker on arrival.
        co_await eng::waitSeconds(4.0);
    }

    LevelEvents<LevelOver>::publish({true});
    co_await eng::nextFrame();
}

// Relies on Victory having checked LoadManager and raised levelCount, so the count already names
// the next level. The route follows the map's path points from the one nearest the ship and ends
// at the next level's point.
void LevelOutcome::SailToNextLevel() {
    MapManager* map = MapManager::instance.get();
    if (!map) return;
    eng::Ref<MapLevelPoint> next = map->GetLevelPoint(LoadManager::instance->levelCount);
    // Done before the check for a next point, so the ship is turned even when it stays.
    transform().setRotation(eng::Rotation::lookRotation({1.0f, 0.0f, 0.0f}));
    if (!next) {
        eng::Log::info("game: no map point for level " + std::to_string(LoadManager::instance->levelCount) +
                       ", the ship stays");
        return;
    }

    std::vector<glm::vec3> points;
    for (const eng::Ref<MapPath>& path : map->mapPaths) {
        // Joins the paths end to end in the order of mapPaths; the route is a stretch of this one
        // list, so that order matters.
        if (path) points.insert(points.end(), path->worldPointPath.begin(), path->worldPointPath.end());
    }
    const glm::vec3 ship = transform().position();
    const glm::vec3 target = next->transform().position();
    auto nearest = [&points](const glm::vec3& to) {
        size_t best = points.size();
        float bestDistance = std::numeric_limits<float>::max();
        for (size_t i = 0; i < points.size(); ++i) {
            const float d = glm::distance(points[i], to);
            // A strict comparison, so of two points equally near the earlier one wins. For an
            // empty list the result is the size, which is no valid index; the caller checks for
            // that first.
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    };
    std::vector<glm::vec3> route;
    float height = ship.y;
    if (!points.empty()) {
        const size_t start = nearest(ship);
        const glm::vec3 end = points[nearest(target)];
        size_t stop = start;
        while (stop < points.size() && points[stop] != end) ++stop;
        // The stop index is excluded. With the ship nearest point 3 and the target nearest point
        // 6, the route takes points 3, 4 and 5, and the target itself is added below in place of
        // point 6.
        route.assign(points.begin() + static_cast<std::ptrdiff_t>(start), points.begin() + static_cast<std::ptrdiff_t>(stop));
        // Start and end on one point leave nothing to follow: the ship then goes straight on at its height.
        if (!route.empty()) height = route.back().y;
    }
    // Takes only x and z from the target and keeps the height of the route, so the ship does not
    // climb or sink to the height of the marker.
    route.push_back({target.x, height, target.z});
    eng::Log::info("game: the victory route has " + std::to_string(route.size()) + " points");

    eng::Tweens::path(transform(), route, 3.0f, eng::PathType::Linear, 10)
        .setEase(eng::Ease::Linear)
        .setLookAhead(1.0f)
        .onComplete([next] {
            // The callback runs when the sail ends, and the point may be gone by then.
            if (!next) return;
            if (eng::AudioSource* source = next->gameObject().getComponentInChildren<eng::AudioSource>()) source->play();
            eng::Transform& marker = next->transform();
            eng::Tweens::punchScale(marker, marker.localScale() + marker.localScale() * 0.1f, 0.5f, 2, 1.0f);
        });
}

eng::Routine LevelOutcome::GameOver() {
    if (!manager) co_return;
    GameManager& game = *manager;
    playOnCamera(&SoundManager::GameOverSound);
    // The level is needed only for the event, so without a LoadManager the defeat still plays and
    // reports level 0.
    const std::int32_t level = LoadManager::instance ? LoadManager::instance->levelCount : 0;
    LevelEvents<LevelLost>::publish({level});
    if (game.gameoverCameraPoint) {
        if (eng::Transform* rig = moveCameraUnder(*game.gameoverCameraPoint, 0.5f)) {
            // Unlike in Victory the camera turns at once; only its position is eased.
            rig->setRotation(game.gameoverCameraPoint->transform().rotation());
        }
    }

    // Read before the ship is switched off; it is the centre of the blast that scatters the wreck.
    const glm::vec3 shipPosition = game.shipObject ? game.shipObject->transform().position() : transform().position();
    // The wreck appears where its original lies under the ship, then stays behind on its own.
    if (eng::GameObject* wreck = game.destroyedShipOriginal ? game.destroyedShipOriginal.instantiate(&transform()) : nullptr) {
        wreck->transform().setParent(nullptr, true);
        // Kept in GameManager so that RestoreSecondChance can find this wreck and destroy it.
        game.destroyedShip = wreck;
    }
    if (game.shipObject) game.shipObject->setActive(false);
    if (game.destroyedShip) game.destroyedShip->setActive(true);

    SlowGameTime();

    if (game.destroyedShip) {
        // Only direct children with a rigid body are pushed; deeper pieces are not visited. The
        // wreck is already active at this point.
        for (eng::Transform* piece : game.destroyedShip->transform().children()) {
            if (auto* body = piece->gameObject().getComponent<eng::RigidBody>()) {
                body->addExplosionForce(tuning.wreckForce, shipPosition, tuning.wreckRadius, tuning.wreckUplift);
            }
        }
    }

    co_await eng::waitSeconds(1.0);
    LevelEvents<LevelOver>::publish({false});
    co_await eng::nextFrame();
}

// The slowdown yields to anyone who sets the scale after it began (the screens, a second chance, the
// next level): it writes only while the scale is still the one it wrote last.
void LevelOutcome::SlowGameTime() {
    // Stops an earlier slowdown first, so two tweens never write the scale in turn. Starting from
    // the current scale lets the first step pass the check below.
    slowdown.kill();
    slowdownScale = eng::Time::timeScale();
    slowdown = eng::Tweens::to(
        &gameObject(), [] { return eng::Time::timeScale(); },
        [this](float scale) {
            // If the slowdown last wrote 0.8 and a screen then sets 0, the next step sees the
            // difference, stores -1 and leaves the 0 alone. From then on every step returns here,
            // even if the scale comes back to 0.8.
            if (slowdownScale < 0.0f || eng::Time::timeScale() != slowdownScale) {
                slowdownScale = -1.0f;
                return;
            }
            eng::Time::setTimeScale(scale);
            // Reads the scale back instead of keeping the value passed in, so the exact comparison
            // on the next step still holds if the clock stored a different value.
            slowdownScale = eng::Time::timeScale();
        },
        tuning.slowedTimeScale, 1.0f);
}
