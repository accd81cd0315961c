/*
 * Boots the real game scene from a chosen save, remote settings or level, and checks what the main
 * screen shows: badges, buttons, the cross promotion, the kill list, the mission number, the
 * victory count and the bonus video's outcome. Inputs go in before the scene starts through
 * bootGame or bootWithLevel; the checks then read UIManager::instance and the managers beside it.
 * Table-driven tests rebuild the fixture for each case, so no save or scene carries over. Where a
 * test changes the game's state directly, a step lets the screen catch up before it is read.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/enemies/EnemyPlane.h"
#include "game/enemies/HitPart.h"
#include "game/enemies/Target.h"
#include "game/flow/TestManager.h"
#include "platform/canvas/Text.h"
#include "services/KorvelAdaptor.h"
#include "services/NVRManager.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "ui/UIManager.h"

namespace {

// Two kinds the level lists, told apart by their class, and a third it does not list.
class TestPlane : public EnemyPlane {};
class TestBomber : public EnemyPlane {};
class TestFiller : public EnemyPlane {};

// One part with health, so a copy the mission brings in lives until it is shot.
template <class Kind>
eng::Template kindTemplate(const char* name) {
    // The builder captures only the pointer, not the characters, so the name must outlive the
    // template; the callers pass string literals.
    return eng::Template(name, [name] {
        eng::GameObject* root = eng::GameObject::create(name);
        auto* plane = root->addComponent<Kind>();
        eng::GameObject* body = eng::GameObject::create("Body", &root->transform());
        plane->hitParts.emplace_back(body->addComponent<HitPart>());
        return root;
    });
}

// Nine flags with the given indexes set: {0, 6, 7, 8} gives true at those four and false at 1 to
// 5. Indexes must be 0 to 8, since operator[] does not check them. It serves skins and themes as
// well as guns.
std::vector<bool> gunsOwned(std::initializer_list<int> owned) {
    std::vector<bool> guns(9, false);
    for (int index : owned) guns[static_cast<size_t>(index)] = true;
    return guns;
}

class UIManagerTest : public test::GameSceneFixture {
protected:
    UIManager& ui() { return *UIManager::instance; }
    GameManager& game() { return *GameManager::instance; }
    // An object under an inactive parent counts as hidden, and so does an empty reference.
    static bool shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }

    // The stored progress a test starts from: a save with these values and the guns 6 to 8 that come free.
    void storeProgress(int levelCount, int money, std::vector<bool> guns, int bonusCounter = 0, bool usedBonus = false) {
        // Guns are stored exactly as passed, so a caller lists 0, 6, 7 and 8 itself; the skin and
        // the themes are the same for every caller. The bonus counter goes to store() separately
        // because it is not set on the save here.
        Save save;
        save.levelCount = levelCount;
        save.currentMoney = money;
        save.unlockedGun = std::move(guns);
        save.unlockedSkin = gunsOwned({0});
        save.unlockedTheme = gunsOwned({0, 6, 7, 8});
        save.isUsedRewardedBonus = usedBonus;
        store(save, bonusCounter);
    }

    // The game scene with this level in place of the catalogue's choice.
    void bootWithLevel(std::shared_ptr<Level> level) {
        // The TestManager is added after the load but before the first step, so its level is in
        // place when the scene runs its first frame.
        engine->scenes().loadSceneNow(content::tuning::kGameScene);
        TestManager* trial = eng::GameObject::create("TestManager")->addComponent<TestManager>();
        trial->testLevel = std::move(level);
        trial->testEnable = true;
        step();
        ASSERT_TRUE(UIManager::instance);
    }

    // The service hub the scene's screens ask for rewarded videos, kept across loads as the game keeps it.
    void makeAdHub() {
        eng::GameObject* root = eng::GameObject::create("NVRManager");
        Nuvoro::NVRManager* hub = root->addComponent<Nuvoro::NVRManager>();
        eng::GameObject* ads = eng::GameObject::create("Ads", &root->transform());
        hub->ad = ads->addComponent<Nuvoro::KorvelAdaptor>();
    }

    // One flag per icon in the order of targets. A missing icon or mark counts as false rather
    // than being left out, so positions still line up with the expected lists.
    std::vector<bool> deadMarks() {
        std::vector<bool> marks;
        // The row itself waits for the start of the level; the marks are set on the icons all the same.
        for (const eng::Ref<Target>& icon : ui().targets) marks.push_back(icon && icon->targetDead && icon->targetDead->activeSelf());
        return marks;
    }
};

struct BadgeCase {
    const char* name;
    int money;
    std::vector<bool> guns;
    std::optional<int> remoteBase;
    int price;
    bool badge;
};

// The expected price is the base times one more than the number of guns 1 to 5 owned: 500 with
// none, 500 * 3 = 1500 with two, 500 * 6 = 3000 with all five. Guns 0 and 6 to 8 do not raise it.
// The badge needs coins equal to or above the price, so 1500 against 1500 shows it and 700 against
// a remote base of 800 does not.
TEST_F(UIManagerTest, ShopBadgeShowsWhenTheCoinsReachTheNextUnlockPrice) {
    const BadgeCase cases[] = {
        {"only the starting gun", 1500, gunsOwned({0, 6, 7, 8}), std::nullopt, 500, true},
        {"guns 1 and 2 owned", 1500, gunsOwned({0, 1, 2, 6, 7, 8}), std::nullopt, 1500, true},
        {"gun 3 owned too", 1500, gunsOwned({0, 1, 2, 3, 6, 7, 8}), std::nullopt, 2000, false},
        {"every shop gun owned", 3000, gunsOwned({0, 1, 2, 3, 4, 5, 6, 7, 8}), std::nullopt, 3000, true},
        {"no coins", 0, gunsOwned({0, 6, 7, 8}), std::nullopt, 500, false},
        {"remote base price", 700, gunsOwned({0, 6, 7, 8}), 800, 800, false},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp before the body and TearDown after it, so closing first and
        // reopening here keeps the pairs balanced while giving each row a fresh game.
        TearDown();
        SetUp();
        if (c.remoteBase) remote({{"ShopUnlockMoney", *c.remoteBase}});
        storeProgress(1, c.money, c.guns);
        bootGame();
        EXPECT_EQ(ui().CalculateMinUnlockMoney(), c.price);
        EXPECT_EQ(shown(ui().goShopRemark), c.badge);
        // The button itself stays visible whether or not the badge is on.
        EXPECT_TRUE(shown(ui().goShopButton));
    }
}

struct BonusCase {
    const char* name;
    int levelCount;
    int bonusCounter;
    bool used;
    bool shown;
};

// The second row is the one that shows the button; the others each change a single input from it
// (level count 0, bonus used, counter at 2), so a failing row points at one condition.
TEST_F(UIManagerTest, BonusButtonShowsOnlyOnceTheFirstLevelIsWonAndWhileUnused) {
    const BonusCase cases[] = {
        {"very first level", 0, 0, false, false},
        {"a later level", 3, 0, false, true},
        {"already used", 3, 0, true, false},
        {"bonus counter running", 3, 2, false, false},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        storeProgress(c.levelCount, 0, gunsOwned({0, 6, 7, 8}), c.bonusCounter, c.used);
        bootGame();
        EXPECT_EQ(shown(ui().goBonusRewarded), c.shown);
    }
}

struct CrossPromoCase {
    const char* name;
    // A JSON object of remote settings; an empty object leaves the defaults, under which level
    // count 1 is already enough.
    const char* remote;
    int levelCount;
    bool shown;
};

TEST_F(UIManagerTest, TheStartScreenShowsTheCrossPromotionFromTheRemoteLevelAndTheLevelStartHidesIt) {
    const CrossPromoCase cases[] = {
        {"a new player's first start screen", "{}", 0, false},
        {"after the first level", "{}", 1, true},
        {"switched off remotely", R"({"showCrossPromo":false})", 3, false},
        {"below the remote level", R"({"crossPromoLevel":5})", 4, false},
        {"at the remote level", R"({"crossPromoLevel":5})", 5, true},
    };
    for (const CrossPromoCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        remote(eng::JsonValue::parse(c.remote));
        storeProgress(c.levelCount, 0, gunsOwned({0, 6, 7, 8}));
        bootGame();
        EXPECT_EQ(sdk->ads.crossPromoVisible, c.shown);
        // No step follows, so StartGame itself has to hide the promotion instead of leaving it to
        // a later frame.
        game().StartGame();
        EXPECT_FALSE(sdk->ads.crossPromoVisible);
    }
}

TEST_F(UIManagerTest, DestroyListShrinksAndIconsTakeDeadMarksAsKindsAreKilled) {
    const eng::Template plane = kindTemplate<TestPlane>("Plane");
    const eng::Template bomber = kindTemplate<TestBomber>("Bomber");
    auto level = std::make_shared<Level>();
    level->levelType = Level::LevelType::DestroyAmountOf;
    level->requiredKills = std::vector<DestroyAmount>{{EnemyRef(plane), 5}, {EnemyRef(bomber), 3}};
    bootWithLevel(level);

    // Five planes and three bombers make 5 + 3 = 8 icons, planes first. The assertion is fatal
    // because the mark lists below rely on that size.
    ASSERT_EQ(ui().targets.size(), 8u);
    EXPECT_EQ(ui().missionName->text(), "Destroy\n5 Plane\n3 Bomber");
    EXPECT_TRUE(ui().killedCount->gameObject().activeInHierarchy());
    EXPECT_EQ(ui().killedCount->text(), "0");
    EXPECT_EQ(deadMarks(), std::vector<bool>(8, false));

    // The kill numbers are totals so far, not additions. The list shows what remains: 5 - 2 = 3
    // planes after the first step, and a kind that reaches zero drops out. The count adds up
    // listed kinds only, so 5 planes, 1 bomber and 2 fillers give 6.
    struct Step {
        const char* name;
        int planes, bombers, fillers;
        const char* list;
        const char* count;
        std::vector<bool> marks;
    };
    const Step steps[] = {
        {"two planes", 2, 0, 0, "Destroy\n3 Plane\n3 Bomber", "2", {1, 1, 0, 0, 0, 0, 0, 0}},
        {"every plane", 5, 0, 0, "Destroy\n3 Bomber", "5", {1, 1, 1, 1, 1, 0, 0, 0}},
        {"a kind the level does not list", 5, 0, 2, "Destroy\n3 Bomber", "5", {1, 1, 1, 1, 1, 0, 0, 0}},
        {"one bomber", 5, 1, 2, "Destroy\n2 Bomber", "6", {1, 1, 1, 1, 1, 1, 0, 0}},
    };
    const eng::Template filler = kindTemplate<TestFiller>("Filler");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // Entries 0 and 1 follow the order of requiredKills, so planes come first and bombers
        // second.
        game().killed[0].amount = s.planes;
        game().killed[1].amount = s.bombers;
        // The unlisted kind is appended once, the first time a step has fillers; the size check
        // keeps the next step from adding it again. The line below then sets its amount.
        if (s.fillers > 0 && game().killed.size() < 3) game().killed.push_back(DestroyAmount{EnemyRef(filler), 0});
        if (game().killed.size() > 2) game().killed[2].amount = s.fillers;
        step();
        EXPECT_EQ(ui().missionName->text(), s.list);
        EXPECT_EQ(ui().killedCount->text(), s.count);
        EXPECT_EQ(deadMarks(), s.marks);
    }
}

TEST_F(UIManagerTest, MissionNumberFollowsTheLevelAndIsEmptyInTheBonusLevel) {
    storeProgress(4, 0, gunsOwned({0, 6, 7, 8}));
    bootGame();
    step();
    // The number is one above the stored level count: 4 levels done means playing the fifth.
    EXPECT_EQ(ui().missionCount->text(), "Mission 5");

    TearDown();
    SetUp();
    auto bonus = std::make_shared<Level>();
    bonus->levelType = Level::LevelType::BonusAirdrop;
    bootWithLevel(bonus);
    step();
    EXPECT_EQ(ui().missionCount->text(), "");
}

struct VictoryCase {
    const char* name;
    int kills;
    const char* text;
};

TEST_F(UIManagerTest, VictoryCountsTheKillsWithOneSkullEach) {
    const VictoryCase cases[] = {
        {"no kills", 0, "0 Kills"},
        {"three kills of two kinds", 3, "3 Kills"},
    };
    for (const VictoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        bootGame();
        // Dropping what the booted level put here leaves the rows below as the only source of the
        // count.
        game().killed.clear();
        if (c.kills > 0) {
            // Three kills become 2 planes and 1 bomber, so a screen that counted entries instead
            // of amounts would show 2 and fail.
            game().killed.push_back(DestroyAmount{EnemyRef(kindTemplate<TestPlane>("Plane")), c.kills - 1});
            game().killed.push_back(DestroyAmount{EnemyRef(kindTemplate<TestBomber>("Bomber")), 1});
        }
        ui().ShowVictory();
        step();
        EXPECT_TRUE(shown(ui().victory));
        EXPECT_EQ(ui().victoryKillAmount->text(), c.text);
        EXPECT_EQ(ui().victorySkulls->transform().childCount(), c.kills);
    }
}

struct RewardedBonusCase {
    const char* name;
    std::optional<int> bonusLevel;
};

// The video paid for a bonus level: it comes next, however far apart the remote pace sets them.
TEST_F(UIManagerTest, WatchedBonusVideoGivesTheBonusLevelWhateverTheRemotePace) {
    const RewardedBonusCase cases[] = {
        {"default pace", std::nullopt},
        {"pace of 100", 100},
        {"pace above 100", 150},
    };
    for (const RewardedBonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.bonusLevel) remote({{"bonusLevel", *c.bonusLevel}});
        storeProgress(3, 0, gunsOwned({0, 6, 7, 8}));
        makeAdHub();
        bootGame();
        ASSERT_TRUE(shown(ui().goBonusRewarded));
        // Taken before the tap so that the loop below can tell the reload from the boot. The loop
        // is bounded by kBootFrames, so a missing reload fails the checks instead of hanging.
        const int loads = engine->scenes().loadsCompleted();

        ui().OnTapBonusRewarded();
        ASSERT_TRUE(sdk->ads.deliver(eng::RewardedResult::Finished));
        for (int i = 0; i < kBootFrames && engine->scenes().loadsCompleted() == loads; ++i) step();
        step(2);

        ASSERT_TRUE(GameManager::instance);
        EXPECT_EQ(game().currentLevel->levelType, Level::LevelType::BonusAirdrop);
        EXPECT_EQ(LoadManager::instance->bonusCounter, 0);
        EXPECT_TRUE(LoadManager::instance->isUsedRewardedBonus);
        // Checked in memory and on disk, since the used flag must survive a restart.
        EXPECT_TRUE(storedSave().isUsedRewardedBonus);
        // Counted rather than searched for, so an event sent twice fails too.
        int bonusEvents = 0;
        for (const eng::AnalyticsRecord& record : sdk->social.records) bonusEvents += record.name == "Bonus" ? 1 : 0;
        EXPECT_EQ(bonusEvents, 1);
    }
}

TEST_F(UIManagerTest, BonusVideoNotWatchedChangesNothing) {
    storeProgress(3, 0, gunsOwned({0, 6, 7, 8}));
    makeAdHub();
    bootGame();
    const int loads = engine->scenes().loadsCompleted();
    ui().OnTapBonusRewarded();
    ASSERT_TRUE(sdk->ads.deliver(eng::RewardedResult::Skipped));
    // Thirty frames give a reload started by mistake time to show up in the load count.
    step(30);
    EXPECT_EQ(engine->scenes().loadsCompleted(), loads);
    EXPECT_EQ(LoadManager::instance->bonusCounter, 0);
    EXPECT_FALSE(LoadManager::instance->isUsedRewardedBonus);
    EXPECT_TRUE(shown(ui().goBonusRewarded));
}

}  // namespace
