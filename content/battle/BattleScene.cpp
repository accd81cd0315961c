/*
 * Fits the battle onto a game scene that is already built. The layers are set up first, because
 * the aim mask and the hull's layer are looked up by name afterwards. Then the game's templates,
 * the guns, the hull box and the overlay markers are filled in. Gun models, ship object and UI are
 * each optional, and a missing one skips its own part alone.
 */
#include "content/battle/BattleScene.h"

#include "content/battle/BattleLayers.h"
#include "content/battle/BattleTemplates.h"
#include "content/battle/GunRig.h"
#include "content/battle/BattleTuning.h"
#include "game/flow/CameraShake.h"
#include "game/flow/GameManager.h"
#include "game/weapon/Gun.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/MeshRenderer.h"
#include "ui/UIManager.h"

namespace content::battle {
namespace {

namespace T = content::tuning::battle;

void buildCameraShake() {
    CameraShake* shake = eng::GameObject::create("CameraShake")->addComponent<CameraShake>();
    shake->blastRange = T::kBlastShakeRange;
    shake->blastDegrees = T::kBlastShakeDegrees;
    shake->blastSeconds = T::kBlastShakeSeconds;
    shake->bossDegrees = T::kBossShakeDegrees;
    shake->bossSeconds = T::kBossShakeSeconds;
    shake->swingsPerSecond = T::kShakeSwingsPerSecond;
    shake->offsetPerDegree = T::kShakeOffsetPerDegree;
}

}  // namespace

void equipGameScene(GameManager& game, UIManager* ui) {
    setUpLayers();
    // The sight's ray looks for enemy parts, keys and boxes on this layer even when no enemy is alive.
    game.enemyLayer = eng::Layers::mask({kEnemyLayer});
    eng::GameObject::create("ObjectPool")->addComponent<eng::ObjectPool>(poolEntries());
    game.bulletPrefab = playerBullet();
    game.fallOffParticle = fallOffParticle();
    buildCameraShake();

    eng::Transform* mount = nullptr;
    for (const eng::Ref<eng::GameObject>& model : game.goGuns) {
        if (!model) continue;
        // A model that already has a Gun keeps it. The mount is the first parent found among the
        // models, so the flash and the belts are added once and not once per gun.
        if (!model->getComponent<Gun>()) armGun(*model);
        if (!mount) mount = model->transform().parent();
    }
    if (mount) {
        if (!game.gunMuzzle) game.gunMuzzle = addMuzzleFlash(*mount);
        addAmmunitionBelts(*mount);
    }

    // The hull enemies' rounds, bombs and dives strike: a box around the ship's model.
    if (game.shipObject) {
        eng::GameObject& ship = *game.shipObject;
        // This small box at the ship's origin is kept when the ship object has no mesh of its own
        // to measure.
        eng::Bounds box{glm::vec3(0.0f), glm::vec3(0.5f)};
        if (auto* look = ship.getComponent<eng::MeshRenderer>(); look && look->mesh) box = look->mesh->bounds();
        // The box sits on a child, so the tag and the layer leave the ship object's own as they
        // are.
        eng::GameObject* hull = eng::GameObject::create("ShipHull", &ship.transform());
        hull->setTag("Ship");
        hull->setLayer(eng::Layers::nameToLayer(kShipLayer));
        hull->addComponent<eng::BoxCollider>(box.size(), box.center);
    }

    if (ui) {
        ui->hitMarker = hitMarker();
        ui->deadConfirmed = killMarker();
    }
}

}  // namespace content::battle
