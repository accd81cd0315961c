// game/flow/GameManager: the controller of one level: its set-up, its start and its shared state.
// Owns the per-level state every other module reads and writes (live enemies, kill tally, flags, coins,
// the ship's health) and the scene references of the ship, turret, crosshair and camera rig.
// Created with the game scene and gone with it; the level is set up once per load, started on the
// first drag. Three parts on its object fill in the battle: Aiming, MissionDirector and LevelOutcome.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/flow/DestroyAmount.h"
#include "game/flow/Level.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

class Aiming;
class EnemyPlane;
class HitPart;
class LevelOutcome;
class MissionDirector;
struct AimingTuning;
struct LevelOutcomeTuning;
struct MissionDirectorTuning;

class GameManager : public eng::Component {
public:
    // Scene transforms are held through their objects: a Ref empties when the object goes.
    using TransformRef = eng::Ref<eng::GameObject>;

    // One barrel of the player's gun; the Gun on each model holds its list.
    struct Guns {
        TransformRef gunFront;                 // the part of the barrel that recoils
        glm::vec3 gunFrontDefault{0.0f};       // its rest local position, taken before the first frame
        eng::Ref<eng::GameObject> muzzle;      // bullets leave from here; the flash moves here
    };

    eng::Ref<eng::Camera> uiCam;
    TransformRef horizontalRotator;
    TransformRef verticalRotator;
    TransformRef targetRotator;
    TransformRef verticalWheel;
    TransformRef HorizontalWheel;
    TransformRef targetPoint;
    TransformRef keyFlightPoint;
    std::vector<eng::Ref<EnemyPlane>> planes;
    glm::vec2 limitMin{0.0f};
    glm::vec2 limitMax{0.0f};
    eng::Ref<eng::GameObject> ingameWater;
    eng::Template fallOffParticle;
    eng::Template bulletPrefab;
    eng::Ref<eng::GameObject> shipObject;
    eng::Ref<eng::GameObject> bombingPoint;
    float shipHealth = 100.0f;
    float smooth = 0.1f;
    float mouseSensivity = 80.0f;
    float shotRange = 300.0f;
    glm::vec3 shipDefaulRot{0.0f};
    bool gameOver = false;
    TransformRef destroyedShip;
    eng::Ref<eng::ParticleSystem> finalConfetti;
    TransformRef gameoverCameraPoint;
    TransformRef victoryCameraPoint;
    TransformRef oldVictoryCamera;
    bool gameStarted = false;
    std::int32_t levelMoney = 0;
    std::shared_ptr<Level> currentLevel;
    TransformRef SpawnPoint;
    std::vector<std::shared_ptr<eng::Image>> txtSkins;
    std::shared_ptr<eng::Material> mtrGun;
    std::vector<eng::Ref<eng::GameObject>> goGuns;
    std::vector<std::shared_ptr<eng::Material>> themes;
    eng::Template bonusAirdropLevel;
    std::int32_t lastShipHealth = 90;
    eng::Ref<HitPart> targetedPart;
    std::vector<eng::Template> planePrefabs;
    std::vector<DestroyAmount> killed;
    bool isSecondChange = false;
    float planeDistances = 100.0f;
    TransformRef cameraDefaultParent;
    glm::vec3 cameraDefaultPos{0.0f};
    glm::vec3 cameraDefaultRot{0.0f};
    eng::Template destroyedShipOriginal;  // the wreck, built where it lies under the ship
    glm::vec2 lastpos{0.0f};
    float firePerSecond = 2.0f;
    float crosshairRadius = 0.04f;
    TransformRef crosshairPosition;
    static inline eng::Ref<GameManager> instance;
    std::uint32_t enemyLayer = 0;
    bool shot = false;
    eng::Ref<eng::ParticleSystem> gunMuzzle;
    glm::quat startrot{1.0f, 0.0f, 0.0f, 0.0f};

    // A GameManager with its three parts, on `holder`: the aiming control, the mission director and the
    // level's outcome, each with its row. The parts come right after it, so the aiming runs in its place
    // in the frame.
    static GameManager* AddTo(eng::GameObject& holder, const AimingTuning& aiming, const MissionDirectorTuning& missions,
                              const LevelOutcomeTuning& outcome);

    // Sets up the chosen level (or the bonus level that replaces it). Once per load of the scene.
    void InitializeLevel(std::shared_ptr<Level> sellectedLevel);
    // Starts the level: the first real drag, or the start button in tap-to-play.
    void StartGame();
    // Apply LoadManager's selection to the gun's texture, the gun model and the sky.
    void SetSkin();
    void SetGun();
    void SetTheme();

    // The tally entry of this enemy's kind (the first of that kind), or none.
    const DestroyAmount* TallyOf(const EnemyRef& kind) const;
    std::int32_t KillsOf(const EnemyRef& kind) const;
    // Where the enemies aim and are placed around: the bombing point, or the origin without one.
    glm::vec3 BombingPosition() const;

    // The battle, done by the parts. The routines run on this component, so they stop with it.
    // The mission routines: the set-up starts the one of its mission kind, StartGame the other two.
    eng::Routine DestroyAmountOf();
    eng::Routine Survive();
    eng::Routine LevelCycle();
    eng::Routine KeySpawn();
    // A player's bullet struck a part: the hit marker pops where the crosshair is seen.
    void hit();
    // A player's kill: the kill marker pops.
    void killConfirmed();
    // The two ends of a level: LevelCycle starts the victory, the aiming control the defeat.
    eng::Routine Victory();
    eng::Routine GameOver();
    // The second-chance video was watched; a running Survive mission restores the level.
    void SecondChance();

protected:
    void awake() override;  // single instance; rendering resolution
    void start() override;  // rest placements, crosshair scale, selection

private:
    // A stored selection outside its array (an old or hand-edited save) falls back to 0.
    static std::int32_t selectionWithin(std::int32_t& selection, size_t count, const char* what);

    eng::Ref<Aiming> aiming;
    eng::Ref<MissionDirector> missions;
    eng::Ref<LevelOutcome> outcome;
};
