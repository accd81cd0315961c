// game/flow/GameManagerAiming: one concern of GameManager: the turret's aiming and the fire control.
// Owns nothing beyond GameManager's fields: the drag turns the aiming pivot, the turret follows it,
// the crosshair picks the part to shoot (targetedPart) and says whether to fire (shot).
// Runs every frame from GameManager's update; also starts the level on the first real drag and the
// defeat once the ship has no health left. The gun fires on its own when it reads shot.
#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePause.h"
#include "game/flow/LoadManager.h"
#include "game/weapon/Gun.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/core/Engine.h"
#include "platform/core/Rotation.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "ui/UIManager.h"

namespace {

// The victory camera rig closes this share of its distance to the ship every frame.
constexpr float kRigFollow = 0.2f;
// A drag has to turn the aim this far from where the finger went down to start the level.
constexpr float kStartDegrees = 5.0f;
constexpr float kGunSway = -0.25f;
constexpr float kGunSettle = 4.0f;
constexpr float kWheelTurn = 2.0f;

// Turns a turret part toward the point, keeping only its turn about its own y axis.
void follow(eng::Transform& part, const glm::vec3& target, float factor) {
    const glm::quat toward = eng::Rotation::lookRotation(target - part.position());
    part.setRotation(eng::Rotation::slerp(part.rotation(), toward, factor));
    part.setLocalEulerAngles({0.0f, part.localEulerAngles().y, 0.0f});
}

glm::vec2 pointerFraction(const glm::vec2& pixels) {
    return {pixels.x / static_cast<float>(eng::Screen::width()), pixels.y / static_cast<float>(eng::Screen::height())};
}

}  // namespace

void GameManager::AimingUpdate() {
    FollowShipWithVictoryRig();
    UIManager* ui = UIManager::instance.get();
    if (ui && ui->shop && ui->shop->activeInHierarchy()) return;
    // Paused, the turret holds still and the gun holds its fire.
    if (GamePause::isPaused()) {
        shot = false;
        return;
    }

    const float factor = eng::Time::deltaTime() * smooth;
    if (targetPoint) {
        const glm::vec3 target = targetPoint->transform().position();
        if (horizontalRotator) follow(horizontalRotator->transform(), target, factor);
        if (verticalRotator) follow(verticalRotator->transform(), target, factor);
    }
    ClampAim();

    if (gameOver) return;
    if (shipHealth <= 0.0f) {
        startRoutine(GameOver());
        gameOver = true;
    }

    const eng::Input& input = eng::Engine::current().input();
    if (input.pointerDown()) {
        if (targetRotator) startrot = targetRotator->transform().rotation();
        lastpos = pointerFraction(input.pointerPosition());
        shot = false;
    }
    if (input.pointerHeld() || input.pointerDown()) {
        // Before the start, drags do nothing when the level starts by a tap.
        if (LoadManager::instance && LoadManager::instance->tapToPlay && !gameStarted) return;
        Drag(pointerFraction(input.pointerPosition()));
    }
    if (input.pointerUp()) {
        shot = false;
        targetedPart.reset();
    }
}

void GameManager::FollowShipWithVictoryRig() {
    if (!victoryCameraPoint || !shipObject) return;
    eng::Transform* rig = victoryCameraPoint->transform().parent();
    if (!rig) return;
    rig->setPosition(glm::mix(rig->position(), shipObject->transform().position(), kRigFollow));
}

void GameManager::ClampAim() {
    if (!targetRotator) return;
    eng::Transform& aim = targetRotator->transform();
    const glm::vec3 angles = aim.localEulerAngles();
    const float turn = glm::clamp(eng::Rotation::signedDegrees(angles.y), limitMin.x, limitMax.x);
    const float tilt = glm::clamp(eng::Rotation::signedDegrees(angles.z), limitMin.y, limitMax.y);
    aim.setLocalEulerAngles({angles.x, turn, tilt});
}

void GameManager::Drag(const glm::vec2& pointer) {
    if (!targetRotator) return;
    eng::Transform& aim = targetRotator->transform();
    if (!gameStarted && eng::Rotation::angle(startrot, aim.rotation()) > kStartDegrees) StartGame();

    // A drag across the whole screen turns the aim by mouseSensivity degrees.
    const glm::vec2 delta = (lastpos - pointer) * mouseSensivity;
    lastpos = pointer;
    const glm::vec3 angles = aim.localEulerAngles();

    SwayGun(delta);
    if (verticalWheel) {
        eng::Transform& wheel = verticalWheel->transform();
        const glm::vec3 wheelAngles = wheel.localEulerAngles();
        wheel.setLocalEulerAngles({wheelAngles.x, wheelAngles.y, wheelAngles.z + kWheelTurn * delta.y});
    }
    if (HorizontalWheel) {
        eng::Transform& wheel = HorizontalWheel->transform();
        const glm::vec3 wheelAngles = wheel.localEulerAngles();
        wheel.setLocalEulerAngles({wheelAngles.x, wheelAngles.y, wheelAngles.z + kWheelTurn * delta.x});
    }
    // The limits catch up at the next frame's clamp.
    aim.setLocalEulerAngles({angles.x, angles.y - delta.x, angles.z + delta.y});

    if (!gameStarted) return;
    shot = Targeting();
}

