/*
 * Checks that one SoundManager lives at a time, with a later one taking over once the first is
 * destroyed, and that its sources play clips over each other.
 */
#include "game/progress/SoundManager.h"

#include <gtest/gtest.h>

#include "tests/services/ServicesRig.h"

namespace {

using test::ServicesRig;

TEST(SoundManager, ACopyMadeWhileOneLivesRemovesItsComponentAndALaterOneTakesOver) {
    ServicesRig r;
    SoundManager* first = eng::GameObject::create("Sound")->addComponent<SoundManager>();
    eng::GameObject* other = eng::GameObject::create("Sound copy");
    // Held by a Ref, because the step removes the component while its object stays.
    eng::Ref<SoundManager> copy(other->addComponent<SoundManager>());
    r.step();
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(other->activeSelf());

    // The step completes the removal, so the next component finds no live instance and stays.
    eng::destroy(&first->gameObject());
    r.step();
    SoundManager* next = eng::GameObject::create("Sound")->addComponent<SoundManager>();
    EXPECT_EQ(SoundManager::instance.get(), next);
}

TEST(SoundManager, ItsClipsPlayAsOverlappingOneShotsOnItsSources) {
    ServicesRig r;
    eng::GameObject* object = eng::GameObject::create("Sound");
    SoundManager* sound = object->addComponent<SoundManager>();
    sound->gunSource = eng::GameObject::create("Gun")->addComponent<eng::AudioSource>();
    sound->cameraSource = eng::GameObject::create("Camera")->addComponent<eng::AudioSource>();
    // 4800 samples at 48000 a second last 0.1 seconds, and no step passes between the two shots,
    // so both are still playing when counted.
    sound->gunSound = eng::AudioClip("gun", 48000, std::vector<float>(4800, 0.5f));
    sound->gunSource->playOneShot(sound->gunSound);
    sound->gunSource->playOneShot(sound->gunSound);
    EXPECT_EQ(sound->gunSource->playingCount(), 2);
    ASSERT_EQ(eng::AudioMixer::instance().plays().size(), 2u);
    EXPECT_EQ(eng::AudioMixer::instance().plays()[0].clip, "gun");
}

}  // namespace
