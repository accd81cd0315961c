/*
 * Checks a pool that keeps ready-made copies of templates and hands them out by name. A pool fills
 * one holder object per entry, and a copy's active flag alone tells whether it is in use: the
 * caller activates what get returns and deactivates it to give it back. The first pool is
 * reachable through a static instance, which the tests follow through a second pool and a scene
 * reload. A counter of awake calls shows when the copies start to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/pool/ObjectPool.h"

namespace {

// Shared by every Wakes component and outliving each test, so SetUp has to reset it.
int gAwakes = 0;

class Wakes : public eng::Component {
protected:
    void awake() override { ++gAwakes; }
};

// The root is called "model" on purpose: copies must take the template's name, not the root's. The
// "trail" child lets a test see that the whole hierarchy is copied.
eng::Template counted(const std::string& name) {
    return eng::Template(name, [] {
        eng::GameObject* root = eng::GameObject::create("model");
        root->addComponent<Wakes>();
        eng::GameObject::create("trail", &root->transform());
        return root;
    });
}

class ObjectPoolTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gAwakes = 0;
    }
    eng::ObjectPool* makePool(std::vector<eng::ObjectPool::Entry> entries) {
        return eng::GameObject::create("ObjectPool")->addComponent<eng::ObjectPool>(std::move(entries));
    }
    // Expects the name of the holder, which is the template's name followed by " Pool".
    eng::Transform& holder(eng::ObjectPool& pool, const char* name) {
        eng::Transform* found = pool.transform().find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
};

TEST_F(ObjectPoolTest, FillsOneHolderPerEntryWithSleepingInactiveCopiesNamedLikeTheTemplate) {
    eng::ObjectPool* pool = makePool({{counted("Bullet"), 3}, {counted("Big_Explosion"), 2}});
    EXPECT_EQ(eng::ObjectPool::instance.get(), pool);
    ASSERT_EQ(pool->transform().childCount(), 2);
    struct Expected {
        const char* holder;
        const char* copy;
        int count;
    };
    for (const Expected& e : {Expected{"Bullet Pool", "Bullet", 3}, Expected{"Big_Explosion Pool", "Big_Explosion", 2}}) {
        SCOPED_TRACE(e.holder);
        eng::Transform& h = holder(*pool, e.holder);
        // The holder itself is active, so activating a copy under it is enough to wake the copy.
        EXPECT_TRUE(h.gameObject().activeSelf());
        ASSERT_EQ(h.childCount(), e.count);
        for (eng::Transform* copy : h.children()) {
            EXPECT_EQ(copy->gameObject().name(), e.copy);
            EXPECT_FALSE(copy->gameObject().activeSelf());
            EXPECT_EQ(copy->childCount(), 1);  // the whole hierarchy of the template
        }
    }
    EXPECT_EQ(gAwakes, 0);  // nothing of a copy runs until it is first used
}

TEST_F(ObjectPoolTest, GetHandsOutTheFirstInactiveCopyAndDeactivationGivesItBack) {
    eng::ObjectPool* pool = makePool({{counted("Spark"), 1}, {counted("Bullet"), 3}});
    eng::Transform& bullets = holder(*pool, "Bullet Pool");

    eng::GameObject* first = pool->get("Bullet");
    ASSERT_EQ(first, &bullets.getChild(0)->gameObject());
    EXPECT_FALSE(first->activeSelf());  // the caller sets it up, then activates it
    // Asking does not reserve. As long as the caller has not activated the copy, the next request
    // returns the same one, so each copy must be activated before another is asked for.
    EXPECT_EQ(pool->get("Bullet"), first);

    first->setActive(true);
    // The two requests above woke nothing; the count moves on the first activation.
    EXPECT_EQ(gAwakes, 1);
    eng::GameObject* second = pool->get("Bullet");
    EXPECT_EQ(second, &bullets.getChild(1)->gameObject());
    second->setActive(true);

    // With the first copy free and the second still busy, the search finds the first again, as it
    // goes in child order.
    first->setActive(false);
    EXPECT_EQ(pool->get("Bullet"), first);
    EXPECT_EQ(pool->get("Spark")->name(), "Spark");
}

TEST_F(ObjectPoolTest, GrowsByOneCopyPerRequestWhileEveryCopyIsInUse) {
    eng::ObjectPool* pool = makePool({{counted("Bullet"), 2}});
    std::vector<eng::GameObject*> flying;
    // Requests 1 and 2 use up the copies made at the start; 3, 4 and 5 each find all of them
    // active and add one, so the size goes 2, 2, 3, 4, 5. Activating each bullet at once is what
    // forces the growth.
    for (int request = 1; request <= 5; ++request) {
        eng::GameObject* bullet = pool->get("Bullet");
        ASSERT_NE(bullet, nullptr);
        bullet->setActive(true);
        flying.push_back(bullet);
        EXPECT_EQ(pool->size("Bullet"), std::max(2, request)) << "after request " << request;
    }
    EXPECT_EQ(holder(*pool, "Bullet Pool").childCount(), 5);

    // Grown copies stay in the pool once they come back.
    for (eng::GameObject* bullet : flying) bullet->setActive(false);
    step();
    EXPECT_EQ(pool->size("Bullet"), 5);
    // All five are free again, and the oldest comes first. The last one, made by growth, still
    // bears the plain template name.
    EXPECT_EQ(pool->get("Bullet"), flying.front());
    EXPECT_EQ(flying.back()->name(), "Bullet");
}

TEST_F(ObjectPoolTest, GivesNothingForAnUnknownNameOrWhenItMayNotGrow) {
    eng::LogCapture capture;
    eng::ObjectPool* pool = makePool({{counted("Bullet"), 1}});
    EXPECT_EQ(pool->get("Torpedo"), nullptr);
    EXPECT_TRUE(capture.containsError("Torpedo"));

    // The only copy is taken next, so the following request could be met by growth alone. It must
    // give null and leave the size at 1.
    pool->canGrow = false;
    pool->get("Bullet")->setActive(true);
    EXPECT_EQ(pool->get("Bullet"), nullptr);
    EXPECT_EQ(pool->size("Bullet"), 1);
}

TEST_F(ObjectPoolTest, ASecondPoolRemovesItselfAndTheFirstServes) {
    eng::LogCapture capture;
    eng::ObjectPool* first = makePool({{counted("Bullet"), 1}});
    eng::GameObject* secondObject = eng::GameObject::create("Another pool");
    secondObject->addComponent<eng::ObjectPool>(std::vector<eng::ObjectPool::Entry>{{counted("Bullet"), 4}});
    // A frame runs before the checks. Afterwards only the component is gone from the second
    // object, which itself lives on, and none of its four copies remain as children.
    step();
    EXPECT_EQ(eng::ObjectPool::instance.get(), first);
    EXPECT_EQ(secondObject->getComponent<eng::ObjectPool>(), nullptr);
    EXPECT_EQ(secondObject->transform().childCount(), 0);
    EXPECT_TRUE(capture.containsError("second object pool"));
}

TEST_F(ObjectPoolTest, APoolBuiltWithItsSceneFillsItAndGoesWithIt) {
    // The builder runs again on each load of the scene, so every load gets a pool and copies of
    // its own.
    engine->scenes().registerScene("Game", [] {
        auto* pool = eng::GameObject::create("ObjectPool")->addComponent<eng::ObjectPool>();
        pool->entries = {{counted("Bullet"), 2}};  // set while the scene is built, before it wakes
    });
    engine->scenes().loadSceneNow("Game");
    eng::ObjectPool* first = eng::ObjectPool::instance.get();
    ASSERT_NE(first, nullptr);
    eng::GameObject* bullet = first->get("Bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->scene(), engine->scenes().activeScene());
    // Taken with one scene loaded and its pool filled. The same count after the reload shows that
    // no old copy stays behind and nothing is made twice.
    const size_t objects = engine->objectCount();

    // The reference turns false once its object is destroyed, which the raw pointer could not
    // show.
    eng::Ref<eng::GameObject> old(bullet);
    engine->scenes().loadScene("Game");
    step();
    EXPECT_FALSE(old);
    ASSERT_TRUE(eng::ObjectPool::instance);
    EXPECT_NE(eng::ObjectPool::instance->get("Bullet"), nullptr);
    EXPECT_EQ(engine->objectCount(), objects);
}

}  // namespace
