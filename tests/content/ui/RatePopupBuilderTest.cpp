#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "services/NVRManager.h"
#include "services/RateAdaptor.h"
#include "tests/ui/shop/SpendingFixture.h"

namespace {

// The rating prompt as a player reaches it: the gear of the start screen, then its star button.
class RatePromptTest : public test::SpendingFixture {
protected:
    static const eng::Button* findButton(const eng::GameObject& root, const std::string& name) {
        for (const eng::Button* button : root.getComponentsInChildren<eng::Button>(true)) {
            if (button->gameObject().name() == name) return button;
        }
        return nullptr;
    }

    const eng::Button& settingsButton(const std::string& name) {
        const eng::Button* button = findButton(*ui().goSettings, name);
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    eng::GameObject* popup() {
        Nuvoro::NVRManager* hub = Nuvoro::NVRManager::instance.get();
        return hub && hub->rate ? hub->rate->popup.get() : nullptr;
    }

    void openPrompt() {
        tap(settingsButton("Gear"));
        tap(settingsButton("Rate"));
        ASSERT_NE(popup(), nullptr);
        ASSERT_TRUE(popup()->activeInHierarchy());
        EXPECT_FALSE(sdk->ads.crossPromoVisible) << "the prompt is a screen: the card makes way";
    }
};

TEST_F(RatePromptTest, ItWaitsHiddenAboveEveryScreenWithFiveStarsAndACloseButton) {
    boot();
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(popup()->activeSelf());
    EXPECT_GT(popup()->getComponent<eng::Canvas>()->sortingOrder, ui().gameObject().getComponent<eng::Canvas>()->sortingOrder);
    EXPECT_EQ(Nuvoro::NVRManager::instance->rate->goStar.size(), 5u);
    for (const char* name : {"Star1", "Star2", "Star3", "Star4", "Star5", "Close"}) {
        EXPECT_NE(findButton(*popup(), name), nullptr) << name;
    }
}

struct ChoiceCase {
    const char* name;
    const char* button;
    std::vector<std::string> urls;
};

TEST_F(RatePromptTest, AChoiceClosesThePromptForTheRunAndOnlyHighRatingsOpenTheStore) {
    const ChoiceCase cases[] = {
        {"four stars", "Star4", {"market://details?id=com.nuvoro.deckgun"}},
        {"five stars", "Star5", {"market://details?id=com.nuvoro.deckgun"}},
        {"two stars", "Star2", {}},
        {"not now", "Close", {}},
    };
    // A player past the first level: the start screen shows the cross-promotion card too.
    storeProgress(0, test::owning({0, 6, 7, 8}));
    boot();
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case a new run: the prompt is offered again.
        restartGame();
        sdk->device.urlsAsked.clear();
        ASSERT_TRUE(sdk->ads.crossPromoVisible);
        openPrompt();
        tap(*findButton(*popup(), c.button));
        EXPECT_EQ(sdk->device.urlsAsked, c.urls);
        stepSeconds(0.6f);
        EXPECT_EQ(popup(), nullptr) << "closed, prompt and all";

        // The settings no longer offer it, and the next level does not bring it back.
        tap(settingsButton("Gear"));
        EXPECT_FALSE(settingsButton("Rate").gameObject().activeInHierarchy());
        reload();
        EXPECT_EQ(popup(), nullptr);
    }
}

}  // namespace
