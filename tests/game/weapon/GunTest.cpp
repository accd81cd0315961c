/*
 * Fires a gun model under game conditions and checks its rate, the order of its barrels, how a
 * volley ends, and the effects and aim of a shot. The shared game state is first given what a shot
 * uses: camera, crosshair, bullet template, muzzle particles and gun sound. A test then builds an
 * inactive gun, finishes setting it up, enables it and works the trigger through game->shot while
 * stepping time. The bullets have no speed and stay where they were fired, so active bullets count
 * the shots and their start points name the barrels.
 */
#include <gtest/gtest.h>

#include "game/progress/SoundManager.h"
#include "game/weapon/BulletAnimation.h"
#include "game/weapon/Gun.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Rotation.h"
#include "platform/render/Camera.h"
#include "tests/game/enemies/CombatFixture.h"

namespace {

class GunTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The mixer is one shared instance; plays recorded by an earlier test would otherwise be
        // counted here.
        eng::AudioMixer::instance().reset();
        eng::GameObject* eye = eng::GameObject::create("Camera");
        eye->setTag("MainCamera");
        camera = eye->addComponent<eng::Camera>();
        game->cameraDefaultPos = {0, 0, 0};
        game->crosshairPosition = eng::GameObject::create("Crosshair");
        game->crosshairPosition->transform().setPosition({0, 0, 30});
        // Rounds that stay where they were fired: each one out of the pool is a shot to count.
        game->bulletPrefab = test::bulletTemplate("PlayerBullet", 4.0f, 0.0f, 1000.0f, false);
        eng::GameObject* flash = eng::GameObject::create("MuzzleFlash");
        auto* particles = flash->addComponent<eng::ParticleSystem>();
        particles->playOnEnable = false;
        game->gunMuzzle = particles;
        eng::GameObject* sounds = eng::GameObject::create("Sounds");
        auto* source = sounds->addComponent<eng::AudioSource>();
        sound = sounds->addComponent<SoundManager>();
        sound->gunSource = source;
        // The clip's name is what gunSounds looks for among the recorded plays.
        sound->gunSound = eng::AudioClip("gun", 48000, std::vector<float>(480, 0.1f));
    }

    // A gun model under a turret part, with `barrels` barrels side by side; not yet enabled.
    Gun* makeGun(int barrels, float overrideSpeed = 0.0f) {
        eng::GameObject* turret = eng::GameObject::create("Turret");
        // The gun's defaultRot is later expected to equal this turn, although the model itself has
        // no turn of its own.
        turret->transform().setLocalRotation(eng::Rotation::fromEuler({0, 15, 0}));
        eng::GameObject* model = eng::GameObject::create("GunModel", &turret->transform());
        // Switched off before the Gun is added, so that enabling comes after its barrels and rate
        // are set. Enabling reads them: a rate left at 0 is replaced by the default one.
        model->setActive(false);
        auto* gun = model->addComponent<Gun>();
        gun->overrideSpeed = overrideSpeed;
        for (int i = 0; i < barrels; ++i) {
            eng::GameObject* front = eng::GameObject::create("Front", &model->transform());
            front->transform().setLocalPosition({static_cast<float>(i) * 2.0f, 1.0f, 0.0f});
            eng::GameObject* muzzle = eng::GameObject::create("Muzzle", &front->transform());
            muzzle->transform().setLocalPosition({0, 0, 3});
            gun->guns.push_back({front, {}, muzzle});
        }
        return gun;
    }

    // The barrel each bullet fired so far came from, in the order fired: by the muzzle it left, which
    // may have moved since with its recoiling barrel front.
    std::vector<int> barrelsFired(const Gun& gun) {
        std::vector<int> out;
        // Relies on the object list giving the bullets in the order they were taken from the pool,
        // which holds only while no bullet goes back between shots.
        for (const auto& o : engine->objects()) {
            if (o->name() != "Bullet" || !o->activeSelf()) continue;
            const glm::vec3 start = o->getComponent<Bullet>()->startpos;
            for (size_t b = 0; b < gun.guns.size(); ++b) {
                // Barrels stand 2 apart and a front recoils by 0.3, so a radius of 0.5 still finds
                // the right barrel and cannot match its neighbour.
                if (glm::distance(start, gun.guns[b].muzzle->transform().position()) < 0.5f) {
                    out.push_back(static_cast<int>(b));
                }
            }
        }
        return out;
    }

    // Frames (counted from the call) in which a shot left, over `frames` frames.
    std::vector<int> shotFrames(int frames) {
        std::vector<int> out;
        int before = activeCopies("Bullet");
        for (int f = 0; f < frames; ++f) {
            step();
            const int now = activeCopies("Bullet");
            // Adds the frame once per new bullet, so two shots in one frame would appear as the
            // same number twice.
            for (int i = before; i < now; ++i) out.push_back(f);
            before = now;
        }
        return out;
    }

    int gunSounds() const {
        int n = 0;
        for (const auto& play : eng::AudioMixer::instance().plays()) n += play.clip == "gun" ? 1 : 0;
        return n;
    }

    eng::Camera* camera = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(GunTest, TheRateIsSharedByTheBarrelsAndTheyFireInTurn) {
    struct Case {
        const char* name;
        int barrels;
        float overrideSpeed;
        float firePerSecond;
        float interval;
        int framesApart;
    };
    // The wait between shots is the number of barrels divided by the rate, where a model's own
    // rate, if not 0, replaces firePerSecond. Three barrels at 6 give 3 / 6 = 0.5 s, or 30 frames;
    // two barrels at 2 give a whole second.
    const Case cases[] = {
        {"one barrel at the default rate", 1, 0.0f, 2.0f, 0.5f, 30},
        {"two barrels at the default rate", 2, 0.0f, 2.0f, 1.0f, 60},
        {"a model's own rate outlasts the default", 1, 4.0f, 2.0f, 0.25f, 15},
        {"three barrels at the model's rate", 3, 6.0f, 1.0f, 0.5f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->firePerSecond = c.firePerSecond;
        Gun* gun = makeGun(c.barrels, c.overrideSpeed);
        gun->gameObject().setActive(true);
        EXPECT_FLOAT_EQ(gun->shotInterval(), c.interval);
        game->shot = true;
        // The first shot leaves in the first frame and six waits follow, which makes seven shots.
        const std::vector<int> frames = shotFrames(c.framesApart * 6 + 1);
        ASSERT_EQ(frames.size(), 7u);
        // A wait can end only on a whole frame, so a gap may be off by one.
        for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], c.framesApart, 1) << i;
        const std::vector<int> fired = barrelsFired(*gun);
        ASSERT_EQ(fired.size(), 7u);
        for (size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i], static_cast<int>(i) % c.barrels);
        EXPECT_EQ(gunSounds(), 7);
        game->shot = false;
        // Switches off the turret, and the gun model with it, so that this gun no longer fires
        // while the next case runs.
        gun->gameObject().transform().parent()->gameObject().setActive(false);
        step(c.framesApart * c.barrels + 2);
        for (const auto& o : engine->objects()) {
            // barrelsFired counts every active bullet, so those of this case must go back before
            // the next gun fires.
            if (o->name() == "Bullet") o->setActive(false);
        }
        eng::AudioMixer::instance().clearPlays();
    }
}