// The gun model leans against the drag and eases back to its rest.
void GameManager::SwayGun(const glm::vec2& delta) {
    for (const eng::Ref<eng::GameObject>& model : goGuns) {
        if (!model || !model->activeInHierarchy()) continue;
        Gun* gun = model->getComponent<Gun>();
        eng::Transform* holder = model->transform().parent();
        if (!gun || !holder) return;
        const glm::vec3 angles = holder->localEulerAngles();
        holder->setLocalEulerAngles(angles + glm::vec3(kGunSway * delta.x, kGunSway * delta.y, 0.0f));
        holder->setLocalRotation(eng::Rotation::lerp(holder->localRotation(), gun->defaultRot,
                                                     eng::Time::fixedDeltaTime() * kGunSettle));
        return;
    }
}

bool GameManager::CrosshairRay(eng::Ray& ray) const {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera || !crosshairPosition) return false;
    const glm::vec3 screen = camera->worldToScreenPoint(crosshairPosition->transform().position());
    ray = camera->screenPointToRay({screen.x, screen.y});
    return true;
}

// The part the crosshair's ray rests on, if any. The world holds still within a frame, so the
// targeting casts once and asks the answer for every part.
eng::Ref<HitPart> GameManager::PartUnderCrosshair() const {
    eng::Ray ray;
    if (!CrosshairRay(ray)) return {};
    eng::RaycastHit hit;
    if (!eng::Physics::rayCast(ray.origin, ray.direction, hit, shotRange, enemyLayer)) return {};
    return eng::Ref<HitPart>(hit.gameObject()->getComponent<HitPart>());
}

bool GameManager::Targeting() {
    const eng::Ref<HitPart> underCrosshair = PartUnderCrosshair();
    // With nobody in the air, only what the ray rests on can be shot: falling keys, supply drops.
    if (planes.empty()) {
        targetedPart = underCrosshair;
        return static_cast<bool>(underCrosshair);
    }

    const eng::Camera* camera = eng::Camera::main();
    const glm::vec3 centre = BombingPosition();
    glm::vec2 crosshair{0.0f};
    bool crosshairSeen = false;
    if (camera && crosshairPosition) {
        const glm::vec3 screen = camera->worldToScreenPoint(crosshairPosition->transform().position());
        crosshair = {screen.x, screen.y};
        crosshairSeen = true;
    }
    const float captureRadius = static_cast<float>(eng::Screen::width()) / crosshairRadius;

    bool fire = false;
    for (size_t p = 0; p < planes.size(); ++p) {
        const eng::Ref<EnemyPlane> plane = planes[p];
        if (!plane) continue;
        for (size_t h = 0; plane && h < plane->hitParts.size(); ++h) {
            HitPart* part = plane->hitParts[h].get();
            if (!part) continue;
            const glm::vec3 position = part->transform().position();
            if (glm::distance(centre, position) >= shotRange) continue;
            bool captured = false;
            if (crosshairSeen) {
                const glm::vec3 screen = camera->worldToScreenPoint(position);
                // A part behind the camera is not in sight, however its point lands on the screen.
                captured = screen.z > 0.0f && glm::distance(glm::vec2(screen.x, screen.y), crosshair) < captureRadius;
            }
            if ((captured || underCrosshair) && !part->destroyed) {
                fire = true;
                targetedPart = eng::Ref<HitPart>(part);
            } else if (targetedPart == part) {
                fire = false;
                targetedPart.reset();
            }
            if (underCrosshair && targetedPart != underCrosshair) targetedPart = underCrosshair;
        }
    }
    return fire;
}

void GameManager::hit() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    eng::GameObject* marker = PopMarker(ui->hitMarker, hitMarkers, 0.7f, 0.1f, 0.0f, 0.1f);
    const eng::Camera* camera = eng::Camera::main();
    auto* overlay = ui->gameObject().getComponent<eng::RectTransform>();
    if (!marker || !camera || !crosshairPosition || !overlay) return;
    // Where the crosshair is seen, on the overlay's plane.
    const glm::vec3 screen = camera->worldToScreenPoint(crosshairPosition->transform().position());
    glm::vec3 world{0.0f};
    if (eng::RectTransformUtility::screenPointToWorldPointInRectangle(*overlay, {screen.x, screen.y}, world)) {
        marker->transform().setPosition(world);
    }
}
