// content/GameTuning: the numbers the scene editor would set on the game's components.
// Owns every tuning value of the start-up and the level scene: scene names, the ship's rig, the map.
// Read by the scene builders when they build; game code reads the values from its fields.
// The gameplay rules themselves are the game's; only how this scene is dressed is here.
#pragma once

#include <glm/glm.hpp>

#include "game/flow/Aiming.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelOutcome.h"
#include "game/flow/MissionDirector.h"
#include "game/progress/MapManager.h"

namespace content::tuning {

// Scenes, by the names the loader and the restart load them.
inline constexpr const char* kLoaderScene = "Loading";
inline constexpr const char* kGameScene = "Game";
// The loading bar: the load itself fills this much of it, the second before the game shows the rest.
inline constexpr float kLoadbarLoadShare = 0.35f;
inline constexpr float kLoadbarHoldSeconds = 1.0f;
// The game runs at 60 frames a second from its first scene on.
inline constexpr int kTargetFrameRate = 60;
inline constexpr const char* kToonScene = "GameToony";

// The player looks toward world -x, where the enemies come from: the ship's forward is turned there.
inline constexpr float kShipYawDegrees = 270.0f;

// Ship rig, in the ship's own space (+z ahead, +y up), metres.
inline constexpr glm::vec3 kTurretBase{0.0f, 2.6f, 5.0f};
inline constexpr glm::vec3 kTurretYawOffset{0.0f, 0.5f, 0.0f};
inline constexpr glm::vec3 kTurretPitchOffset{0.0f, 1.1f, 0.0f};
inline constexpr float kAimPointDistance = 100.0f;
inline constexpr float kCrosshairDistance = 60.0f;
inline constexpr glm::vec3 kBombingPoint{0.0f, 3.0f, 1.0f};
inline constexpr glm::vec3 kSpawnPoint{0.0f, 35.0f, 260.0f};
inline constexpr glm::vec3 kCameraPosition{0.0f, 7.0f, -6.5f};
inline constexpr glm::vec3 kCameraEuler{6.0f, 0.0f, 0.0f};
inline constexpr float kCameraFieldOfView = 60.0f;
inline constexpr float kCameraFarClip = 1500.0f;
inline constexpr glm::vec3 kGameoverCameraPoint{16.0f, 14.0f, -22.0f};
inline constexpr glm::vec3 kGameoverCameraEuler{24.0f, -36.0f, 0.0f};
// The victory camera follows the ship without turning with it: offsets along the world axes.
inline constexpr glm::vec3 kVictoryCameraPoint{70.0f, 75.0f, 0.0f};
inline constexpr glm::vec3 kVictoryCameraEuler{45.0f, 270.0f, 0.0f};
// Without the map the ship steams ahead 30 units before the victory card opens: the camera waits well
// ahead of it and looks back along the map's sea, so the ship comes towards it and stays in frame.
inline constexpr glm::vec3 kOldVictoryCamera{8.0f, 40.0f, 95.0f};
inline constexpr glm::vec3 kOldVictoryCameraEuler{31.0f, 187.0f, 0.0f};
inline constexpr glm::vec3 kLeftWheel{-1.3f, 1.0f, -0.6f};
inline constexpr glm::vec3 kRightWheel{1.3f, 1.0f, -0.6f};
// The helm, in the hull model's space (the deck is 3.2 above the keel): the steering stand on the
// foredeck to the right, where the gun's view shows it; the tiller and the propeller at the stern,
// where the victory's view from behind shows them.
inline constexpr glm::vec3 kHelmStand{1.5f, 3.2f, 1.8f};
inline constexpr glm::vec3 kTillerPost{0.0f, 3.2f, -11.6f};
inline constexpr glm::vec3 kPropellerHub{0.0f, 1.4f, -13.4f};
// The wake starts at the stern, just above the sea (a third of the hull's height above the keel, less
// the sea's 0.2 below the waterline), and widens as it trails away.
inline constexpr glm::vec3 kWakeStart{0.0f, 0.9f, -13.2f};
inline constexpr float kWakeLength = 18.0f;

// Aiming, in degrees about the turret's rest direction: x turns (right is positive), y tilts (up is
// negative: the drag upward lowers the pivot's z). The turn reaches every bearing enemies come from,
// stand at or hover on: up to 77 degrees to the right and 92 to the left of ahead.
inline constexpr glm::vec2 kLimitMin{-95.0f, -40.0f};
inline constexpr glm::vec2 kLimitMax{95.0f, 8.0f};
// The turret closes this share of its turn toward the aim per second of play (a tenth of it a frame).
inline constexpr float kTurretFollow = 6.0f;
inline constexpr float kPlaneDistances = 100.0f;
inline constexpr float kShotRange = 300.0f;

// The sea around the level and the map, metres.
inline constexpr float kSeaSize = 2400.0f;
inline constexpr float kSeaLevel = -0.2f;

// Progress map: one segment carries this many markers; the segment's ground spaces the segments.
inline constexpr float kMissionPerDistance = 20.0f;
inline constexpr float kSegmentGroundWidth = 375.0f;
inline constexpr float kSegmentGroundDepth = 220.0f;
inline constexpr float kRouteWidth = 2.2f;
inline constexpr float kRouteLift = 1.0f;  // the route line's object above the segment's origin
inline constexpr float kMapWaterHeight = 3.8f;
inline constexpr float kRouteVertexSpacing = 4.0f;
inline constexpr MapManagerTuning kMapRow{.routeHeight = 4.0f, .markerLift = 3.0f, .segmentOverlap = 15.0f};

// A gun skin's picture is this many pixels square.
inline constexpr int kSkinTextureSize = 64;

// GameManager's three parts: the aiming control, the mission director and the level's outcome.
inline constexpr AimingTuning kAimingRow{
    .rigFollow = 0.2f,
    .startDegrees = 5.0f,
    .gunSway = -0.25f,
    .gunSettle = 4.0f,
    .wheelTurn = 2.0f,
};
inline constexpr MissionDirectorTuning kMissionRow{.streamSize = 10, .keyDropDistance = 150.0f, .keyDropHeight = 150.0f, .keyDropEdge = 10.0f};
inline constexpr LevelOutcomeTuning kOutcomeRow{
    .slowedTimeScale = 0.4f,
    .wreckForce = 1200.0f,
    .wreckRadius = 5.0f,
    .wreckUplift = 1.0f,
    .sailAwayDistance = 100.0f,
};

// A GameManager with its parts and their rows, on `holder`.
inline GameManager* addGameManager(eng::GameObject& holder) { return GameManager::AddTo(holder, kAimingRow, kMissionRow, kOutcomeRow); }

}  // namespace content::tuning
