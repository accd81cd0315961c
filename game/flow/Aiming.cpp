/*
 * Turns drags of the pointer into a turn of the aiming pivot and decides from the crosshair which
 * enemy part is targeted and whether the gun may fire. update() keeps a fixed order: the turret
 * eases toward the target point, the aim is clamped, defeat is checked, and then the pointer is
 * read. While the pointer is held, Drag() moves the aim and, once the level has started, stores
 * the answer of Targeting() in shot.
 */
#include "game/flow/Aiming.h"

#include <glm/glm.hpp>

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePause.h"
#include "game/flow/LevelScreens.h"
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

namespace {

// Turns a turret part toward the point, keeping only its turn about its own y axis.
void follow(eng::Transform& part, const glm::vec3& target, float factor) {
    const glm::quat toward = eng::Rotation::lookRotation(target - part.position());
    part.setRotation(eng::Rotation::slerp(part.rotation(), toward, factor));
    part.setLocalEulerAngles({0.0f, part.localEulerAngles().y, 0.0f});
}

// Fractions of the screen make a drag count the same at any resolution: pixel 540 of a 1080 wide
// screen is 0.5.
glm::vec2 pointerFraction(const glm::vec2& pixels) {
    return {pixels.x / static_cast<float>(eng::Screen::width()), pixels.y / static_cast<float>(eng::Screen::height())};
}

}  // namespace

Aiming::Aiming(GameManager& game) : manager(&game) {}

void Aiming::update() {
    if (!manager) return;
    GameManager& game = *manager;
    // Comes before the returns below, so the rig keeps up with the ship while a screen holds the
    // aim, in a pause and after defeat.
    FollowShipWithVictoryRig(game);
    if (LevelScreens* ui = LevelScreens::current.get(); ui && ui->holdsTheAim()) return;
    // Paused, the turret holds still and the gun holds its fire.
    if (GamePause::isPaused()) {
        game.shot = false;
        return;
    }

    // Used as the share of the remaining angle to close, so the turret slows as it nears the
    // target: smooth 5 at 0.02 seconds closes a tenth.
    const float factor = eng::Time::deltaTime() * game.smooth;
    if (game.targetPoint) {
        const glm::vec3 target = game.targetPoint->transform().position();
        if (game.horizontalRotator) follow(game.horizontalRotator->transform(), target, factor);
        if (game.verticalRotator) follow(game.verticalRotator->transform(), target, factor);
    }
    ClampAim(game);

    if (game.gameOver) return;
    if (game.shipHealth <= 0.0f) {
        game.startRoutine(game.GameOver());
        // Raised at once, so the return above keeps the next frame from starting the defeat again.
        game.gameOver = true;
    }

    const eng::Input& input = eng::Engine::current().input();
    if (input.pointerDown()) {
        // startrot is the reference for the start check in Drag(). lastpos is set to the finger's
        // place, so the first Drag() of a touch sees no movement instead of a leap from where the
        // last touch ended.
        if (game.targetRotator) game.startrot = game.targetRotator->transform().rotation();
        game.lastpos = pointerFraction(input.pointerPosition());
        game.shot = false;
    }
    if (input.pointerHeld() || input.pointerDown()) {
        // Before the start, drags do nothing when the level starts by a tap.
        if (LoadManager::instance && LoadManager::instance->tapToPlay && !game.gameStarted) return;
        Drag(game, pointerFraction(input.pointerPosition()));
    }
    if (input.pointerUp()) {
        game.shot = false;
        game.targetedPart.reset();
    }
}

void Aiming::FollowShipWithVictoryRig(GameManager& game) {
    if (!game.victoryCameraPoint || !game.shipObject) return;
    eng::Transform* rig = game.victoryCameraPoint->transform().parent();
    if (!rig) return;
    rig->setPosition(glm::mix(rig->position(), game.shipObject->transform().position(), tuning.rigFollow));
}

