// game/flow/GameManager: the controller of one level: its set-up, its start and its shared state.
// Owns the per-level state every other module reads and writes (live enemies, kill tally, flags, coins,
// the ship's health) and the scene references of the ship, turret, crosshair and camera rig.
// Created with the game scene and gone with it; the level is set up once per load, started on the
// first drag. The mission routines, aiming, kills and the end of a level fill in the battle.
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
#include "platform/render/Ray.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

class EnemyPlane;
class HitPart;
class LoadManager;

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

    // Sets up the chosen level (or the bonus level that replaces it). Once per load of the scene.
    void InitializeLevel(std::shared_ptr<Level> sellectedLevel);
    // Starts the level: the first real drag, or the start button in tap-to-play.
    void StartGame();
    // Apply LoadManager's selection to the gun's texture, the gun model and the sky.
    void SetSkin();
    void SetGun();
    void SetTheme();

    // The mission routines: the set-up starts the one of its mission kind, StartGame the other two.
    eng::Routine DestroyAmountOf();
    eng::Routine Survive();
    eng::Routine LevelCycle();
    eng::Routine KeySpawn();

protected:
    void awake() override;  // single instance; rendering resolution
    void start() override;  // rest placements, crosshair scale, selection
    void update() override;  // every frame: the aiming control

private:
    // A stored selection outside its array (an old or hand-edited save) falls back to 0.
    static std::int32_t selectionWithin(std::int32_t& selection, size_t count, const char* what);

    // The battle: aiming, missions, level end ------------------------------------------------------
public:
    // Every frame, from update: victory camera rig, turret, aim limits, the defeat, the drag and targeting.
    void AimingUpdate();
    // A player's bullet struck a part: the hit marker pops where the crosshair is seen.
    void hit();
    // A player's kill: the kill marker pops.
    void killConfirmed();
    // The two ends of a level: LevelCycle starts the victory, the aiming control the defeat.
    eng::Routine Victory();
    eng::Routine GameOver();
    // The second-chance video was watched; a running Survive mission restores the level.
    void SecondChance();
    // Normal speed again, and the defeat's slowdown stops for good.
    void ResumeGameTime();

    // The tally entry of this enemy's kind (the first of that kind), or none.
    const DestroyAmount* TallyOf(const EnemyRef& kind) const;
    std::int32_t KillsOf(const EnemyRef& kind) const;
    bool MissionGoalHolds() const;

private:
    void FollowShipWithVictoryRig();
    void ClampAim();
    void Drag(const glm::vec2& pointer);
    void SwayGun(const glm::vec2& delta);
    bool CrosshairRay(eng::Ray& ray) const;
    eng::Ref<HitPart> PartUnderCrosshair() const;
    bool Targeting();

    glm::vec3 BombingPosition() const;
    eng::Ref<EnemyPlane> CreateEnemy(const eng::Template& source, const glm::vec3& position);
    void BringInBoss();
    bool NeedsWave(const DestroyAmount& required) const;
    void RestoreSecondChance();
    eng::GameObject* DropKey(const LoadManager& progress);

    eng::GameObject* PopMarker(const eng::Template& marker, std::vector<eng::Ref<eng::GameObject>>& made, float grow,
                               float growSeconds, float shrinkDelay, float shrinkSeconds);
    void SailToNextLevel();
    void SlowGameTime();

    eng::Tween slowdown;            // the defeat's slowdown of game time
    float slowdownScale = -1.0f;    // the scale it wrote last; below 0 once it has given way
    eng::Ref<EnemyPlane> pendingBoss;  // the boss last brought in, until it joins planes
    std::vector<eng::Ref<eng::GameObject>> hitMarkers;   // every hit marker made, shown or gone
    std::vector<eng::Ref<eng::GameObject>> killMarkers;
    // ------------------------------------------------------------ end of the battle
};
