/*
 * Checks the hub's life as a single instance and the timed overlay it owns. The overlay is handed
 * to the hub after its component is added, so one frame has to be stepped before it reaches its
 * hidden starting state. A show arms a delayed call named HideUI, which a newer show restarts and
 * a hide cancels.
 */
#include "services/NVRManager.h"

#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "tests/services/ServicesRig.h"

namespace {

using test::ServicesRig;

TEST(NVRManager, OneHubSurvivesSceneLoadsAndASecondCopyRemovesItsObject) {
    ServicesRig r;
    r.engine->scenes().registerScene("Game", [] {});
    r.makeHub(false);
    // This reference and the one to the copy turn false once their object is destroyed, which
    // tells survivor from removed copy after the load.
    eng::Ref<eng::GameObject> first(&r.hub->gameObject());

    eng::GameObject* copy = eng::GameObject::create("NVRManager copy");
    copy->addComponent<Nuvoro::NVRManager>();
    eng::Ref<eng::GameObject> second(copy);
    r.engine->scenes().loadScene("Game");
    r.step();

    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Nuvoro::NVRManager::instance.get(), r.hub.get());
    ASSERT_TRUE(r.hub->database);
    EXPECT_EQ(r.hub->database->dbName, "nuvoro");
}

TEST(NVRManager, DebugIsOffAtCreation) {
    ServicesRig r;
    // Built by hand because makeHub switches debug on.
    eng::GameObject* root = eng::GameObject::create("NVRManager");
    Nuvoro::NVRManager* hub = root->addComponent<Nuvoro::NVRManager>();
    EXPECT_FALSE(hub->debug);
}

TEST(NVRManager, TheOverlayStartsHiddenAndHidesItselfASecondAfterEachShow) {
    ServicesRig r;
    r.makeHub(false);
    EXPECT_TRUE(r.hub->ui->activeSelf()) << "as built";
    r.step();
    EXPECT_FALSE(r.overlayShown()) << "hidden before the first frame";

    EXPECT_EQ(r.hub->ui->getComponent<eng::Canvas>()->sortingOrder, 99);
    r.hub->ShowUI("AD FAILED TO LOAD");
    EXPECT_TRUE(r.overlayShown());
    EXPECT_EQ(r.title(), "AD FAILED TO LOAD");
    r.step(40);
    r.hub->ShowUI();  // a second show starts the second again, and keeps the title
    EXPECT_EQ(r.title(), "AD FAILED TO LOAD");
    // 80 frames have passed since the first show but only 40 since the second. The 62 reached
    // below are enough for one second, so a timer left from the first show would have hidden the
    // overlay by now.
    r.step(40);
    EXPECT_TRUE(r.overlayShown());
    r.step(22);
    EXPECT_FALSE(r.overlayShown());
    EXPECT_TRUE(r.capture.contains("[NVR-ADS] ADS UI is closed."));
}

TEST(NVRManager, HidingCancelsThePendingHide) {
    ServicesRig r;
    r.makeHub(false);
    r.step();
    r.hub->ShowUI();
    r.hub->HideUI();
    EXPECT_FALSE(r.overlayShown());
    EXPECT_FALSE(r.hub->isInvoking("HideUI"));
}

TEST(NVRManager, WithoutAnOverlayShowingDoesNothing) {
    ServicesRig r;
    r.makeHub(false);
    r.hub->ui = nullptr;
    r.step();
    r.hub->ShowUI("AD FAILED TO LOAD");
    EXPECT_FALSE(r.hub->isInvoking("HideUI"));
}

}  // namespace