TEST_F(GunTest, AVolleyOnceBegunFiresEveryBarrelAndFireStaysUpUntilItEnds) {
    Gun* gun = makeGun(2);  // one shot a second in all
    auto* animator = gun->gameObject().addComponent<eng::Animator>();
    gun->gunAnimation = animator;
    gun->gameObject().setActive(true);
    step();
    EXPECT_FALSE(animator->getBool("Fire"));
    game->shot = true;
    step();
    game->shot = false;  // released right after the first barrel
    EXPECT_TRUE(animator->getBool("Fire"));
    // The barrels fire at about 0 s and 1 s, and the second one's wait ends at about 2 s. The
    // check at 1.5 s therefore falls inside that wait, and the one at 2.1 s after it.
    stepSeconds(1.5f);
    EXPECT_EQ(barrelsFired(*gun), (std::vector<int>{0, 1}));
    EXPECT_TRUE(animator->getBool("Fire")) << "the second barrel's wait is not over";
    stepSeconds(0.6f);
    EXPECT_FALSE(animator->getBool("Fire"));
    stepSeconds(2.0f);
    EXPECT_EQ(barrelsFired(*gun).size(), 2u);
}

TEST_F(GunTest, EachShotKicksTheBarrelTheCameraAndTheBeltAndAimsThroughTheCrosshair) {
    eng::GameObject* belts = eng::GameObject::create("Belts");
    auto* animation = belts->addComponent<BulletAnimation>();
    // Two belts, even without cartridges, let currentFire go from 0 to 1; with a single belt it
    // would come round to 0 and the shot would not show.
    animation->bullets.resize(2);
    Gun* gun = makeGun(1);
    gun->gameObject().setActive(true);
    EXPECT_NEAR(eng::Rotation::angle(gun->defaultRot, eng::Rotation::fromEuler({0, 15, 0})), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(gun->overrideSpeed, 2.0f) << "took the default rate when enabled";
    game->crosshairPosition->transform().setPosition({5, 3, 40});
    // Taken before the shot, since the recoil moves the front away from it.
    const glm::vec3 rest = gun->guns[0].gunFront->transform().localPosition();
    game->shot = true;
    step();
    game->shot = false;
    EXPECT_EQ(animation->currentFire, 1);
    EXPECT_EQ(game->gunMuzzle->particleCount(), 1);
    EXPECT_EQ(game->gunMuzzle->transform().position(), gun->guns[0].muzzle->transform().position());
    // The camera kicks out and back within one interval (0.5 s), the barrel's front within two.
    stepSeconds(0.25f);
    EXPECT_NEAR(camera->transform().localPosition().x, 0.02f, 0.001f);
    stepSeconds(0.25f);
    EXPECT_NEAR(camera->transform().localPosition().x, 0.0f, 0.001f);
    // The front's movement takes 1 s in all, so it is furthest out, by 0.3, just as the camera is
    // back. The next 0.55 s bring it past the end of that second.
    EXPECT_NEAR(gun->guns[0].gunFront->transform().localPosition().x, rest.x + 0.3f, 0.005f);
    stepSeconds(0.55f);
    EXPECT_NEAR(gun->guns[0].gunFront->transform().localPosition().x, rest.x, 1e-3f);

    // The shot heads for the point 100 ahead on the line of sight through the crosshair.
    Bullet* bullet = nullptr;
    for (const auto& o : engine->objects()) {
        if (o->name() == "Bullet" && o->activeSelf()) bullet = o->getComponent<Bullet>();
    }
    ASSERT_NE(bullet, nullptr);
    EXPECT_FALSE(bullet->isEnemy);
    EXPECT_FLOAT_EQ(bullet->bulletDamage, 4.0f);
    // The camera is at the origin and the crosshair at (5, 3, 40), so the line of sight reaches z
    // = 100 at 100 / 40 = 2.5 times that: (12.5, 7.5, 100).
    const glm::vec3 aim{12.5f, 7.5f, 100.0f};
    // Measured from the muzzle, which is off to the side of the camera, so the bullet's path meets
    // the line of sight at the aim point instead of running along it.
    const glm::vec3 heading = glm::normalize(aim - bullet->startpos);
    EXPECT_NEAR(glm::dot(bullet->transform().forward(), heading), 1.0f, 1e-5f);
}

TEST_F(GunTest, WithoutBeltsOrAnimatorTheGunStillFires) {
    Gun* gun = makeGun(1);
    gun->gameObject().setActive(true);
    game->shot = true;
    stepSeconds(1.0f);
    // At two shots a second, one leaves at once and one after 0.5 s; the third would be due only
    // as the second ends.
    EXPECT_EQ(barrelsFired(*gun).size(), 2u);
}

TEST_F(GunTest, DisablingTheModelStopsItsFire) {
    Gun* gun = makeGun(1);
    gun->gameObject().setActive(true);
    game->shot = true;
    step();
    gun->gameObject().setActive(false);
    // Long enough for four more shots if the firing had gone on.
    stepSeconds(2.0f);
    EXPECT_EQ(barrelsFired(*gun).size(), 1u);
    gun->gameObject().setActive(true);
    // Shorter than the 0.5 s between shots, so the second bullet can only come from an immediate
    // shot.
    stepSeconds(0.1f);
    EXPECT_EQ(barrelsFired(*gun).size(), 2u) << "enabled again, it fires at once";
}

}  // namespace
