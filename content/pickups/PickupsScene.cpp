#include "content/pickups/PickupsScene.h"

#include "content/enemies/EnemyKit.h"
#include "content/pickups/BonusLevelTemplate.h"
#include "content/pickups/PickupTuning.h"
#include "game/flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "ui/UIManager.h"

namespace content::pickups {
namespace {

namespace T = tuning::pickups;

// The canvases lie in the plane z = 0, one unit per screen pixel: the UI camera looks at that plane
// from in front, orthographically over the whole screen, near enough that the sky's fog (from 120 on)
// leaves what it draws alone.
constexpr float kUiCameraDistance = 80.0f;

void placeUiCamera(eng::Camera& camera) {
    const float width = static_cast<float>(eng::Screen::width());
    const float height = static_cast<float>(eng::Screen::height());
    camera.transform().setPosition({width * 0.5f, height * 0.5f, -kUiCameraDistance});
    camera.transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    camera.orthographicSize = height * 0.5f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = kUiCameraDistance * 1.5f;
}

}  // namespace

void equipGameScene(GameManager& game, UIManager& ui) {
    game.bonusAirdropLevel = bonusLevelTemplate();
    if (ui.goKeys) {
        eng::GameObject* point = EnemyKit::node("KeyFlightPoint", ui.goKeys.get(), T::kKeyFlightPoint, T::kKeyFlightEuler);
        point->transform().setLocalScale(glm::vec3(T::kKeyFlightSize));
        game.keyFlightPoint = point;
    }
    if (game.uiCam) placeUiCamera(*game.uiCam);
}

}  // namespace content::pickups
