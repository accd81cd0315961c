#include "services/SDKManager.h"

#include <gtest/gtest.h>

#include <cctype>

#include "platform/core/Time.h"
#include "tests/services/ServicesRig.h"

namespace {

using test::ServicesRig;

Nuvoro::SDKManager* makeManager() { return eng::GameObject::create("SDK")->addComponent<Nuvoro::SDKManager>(); }

struct SocialCase {
    const char* name;
    bool alreadyInitialized;
    bool initSucceeds;
    std::vector<std::string> calls;
    // Null where the row has no log line to look for.
    const char* line;
};

const SocialCase kSocialCases[] = {
    {"already started: activated only", true, true, {"activateApp"}, nullptr},
    {"started now, then activated", false, true, {"init", "activateApp"},
     "SDKManager: social SDK started with app id recording-social-app"},
    {"start failed: not activated", false, false, {"init"}, "SDKManager: the social SDK failed to initialise"},
};

TEST(SDKManager, StartsTheSocialSdkOnce) {
    for (const SocialCase& c : kSocialCases) {
        ServicesRig r;
        r.sdk.social.initialized = c.alreadyInitialized;
        r.sdk.social.initSucceeds = c.initSucceeds;
        makeManager();
        // The calls are compared whole and in order, so a needless second init, or an activation
        // after a failed one, breaks the row.
        EXPECT_EQ(r.sdk.social.calls(), c.calls) << c.name;
        if (c.line) {
            EXPECT_TRUE(r.capture.contains(c.line)) << c.name;
        }
    }
}

TEST(SDKManager, GameTimeStandsStillWhileTheSocialSdkCoversTheGame) {
    ServicesRig r;
    makeManager();
    // A time scale of 0 stops scaled game time; it must return to 1 when the game is shown again,
    // or play would stay frozen.
    r.sdk.social.setGameShown(false);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    r.sdk.social.setGameShown(true);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST(SDKManager, StartsAttributionInProductionWithVerboseLogs) {
    ServicesRig r;
    makeManager();
    r.step();
    ASSERT_EQ(r.sdk.attribution.starts.size(), 1u);
    const eng::AttributionConfig& config = r.sdk.attribution.starts[0];
    EXPECT_EQ(config.environment, "production");
    EXPECT_EQ(config.logLevel, "verbose");
    // The token is checked by its shape alone, so the case does not depend on its value.
    ASSERT_EQ(config.appToken.size(), 12u);
    for (char ch : config.appToken) EXPECT_TRUE(std::islower(ch) || std::isdigit(ch)) << config.appToken;
}

TEST(SDKManager, AFailingSocialSdkIsLoggedAndAttributionStillStarts) {
    ServicesRig r;
    r.sdk.social.throwOn("init");
    makeManager();
    r.step();
    // The text after the prefix is the message of the exception thrown in init, so the manager has
    // to catch it and log what it says.
    EXPECT_TRUE(r.capture.containsError("SDKManager: recording social: init told to throw"));
    EXPECT_EQ(r.sdk.attribution.starts.size(), 1u);
}

TEST(SDKManager, AFailingAttributionStartIsLogged) {
    ServicesRig r;
    r.sdk.attribution.throwOn("start");
    makeManager();
    r.step();
    EXPECT_TRUE(r.capture.containsError("SDKManager: recording attribution: start told to throw"));
}

}  // namespace
