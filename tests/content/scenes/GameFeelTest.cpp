// The game's sound and impact in the real game scene: music, blasts, ticks, the boss's moments, the
// camera's jolt, and what the sound switch does to all of it, in the mix and on a real audio device.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "content/battle/BattleTemplates.h"
#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/flow/CameraShake.h"
#include "game/progress/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/canvas/Text.h"
#include "platform/render/Camera.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "ui/BossBanner.h"

namespace {

// The mixer is one instance for the whole process and outlives each test's engine. It is emptied
// before the boot, so the plays a test sees are its own, and again once the base fixture has taken
// the game down.
class GameFeelTest : public test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        mixer.reset();
        bootGame();
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        mixer.reset();
    }

    void startLevel() {
        GameManager::instance->StartGame();
        step();
    }
    // Enemies come from world -x, so a larger out is further ahead: fromShip(40) is 40 towards -x
    // and 10 above the bombing point.
    glm::vec3 fromShip(float out, float up = 10.0f) const {
        return GameManager::instance->bombingPoint->transform().position() + glm::vec3(-out, up, 0.0f);
    }
    EnemyPlane* place(const glm::vec3& at, bool boss = false) {
        EnemyPlane* enemy = content::battle::testEnemy().instantiate(at, {1, 0, 0, 0})->getComponent<EnemyPlane>();
        // The flag is set before the first step, so whatever looks for a boss during that frame
        // already finds one.
        enemy->isBoss = boss;
        step();
        return enemy;
    }
    // The frame it dies in, and the next, in which everything watching has seen it.
    void shootDown(EnemyPlane& enemy) {
        // Only the health is taken away; the death itself, with its sound and jolt, comes from the
        // game's own code in the frames stepped below.
        for (auto& part : enemy.hitParts) {
            if (part) part->PartHealth = 0.0f;
        }
        step(2);
    }
    bool played(const char* clip) const {
        // This searches everything recorded since the last clearPlays or reset, so clear first
        // when an earlier play of the same clip would count.
        for (const eng::AudioMixer::Play& play : mixer.plays()) {
            if (play.clip == clip) return true;
        }
        return false;
    }
    // The loudest sample of the next tenth of a second of the stereo mix.
    float loudness() {
        // 4800 frames at 48000 a second are a tenth of a second, and two channels make that 9600
        // samples. The result is a peak, so a single sample other than zero is enough to break
        // silence.
        std::vector<float> out(4800 * 2);
        mixer.mix(out.data(), 4800, 2, 48000);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::abs(s));
        return peak;
    }
    BossBanner& banner() { return *engine->findObjectOfType<BossBanner>(); }

    eng::AudioMixer& mixer = eng::AudioMixer::instance();
};

struct SoundCase {
    const char* clip;
    bool music;  // music plays on by itself; the others are heard with the music stopped
    std::function<void()> cause;
};

TEST_F(GameFeelTest, EachSoundOfTheBattleIsHeardWithSoundOnAndSilentWithItOff) {
    for (const bool soundOn : {true, false}) {
        // The order matters, as each cause builds on the state the one before it left: the menu
        // track needs the start screen, battleMusic starts the level the later cases play in, and
        // bossDown shoots the boss that bossHorn placed.
        const SoundCase cases[] = {
            // Music fades in, and is heard at its level a second later.
            {"menuMusic", true, [this] { step(90); }},
            {"battleMusic", true, [this] {
                 startLevel();
                 step(90);
             }},
            {"hitTick", false, [] { GameManager::instance->hit(); }},
            {"killBlast", false, [this] { shootDown(*place(fromShip(40))); }},
            {"bossHorn", false, [this] { place(fromShip(60), true); }},
            {"bossDown", false, [this] {
                 for (const eng::Ref<EnemyPlane>& plane : GameManager::instance->planes) {
                     // Returning here also ends the walk over planes, which must not go on after
                     // shootDown has stepped the game and the dead plane has left the list.
                     if (plane && plane->isBoss) return shootDown(*plane);
                 }
             }},
        };
        // ChangeSound is a toggle, so it is called only when the setting differs from what this
        // round wants.
        if (Settings::instance->settings.sound != soundOn) Settings::instance->ChangeSound();
        for (const SoundCase& c : cases) {
            SCOPED_TRACE(std::string(c.clip) + (soundOn ? ", sound on" : ", sound off"));
            mixer.clearPlays();
            c.cause();
            // This is expected in both rounds: with sound off the game still asks for its clips,
            // and only the mix falls silent.
            EXPECT_TRUE(played(c.clip) || (c.music && mixer.music().name() == c.clip));
            // The music is cut without a fade, or the battle track alone could carry the loudness
            // check for a tick or a blast.
            if (!c.music) mixer.stopMusic(0.0f);
            if (soundOn) {
                EXPECT_GT(loudness(), 0.05f);
            } else {
                EXPECT_EQ(loudness(), 0.0f);
            }
        }
        if (soundOn) {
            // The next round: a fresh level, from the start screen.
            reload();
            mixer.clearPlays();
        }
    }
}

TEST_F(GameFeelTest, MusicWaitsOutTheJingleAfterTheLevelEndsThenTheMenuTrackComesBack) {
    EXPECT_EQ(mixer.music().name(), "menuMusic");
    startLevel();
    EXPECT_EQ(mixer.music().name(), "battleMusic");
    // The level is ended by its flag alone. At 60 frames a second, the checks below want silence
    // for the first second and the menu track back by about three.
    GameManager::instance->gameOver = true;
    step();
    EXPECT_FALSE(mixer.music());
    step(60);
    EXPECT_FALSE(mixer.music());
    step(120);
    EXPECT_EQ(mixer.music().name(), "menuMusic");
}