void Aiming::ClampAim(GameManager& game) {
    if (!game.targetRotator) return;
    eng::Transform& aim = game.targetRotator->transform();
    const glm::vec3 angles = aim.localEulerAngles();
    // The angles are made signed before clamping, so that 350 counts as -10 against limits on both
    // sides of zero. The x limits bound the turn about y, the y limits the tilt about z.
    const float turn = glm::clamp(eng::Rotation::signedDegrees(angles.y), game.limitMin.x, game.limitMax.x);
    const float tilt = glm::clamp(eng::Rotation::signedDegrees(angles.z), game.limitMin.y, game.limitMax.y);
    aim.setLocalEulerAngles({angles.x, turn, tilt});
}

void Aiming::Drag(GameManager& game, const glm::vec2& pointer) {
    if (!game.targetRotator) return;
    eng::Transform& aim = game.targetRotator->transform();
    // Measured before this call's movement is added, so the level starts on the call after the one
    // that carried the aim past startDegrees.
    if (!game.gameStarted && eng::Rotation::angle(game.startrot, aim.rotation()) > tuning.startDegrees) game.StartGame();

    // A drag across the whole screen turns the aim by mouseSensivity degrees.
    const glm::vec2 delta = (game.lastpos - pointer) * game.mouseSensivity;
    // The difference is old minus new: moving from 0.4 to 0.5 across with mouseSensivity 100 gives
    // delta.x -10, which is subtracted below and turns the aim by +10 degrees.
    game.lastpos = pointer;
    const glm::vec3 angles = aim.localEulerAngles();

    SwayGun(game, delta);
    if (game.verticalWheel) {
        eng::Transform& wheel = game.verticalWheel->transform();
        const glm::vec3 wheelAngles = wheel.localEulerAngles();
        wheel.setLocalEulerAngles({wheelAngles.x, wheelAngles.y, wheelAngles.z + tuning.wheelTurn * delta.y});
    }
    if (game.HorizontalWheel) {
        eng::Transform& wheel = game.HorizontalWheel->transform();
        const glm::vec3 wheelAngles = wheel.localEulerAngles();
        wheel.setLocalEulerAngles({wheelAngles.x, wheelAngles.y, wheelAngles.z + tuning.wheelTurn * delta.x});
    }
    // The limits catch up at the next frame's clamp.
    aim.setLocalEulerAngles({angles.x, angles.y - delta.x, angles.z + delta.y});

    if (!game.gameStarted) return;
    game.shot = Targeting(game);
}

// The gun model leans against the drag and eases back to its rest.
void Aiming::SwayGun(GameManager& game, const glm::vec2& delta) {
    for (const eng::Ref<eng::GameObject>& model : game.goGuns) {
        if (!model || !model->activeInHierarchy()) continue;
        Gun* gun = model->getComponent<Gun>();
        eng::Transform* holder = model->transform().parent();
        if (!gun || !holder) return;
        const glm::vec3 angles = holder->localEulerAngles();
        // Leans by this call's movement, then closes a fixed share of the way to defaultRot, so
        // without movement the gun settles. Only the first active model is handled.
        holder->setLocalEulerAngles(angles + glm::vec3(tuning.gunSway * delta.x, tuning.gunSway * delta.y, 0.0f));
        holder->setLocalRotation(eng::Rotation::lerp(holder->localRotation(), gun->defaultRot,
                                                     eng::Time::fixedDeltaTime() * tuning.gunSettle));
        return;
    }
}

// Goes from the crosshair's world place to its screen point and back out as a ray from the camera.
// On false, ray is left untouched.
bool Aiming::CrosshairRay(const GameManager& game, eng::Ray& ray) const {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera || !game.crosshairPosition) return false;
    const glm::vec3 screen = camera->worldToScreenPoint(game.crosshairPosition->transform().position());
    ray = camera->screenPointToRay({screen.x, screen.y});
    return true;
}

