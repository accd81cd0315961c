/*
 * Checks the haptic and sound switches: their defaults, loading, saving, feedback, app events and
 * the rule of one live panel. Each test makes a ServicesRig and then a panel; a step lets the
 * panel start before its switches are used. A change is then followed along three ways: the
 * settings fields, the icons and volume through expectShown(), and the record on disk through
 * stored(). Feedback and events are read from the rig's recorded calls, which add up over a test.
 */
#include "game/progress/Settings.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/canvas/RectTransform.h"
#include "platform/storage/PreferencesStore.h"
#include "tests/services/ServicesRig.h"

namespace {

using test::ServicesRig;

// Four icons told apart by where they sit in their (absent) atlas.
eng::Sprite icon(float x) { return eng::Sprite{nullptr, {x, 0.0f}, {64.0f, 64.0f}, {}}; }
// Sprites compare by their place, so the four offsets must stay different or expectShown() could
// not tell on from off.
const eng::Sprite kHapticOn = icon(0), kHapticOff = icon(64), kSoundOff = icon(128), kSoundOn = icon(192);

// The settings panel as the scene builds it: two buttons with their images and icons.
Settings* makeSettings() {
    eng::GameObject* panel = eng::GameObject::create("Settings");
    eng::GameObject* haptic = eng::GameObject::create("HapticButton", &panel->transform());
    haptic->addComponent<eng::RectTransform>();
    eng::GameObject* sound = eng::GameObject::create("SoundButton", &panel->transform());
    sound->addComponent<eng::RectTransform>();
    // The images and icons are assigned after the component is added, so the caller steps once
    // before it expects them to show the state.
    Settings* settings = panel->addComponent<Settings>();
    settings->hapticButton = haptic->addComponent<eng::UIImage>();
    settings->imgSound = sound->addComponent<eng::UIImage>();
    settings->hapticEnabledIcon = kHapticOn;
    settings->hapticDisabledIcon = kHapticOff;
    // Off comes first: index 0 is the silent icon and index 1 the sounding one.
    settings->sprSound = {kSoundOff, kSoundOn};
    return settings;
}

// What the player sees and hears of the switches.
void expectShown(const Settings* settings, bool haptic, bool sound, const char* name) {
    EXPECT_EQ(settings->hapticButton->sprite, haptic ? kHapticOn : kHapticOff) << name;
    EXPECT_EQ(settings->imgSound->sprite, sound ? kSoundOn : kSoundOff) << name;
    EXPECT_EQ(eng::AudioListener::volume(), sound ? 1.0f : 0.0f) << name;
}

// Opens a second store on the same folder instead of asking current(), so it sees what was written
// out and not what is held in memory. The fallback text tells an absent record from an empty one.
std::string stored() { return eng::PreferencesStore(eng::DataFolder::current()).getString("Settings", "<none>"); }

std::vector<std::string> appEvents(const ServicesRig& r) {
    std::vector<std::string> names;
    for (const auto& record : r.sdk.social.records) names.push_back(record.name);
    return names;
}

TEST(Settings, OnFirstStartBothSwitchesAreOnAndNothingIsWritten) {
    ServicesRig r;
    Settings* settings = makeSettings();
    r.step();
    EXPECT_TRUE(settings->settings.haptic);
    EXPECT_TRUE(settings->settings.sound);
    expectShown(settings, true, true, "first start");
    EXPECT_EQ(stored(), "<none>");
    // Stricter than the check above: a first start must not even create the file with the
    // defaults.
    EXPECT_FALSE(std::filesystem::exists(r.folder / "prefs.json"));
}

struct StoredCase {
    const char* name;
    const char* text;
    bool haptic, sound;
    bool error;
};

// A key left out falls back alone, but a wrong type drops the whole record: in the fifth row
// haptic stays true although the text has a readable false.
const StoredCase kStoredCases[] = {
    {"both off", R"({"haptic":false,"sound":false})", false, false, false},
    {"sound off", R"({"haptic":true,"sound":false})", true, false, false},
    {"one key missing keeps its default", R"({"haptic":false})", false, true, false},
    {"not JSON keeps the defaults", R"({"haptic":fal)", true, true, true},
    {"a wrong type keeps the defaults", R"({"haptic":false,"sound":"off"})", true, true, true},
    {"not an object keeps the defaults", "[false,false]", true, true, true},
};

TEST(Settings, TheStoredRecordReplacesTheDefaultsUnlessItIsDamaged) {
    for (const StoredCase& c : kStoredCases) {
        ServicesRig r;
        // Written and committed before the panel exists, since the panel reads the record as it
        // starts.
        eng::PreferencesStore::current().setString("Settings", c.text);
        eng::PreferencesStore::current().commit();
        Settings* settings = makeSettings();
        r.step();
        EXPECT_EQ(settings->settings.haptic, c.haptic) << c.name;
        EXPECT_EQ(settings->settings.sound, c.sound) << c.name;
        EXPECT_EQ(r.capture.containsError("settings: stored Settings unreadable"), c.error) << c.name;
        expectShown(settings, c.haptic, c.sound, c.name);
    }
}

TEST(Settings, TurningHapticsOffGivesNoFeedbackAndTurningThemOnGivesOneSelection) {
    ServicesRig r;
    Settings* settings = makeSettings();
    r.step();
    settings->ChangeHaptic();
    EXPECT_FALSE(settings->settings.haptic);
    EXPECT_TRUE(r.sdk.haptics.played.empty());
    EXPECT_EQ(appEvents(r), std::vector<std::string>{"HapticOff"});
    EXPECT_EQ(stored(), R"({"haptic":false,"sound":true})");
    expectShown(settings, false, true, "haptics off");

    settings->ChangeHaptic();
    EXPECT_TRUE(settings->settings.haptic);
    EXPECT_EQ(r.sdk.haptics.played, std::vector<eng::HapticKind>{eng::HapticKind::Selection});
    EXPECT_EQ(appEvents(r), std::vector<std::string>{"HapticOff"}) << "turning on sends nothing";
    EXPECT_EQ(stored(), R"({"haptic":true,"sound":true})");
    expectShown(settings, true, true, "haptics on");
}

TEST(Settings, TurningSoundOffSendsSoundOffAndTurningItOnSendsNothing) {
    ServicesRig r;
    Settings* settings = makeSettings();
    r.step();
    settings->ChangeSound();
    EXPECT_FALSE(settings->settings.sound);
    EXPECT_EQ(appEvents(r), std::vector<std::string>{"SoundOff"});
    EXPECT_EQ(stored(), R"({"haptic":true,"sound":false})");
    // No step lies between the call and this check, so the volume and icon must change within
    // ChangeSound().
    expectShown(settings, true, false, "sound off at once");
    settings->ChangeSound();
    EXPECT_TRUE(settings->settings.sound);
    EXPECT_EQ(appEvents(r), std::vector<std::string>{"SoundOff"});
    EXPECT_EQ(stored(), R"({"haptic":true,"sound":true})");
    expectShown(settings, true, true, "sound on again");
    EXPECT_TRUE(r.sdk.haptics.played.empty());
}

TEST(Settings, AFailingAppEventIsLoggedAndTheSwitchIsSavedAllTheSame) {
    ServicesRig r;
    // Makes the event call throw for both switches; the record below shows that each change was
    // still saved and that the first failure did not stop the second.
    r.sdk.social.throwOn("logAppEvent");
    Settings* settings = makeSettings();
    r.step();
    settings->ChangeHaptic();
    settings->ChangeSound();
    EXPECT_TRUE(r.capture.containsError("Settings.ChangeHaptic: recording social: logAppEvent told to throw"));
    EXPECT_TRUE(r.capture.containsError("Settings.ChangeSound: recording social: logAppEvent told to throw"));
    EXPECT_EQ(stored(), R"({"haptic":false,"sound":false})");
}

TEST(Settings, ASecondPanelRemovesItselfAndTheFirstKeepsTheSwitches) {
    ServicesRig r;
    Settings* first = makeSettings();
    eng::GameObject* other = eng::GameObject::create("Settings copy");
    eng::Ref<Settings> second(other->addComponent<Settings>());
    r.step();
    EXPECT_EQ(Settings::instance.get(), first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(other->activeSelf()) << "only the component goes";
}

TEST(Settings, APanelMadeAfterTheFirstWentWithItsSceneTakesOver) {
    ServicesRig r;
    Settings* first = makeSettings();
    eng::destroy(&first->gameObject());
    // The first panel must be gone before the next is made, or the next would be the one to remove
    // itself.
    r.step();
    Settings* next = makeSettings();
    // Checked without a step: the new panel takes over as it is added.
    EXPECT_EQ(Settings::instance.get(), next);
}

}  // namespace