struct ShakeCase {
    const char* name;
    bool started;
    float out;  // how far from the ship the enemy blows up
    bool shakes;
};

TEST_F(GameFeelTest, ABlastNearTheShipJoltsThePictureButNeverTheAimAndNothingShakesInMenus) {
    const ShakeCase cases[] = {
        {"near the ship", true, 25.0f, true},
        {"far out", true, 150.0f, false},
        {"on the start screen", false, 25.0f, false},
    };
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps an earlier jolt or wreck out of the next one; the
        // camera is looked up after it for the same reason.
        reload();
        if (c.started) startLevel();
        EnemyPlane* enemy = place(fromShip(c.out));
        const eng::Camera* camera = eng::Camera::main();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 target = fromShip(30.0f, 15.0f);
        const glm::vec3 seen = camera->worldToScreenPoint(target);
        shootDown(*enemy);
        step();
        EXPECT_EQ(CameraShake::instance->currentDegrees() > 0.0f, c.shakes);
        EXPECT_EQ(camera->shakeEulerDegrees != glm::vec3(0.0f), c.shakes);
        const glm::vec3 seenNow = camera->worldToScreenPoint(target);
        // The same world point must stay within half a pixel of where it was before the blast,
        // even while shakeEulerDegrees is not zero. Aiming that goes through worldToScreenPoint
        // therefore does not move with the jolt.
        EXPECT_NEAR(seenNow.x, seen.x, 0.5f);
        EXPECT_NEAR(seenNow.y, seen.y, 0.5f);
        step(60);
        EXPECT_EQ(camera->shakeEulerDegrees, glm::vec3(0.0f));  // short, and back to still
    }
}

TEST_F(GameFeelTest, TheBossIsGreetedWhenTheLevelStartsAndItsFallIsBigOnceOnly) {
    EnemyPlane* boss = place(fromShip(60), true);
    step(10);
    EXPECT_FALSE(banner().announced());  // the start screen keeps quiet
    startLevel();
    EXPECT_TRUE(banner().announced());
    ASSERT_TRUE(banner().banner);
    EXPECT_TRUE(banner().banner->activeSelf());
    EXPECT_EQ(banner().title->text(), "BOSS!");
    step(180);
    EXPECT_FALSE(banner().banner->activeSelf());

    shootDown(*boss);
    EXPECT_TRUE(banner().fell());
    EXPECT_TRUE(banner().banner->activeSelf());
    EXPECT_EQ(banner().title->text(), "BOSS DOWN!");
    EXPECT_TRUE(played("bossDown"));
    // blastDegrees is the measure of an ordinary blast, so the boss's fall has to exceed it even
    // after the two frames shootDown has stepped.
    EXPECT_GT(CameraShake::instance->currentDegrees(), CameraShake::instance->blastDegrees);
}

// The real device path: SDL's disk driver writes what the sound card would have played.
struct DeviceCase {
    const char* name;
    bool soundOn;
};

class GameFeelDeviceTest : public test::GameSceneFixture {};

TEST_F(GameFeelDeviceTest, ALevelIsAudibleOnTheSoundDeviceAndSilentWithSoundOff) {
    const DeviceCase cases[] = {{"sound on", true}, {"sound off", false}};
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.dataFolder().path(std::string("device-") + (c.soundOn ? "on" : "off") + ".raw");
        // SDL picks its driver and output file from the environment when audio is opened, so both
        // are set before device.open().
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        // The choice is stored before the new engine boots, so the game starts with it as a
        // returning player's would, without touching the toggle.
        prefs().setString("Settings", c.soundOn ? R"({"haptic":true,"sound":true})" : R"({"haptic":true,"sound":false})");
        ASSERT_TRUE(prefs().commit());
        engine.reset();
        eng::AudioMixer::instance().reset();
        engine = std::make_unique<eng::Engine>();
        content::registerScenes(*engine);
        eng::AudioDevice device(eng::AudioMixer::instance());
        // Skipping returns from the whole test, so the second case is not tried either.
        if (!device.open()) GTEST_SKIP() << "no disk audio driver here";
        bootGame();
        GameManager::instance->StartGame();
        // About a second of the level, at the pace it is played.
        for (int frame = 0; frame < 60; ++frame) {
            step();
            if (frame % 10 == 0) GameManager::instance->hit();
            // The device takes samples on its own clock. Without the real wait the 60 frames would
            // be over almost at once and the file would hold too little sound.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        device.close();
        engine.reset();
        eng::AudioMixer::instance().reset();

        std::ifstream in(file, std::ios::binary);
        std::vector<float> samples;
        float value = 0;
        while (in.read(reinterpret_cast<char*>(&value), sizeof value)) samples.push_back(value);
        // An empty recording would pass the silent case with a peak of 0 and make the mean below
        // divide by zero, so at least 24000 samples are required first.
        ASSERT_GT(samples.size(), 48000u / 2);
        double sum = 0;
        float peak = 0;
        for (float s : samples) {
            ASSERT_TRUE(std::isfinite(s));
            sum += static_cast<double>(s) * s;
            peak = std::max(peak, std::abs(s));
        }
        // The mean over the whole recording asks for lasting sound, not one click: a single full
        // sample among 48000 zeros gives only about 0.005, well under 0.02.
        const double rms = std::sqrt(sum / static_cast<double>(samples.size()));
        if (c.soundOn) {
            EXPECT_GT(rms, 0.02);
            EXPECT_LE(peak, 1.0f);
        } else {
            EXPECT_EQ(peak, 0.0f);
        }
    }
}

}  // namespace