// The part the crosshair's ray rests on, if any. The world holds still within a frame, so the
// targeting casts once and asks the answer for every part.
eng::Ref<HitPart> Aiming::PartUnderCrosshair(const GameManager& game) const {
    eng::Ray ray;
    if (!CrosshairRay(game, ray)) return {};
    eng::RaycastHit hit;
    if (!eng::Physics::rayCast(ray.origin, ray.direction, hit, game.shotRange, game.enemyLayer)) return {};
    return eng::Ref<HitPart>(hit.gameObject()->getComponent<HitPart>());
}

// Goes through each plane's parts within shotRange of the bombing position. A part near the
// crosshair on screen is captured, and since each capture overwrites the last, the later in the
// lists wins, not the nearest. A part struck by the ray itself takes precedence as the target, and
// while there is one, an intact part in range is enough to fire.
bool Aiming::Targeting(GameManager& game) {
    const eng::Ref<HitPart> underCrosshair = PartUnderCrosshair(game);
    // With nobody in the air, only what the ray rests on can be shot: falling keys, supply drops.
    if (game.planes.empty()) {
        game.targetedPart = underCrosshair;
        return static_cast<bool>(underCrosshair);
    }

    const eng::Camera* camera = eng::Camera::main();
    const glm::vec3 centre = game.BombingPosition();
    glm::vec2 crosshair{0.0f};
    bool crosshairSeen = false;
    if (camera && game.crosshairPosition) {
        const glm::vec3 screen = camera->worldToScreenPoint(game.crosshairPosition->transform().position());
        crosshair = {screen.x, screen.y};
        crosshairSeen = true;
    }
    // crosshairRadius divides the width, so a larger value means a smaller circle: 1000 pixels
    // over 20 gives 50.
    const float captureRadius = static_cast<float>(eng::Screen::width()) / game.crosshairRadius;

    bool fire = false;
    for (size_t p = 0; p < game.planes.size(); ++p) {
        const eng::Ref<EnemyPlane> plane = game.planes[p];
        if (!plane) continue;
        for (size_t h = 0; plane && h < plane->hitParts.size(); ++h) {
            HitPart* part = plane->hitParts[h].get();
            if (!part) continue;
            const glm::vec3 position = part->transform().position();
            if (glm::distance(centre, position) >= game.shotRange) continue;
            bool captured = false;
            if (crosshairSeen) {
                const glm::vec3 screen = camera->worldToScreenPoint(position);
                // A part behind the camera is not in sight, however its point lands on the screen.
                captured = screen.z > 0.0f && glm::distance(glm::vec2(screen.x, screen.y), crosshair) < captureRadius;
            }
            if ((captured || underCrosshair) && !part->destroyed) {
                fire = true;
                game.targetedPart = eng::Ref<HitPart>(part);
            } else if (game.targetedPart == part) {
                // This part was the target and no longer qualifies. With no ray hit, a capture
                // earlier in the loop would already have replaced it in targetedPart, so clearing
                // fire here does not undo that capture.
                fire = false;
                game.targetedPart.reset();
            }
            if (underCrosshair && game.targetedPart != underCrosshair) game.targetedPart = underCrosshair;
        }
    }
    return fire;
}

void Aiming::hit() {
    LevelScreens* ui = LevelScreens::current.get();
    if (!ui) return;
    eng::GameObject* marker = hitMarkers.Pop(ui->hitMarkerTemplate(), 0.7f, 0.1f, 0.0f, 0.1f);
    const eng::Camera* camera = eng::Camera::main();
    auto* overlay = ui->overlay();
    // The marker has popped by now, so if something is missing here it stays where Pop() left it.
    if (!marker || !camera || !manager || !manager->crosshairPosition || !overlay) return;
    // Where the crosshair is seen, on the overlay's plane.
    const glm::vec3 screen = camera->worldToScreenPoint(manager->crosshairPosition->transform().position());
    glm::vec3 world{0.0f};
    if (eng::RectTransformUtility::screenPointToWorldPointInRectangle(*overlay, {screen.x, screen.y}, world)) {
        marker->transform().setPosition(world);
    }
}
