/*
 * Checks the rating popup from its hidden start to its own removal. It opens on request; a star
 * press lights that many stars, asks the device for the store page from four stars up, and
 * destroys the whole object half a second later.
 */
#include "services/RateAdaptor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/services/ServicesRig.h"

namespace {

using test::ServicesRig;

// Hangs the popup and its stars under the object that carries the adaptor, so removing that root
// takes them all along. Made after a ServicesRig, whose engine steps it.
struct Popup {
    eng::Ref<Nuvoro::RateAdaptor> rate;
    eng::Ref<eng::GameObject> object;
    std::vector<eng::Ref<eng::GameObject>> stars;

    Popup() {
        eng::GameObject* root = eng::GameObject::create("Rate");
        eng::GameObject* popup = eng::GameObject::create("Popup", &root->transform());
        popup->addComponent<eng::RectTransform>();
        popup->addComponent<eng::Canvas>();
        rate = root->addComponent<Nuvoro::RateAdaptor>();
        rate->popup = popup;
        for (int i = 0; i < 5; ++i) stars.emplace_back(eng::GameObject::create("Star", &popup->transform()));
        rate->goStar = stars;
        object = root;
    }
    int lit() const {
        int n = 0;
        // Adds each star's own active flag as 0 or 1, so the count does not depend on whether the
        // popup above is showing.
        for (const auto& s : stars) n += s->activeSelf();
        return n;
    }
};

TEST(RateAdaptor, StartsHiddenWithNoStarChosen) {
    ServicesRig r;
    Popup p;
    r.step();
    EXPECT_FALSE(p.rate->popup->activeSelf());
    EXPECT_EQ(p.rate->popup->getComponent<eng::Canvas>()->sortingOrder, 99);
    EXPECT_EQ(p.rate->selectedStar, 0);
    EXPECT_EQ(p.lit(), 0);
    p.rate->ShowAndroidRate();
    EXPECT_TRUE(p.rate->popup->activeSelf());
}

struct StarCase {
    const char* name;
    int id;
    bool acceptsUrls;
    // Means that the device was asked to open the link, not that it agreed: the row where it
    // declines expects the request too.
    bool storeAsked;
};

const StarCase kStarCases[] = {
    {"four stars open the store page", 4, true, true},
    {"five stars open the store page", 5, true, true},
    {"three stars only close", 3, true, false},
    {"one star only closes", 1, true, false},
    {"a device that declines the link still closes", 4, false, true},
};

TEST(RateAdaptor, AStarRatesHighlightsAndClosesHalfASecondLater) {
    for (const StarCase& c : kStarCases) {
        ServicesRig r;
        r.sdk.device.packageId = "com.nuvoro.deckgun";
        r.sdk.device.acceptsUrls = c.acceptsUrls;
        Popup p;
        r.step();
        p.rate->ShowAndroidRate();
        p.rate->OnClickStar(c.id);
        EXPECT_EQ(p.lit(), c.id) << c.name;
        EXPECT_EQ(p.rate->selectedStar, c.id) << c.name;
        std::vector<std::string> expected;
        if (c.storeAsked) expected.push_back("market://details?id=com.nuvoro.deckgun");
        EXPECT_EQ(r.sdk.device.urlsAsked, expected) << c.name;
        // 25 frames must fall short of half a second, and the 35 reached below must pass it.
        r.step(25);
        EXPECT_TRUE(p.object) << c.name << ": still there before 0.5 s";
        r.step(10);
        EXPECT_FALSE(p.object) << c.name << ": gone, popup and all";
    }
}

}  // namespace
