#include "game/progress/Settings.h"

#include <gtest/gtest.h>

#include "platform/storage/PreferencesStore.h"
#include "tests/services/ServicesRig.h"

namespace {

using test::ServicesRig;

Settings* makeSettings() { return eng::GameObject::create("Settings")->addComponent<Settings>(); }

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
    EXPECT_EQ(stored(), "<none>");
    EXPECT_FALSE(std::filesystem::exists(r.folder / "prefs.json"));
}

struct StoredCase {
    const char* name;
    const char* text;
    bool haptic, sound;
    bool error;
};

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
        eng::PreferencesStore::current().setString("Settings", c.text);
        eng::PreferencesStore::current().commit();
        Settings* settings = makeSettings();
        r.step();
        EXPECT_EQ(settings->settings.haptic, c.haptic) << c.name;
        EXPECT_EQ(settings->settings.sound, c.sound) << c.name;
        EXPECT_EQ(r.capture.containsError("settings: stored Settings unreadable"), c.error) << c.name;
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

    settings->ChangeHaptic();
    EXPECT_TRUE(settings->settings.haptic);
    EXPECT_EQ(r.sdk.haptics.played, std::vector<eng::HapticKind>{eng::HapticKind::Selection});
    EXPECT_EQ(appEvents(r), std::vector<std::string>{"HapticOff"}) << "turning on sends nothing";
    EXPECT_EQ(stored(), R"({"haptic":true,"sound":true})");
}

TEST(Settings, TurningSoundOffSendsSoundOffAndTurningItOnSendsNothing) {
    ServicesRig r;
    Settings* settings = makeSettings();
    r.step();
    settings->ChangeSound();
    EXPECT_FALSE(settings->settings.sound);
    EXPECT_EQ(appEvents(r), std::vector<std::string>{"SoundOff"});
    EXPECT_EQ(stored(), R"({"haptic":true,"sound":false})");
    settings->ChangeSound();
    EXPECT_TRUE(settings->settings.sound);
    EXPECT_EQ(appEvents(r), std::vector<std::string>{"SoundOff"});
    EXPECT_EQ(stored(), R"({"haptic":true,"sound":true})");
    EXPECT_TRUE(r.sdk.haptics.played.empty());
}

TEST(Settings, AFailingAppEventIsLoggedAndTheSwitchIsSavedAllTheSame) {
    ServicesRig r;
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
    r.step();
    Settings* next = makeSettings();
    EXPECT_EQ(Settings::instance.get(), next);
}

}  // namespace
