/*
 * Puts the game scene together from the other builders and wires their results into the managers.
 * The order matters: the wiring and services come first, the ship then yields the GameManager that
 * the later steps fill in, and the screens come near the end. The battle and pickup steps run last
 * because they connect that manager to the finished screens. The small builders here each make one
 * group of objects and keep no state of their own.
 */
#include "content/scenes/GameScene.h"

#include "content/GameTuning.h"
#include "content/ValueLimitsTuning.h"
#include "content/battle/BattleScene.h"
#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "content/kit/SoundTuning.h"
#include "content/levels/DefaultLevels.h"
#include "content/enemies/AttackerTemplate.h"
#include "content/levels/EnemyTable.h"
#include "content/levels/TestLevels.h"
#include "content/pickups/KeyDropTemplate.h"
#include "content/pickups/PickupsScene.h"
#include "content/scenes/Looks.h"
#include "content/services/ServiceHub.h"
#include "content/scenes/MapTemplates.h"
#include "content/scenes/SeaNavigation.h"
#include "content/scenes/ShipBuilder.h"
#include "content/ui/UiBuilder.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadManager.h"
#include "game/flow/TestManager.h"
#include "game/progress/MapManager.h"
#include "game/progress/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "wiring/LevelWiring.h"

namespace content {
namespace {

void buildProgressHolder() {
    eng::GameObject* holder = eng::GameObject::create("LoadManager");
    // Woken only once its tuning is set: it reads the remote settings within its limits as it wakes.
    holder->setActive(false);
    LoadManager* progress = holder->addComponent<LoadManager>();
    const EnemyTable& table = enemyTable();
    progress->enemyPlanes = table.planes;
    progress->enemyNames = table.names;
    progress->defaultLevel = defaultLevels();
    // The progress holder carries the key's template, so the pickups step at the end of the build
    // adds only the bonus level's.
    progress->keyDropPrefab = keyDropTemplate();
    progress->limits = tuning::valueLimits();
    holder->setActive(true);
}

void buildMap(bool toony) {
    eng::GameObject* map = eng::GameObject::create("MapManager");
    MapManager* manager = map->addComponent<MapManager>();
    manager->tuning = tuning::kMapRow;
    // Both templates take the same flag, so the markers and the map segments share one look.
    manager->mapPointPrefab = mapMarkerTemplate(toony);
    manager->mapPrefab = mapSegmentTemplate(toony);
    manager->missionPerDistance = tuning::kMissionPerDistance;
}

void buildCameras(GameManager& game) {
    // Follows the ship without turning with it, so the victory view keeps its bearing.
    eng::GameObject* follow = eng::GameObject::create("VictoryCameraRig");
    eng::GameObject* point = eng::GameObject::create("VictoryCameraPoint", &follow->transform());
    // Local to the rig, so the point keeps this offset as the rig moves.
    point->transform().setLocalPosition(tuning::kVictoryCameraPoint);
    point->transform().setLocalEulerAngles(tuning::kVictoryCameraEuler);
    game.victoryCameraPoint = point;

    eng::GameObject* ui = eng::GameObject::create("UICamera");
    eng::Camera* uiCamera = ui->addComponent<eng::Camera>();
    uiCamera->orthographic = true;
    uiCamera->depth = 1.0f;
    // Clearing depth alone keeps the picture already drawn, so the screens appear over the world
    // instead of replacing it.
    uiCamera->clearFlags = eng::ClearFlags::DepthOnly;
    uiCamera->cullingMask = eng::Layers::mask({"UI"});
    // Its position, size and clip planes are not set here: pickups::equipGameScene places it
    // through this field, so this has to be filled before that call.
    game.uiCam = uiCamera;
}

void buildSun() {
    eng::GameObject* sun = eng::GameObject::create("Sun");
    sun->transform().setEulerAngles({50.0f, 120.0f, 0.0f});
    eng::DirectionalLight* light = sun->addComponent<eng::DirectionalLight>();
    light->color = Palette::sunlight;
}

// The two sources the level's sounds play on, one for the gun and one for the jingles, and the music.
void buildSound() {
    eng::GameObject* holder = eng::GameObject::create("SoundManager");
    SoundManager* sound = holder->addComponent<SoundManager>();
    sound->gunSource = eng::GameObject::create("GunSource", &holder->transform())->addComponent<eng::AudioSource>();
    sound->cameraSource = eng::GameObject::create("CameraSource", &holder->transform())->addComponent<eng::AudioSource>();
    // May wait here if the loader's worker is still making the sounds.
    const SoundKit& kit = SoundKit::get();
    sound->gunSound = kit.gunShot;
    sound->explosion = kit.explosion;
    sound->startSound = kit.startJingle;
    sound->GameOverSound = kit.defeatSting;
    sound->Victory = kit.victoryJingle;
    sound->menuMusic = kit.menuMusic;
    sound->battleMusic = kit.battleMusic;
    sound->musicVolume = tuning::sound::kMusicVolume;
    sound->musicFadeSeconds = tuning::sound::kMusicFadeSeconds;
    sound->musicRestAfterEnd = tuning::sound::kMusicRestAfterEnd;
}

// The level chosen at every load while it lives: what a designer asked to try.
void buildTestManager(const std::string& mission) {
    std::shared_ptr<Level> level = testLevel(mission);
    // An unknown mission is logged and no TestManager is made, so the scene still builds.
    if (!level) {
        eng::Log::error("game: no test level for the mission '" + mission + "', the catalogue plays");
        return;
    }
    TestManager* trial = eng::GameObject::create("TestManager")->addComponent<TestManager>();
    trial->testLevel = std::move(level);
    // Switched on only after the level is in place.
    trial->testEnable = true;
}

}  // namespace

void buildGameScene(const GameSceneOptions& options) {
    const bool toony = options.toony;
    // Local to this build; the materials live on through the shared pointers held by the renderers
    // that use them.
    const Looks looks(toony);
    // Has to precede the progress holder, whose LoadManager reads the remote settings through the
    // wiring as it wakes. The loader scene installs it too, and this runs at every load, so
    // repeated calls must be harmless.
    LevelWiring::install();
    // The service hub first: the screens and the level's start ask it for ads.
    buildServiceHub();
    buildProgressHolder();
    buildSun();
    buildSound();
    if (!options.testLevel.empty()) buildTestManager(options.testLevel);
    // The manager returned here is used without a check from the next statement on, so buildShip
    // must always supply one.
    GameManager* game = buildShip(looks);
    // The fighter is the filler kind a destroy-amount mission mixes into its stream.
    game->planePrefabs = {attackerTemplate()};
    buildCameras(*game);
    buildSeaNavigation(*game);
    buildMap(toony);
    UIManager* screens = ui::buildUi();
    // Takes the screens as a pointer and is called even when there are none. The pickups step
    // needs a reference, so without screens it is skipped, and with it the bonus level's template
    // and the placing of the UI camera.
    battle::equipGameScene(*game, screens);
    if (screens) pickups::equipGameScene(*game, *screens);
}

}  // namespace content
