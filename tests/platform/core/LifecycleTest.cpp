/*
 * Pins down when and in what order the engine calls a component's hooks, from creation through
 * frames, deactivation, destruction, template copies and scene loads. The recording components
 * append "label.hook" strings to one shared list, and a test acts on the engine, steps it by whole
 * frames, then takes the list and compares it with the expected sequence. Taking also empties the
 * list, so a comparison covers just the calls made since the last take. The list outlives a single
 * test, so the fixture clears it in SetUp. Later tests use the same recorders to check reference
 * validity, scene activation and lookups by type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace {

// Entries are appended in call order, so an equality check on this list proves the sequence and
// the absence of extra calls, not merely that a hook ran.
std::vector<std::string> gCalls;

// Overrides seven hooks, so a missing entry in the list means that the engine did not make that
// call.
class Recorder : public eng::Component {
public:
    explicit Recorder(std::string label) : label(std::move(label)) {}
    std::string label;
    // Never written to the call list; the template test sets it after addComponent() to see that a
    // copy carries it.
    int value = 0;

protected:
    void awake() override { gCalls.push_back(label + ".awake"); }
    void onEnable() override { gCalls.push_back(label + ".onEnable"); }
    void start() override { gCalls.push_back(label + ".start"); }
    void update() override { gCalls.push_back(label + ".update"); }
    void lateUpdate() override { gCalls.push_back(label + ".lateUpdate"); }
    void onDisable() override { gCalls.push_back(label + ".onDisable"); }
    void onDestroy() override { gCalls.push_back(label + ".onDestroy"); }
};

class Lifecycle : public test::EngineFixture {
protected:
    // The clear comes after the base set-up, so a test starts from an empty list whatever an
    // earlier test or the base set-up left there.
    void SetUp() override {
        EngineFixture::SetUp();
        gCalls.clear();
    }
    // std::exchange hands out the old contents and leaves an empty list behind. Tests also call
    // this bare, to throw away the calls of their own set-up.
    std::vector<std::string> take() { return std::exchange(gCalls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, CreateCallsAwakeAndEnableAtOnceAndStartBeforeTheFirstUpdate) {
    eng::GameObject::create("a")->addComponent<Recorder>("a");
    // Both calls have happened before any step, inside addComponent() itself; start is held back
    // until the frame begins.
    EXPECT_EQ(take(), (Calls{"a.awake", "a.onEnable"}));
    step();
    EXPECT_EQ(take(), (Calls{"a.start", "a.update", "a.lateUpdate"}));
    step();
    EXPECT_EQ(take(), (Calls{"a.update", "a.lateUpdate"}));
}

TEST_F(Lifecycle, DeactivationReachesChildrenAndStartIsNeverRepeated) {
    eng::GameObject* parent = eng::GameObject::create("p");
    parent->addComponent<Recorder>("p");
    eng::GameObject::create("c", &parent->transform())->addComponent<Recorder>("c");
    step();
    take();

    // The child's own active flag is untouched, yet its component is disabled too, after the
    // parent's.
    parent->setActive(false);
    EXPECT_EQ(take(), (Calls{"p.onDisable", "c.onDisable"}));
    step();
    EXPECT_TRUE(take().empty());

    parent->setActive(true);
    EXPECT_EQ(take(), (Calls{"p.onEnable", "c.onEnable"}));
    step();
    // No start appears here: both components had theirs in the first step, and reactivation does
    // not earn another.
    EXPECT_EQ(take(), (Calls{"p.update", "c.update", "p.lateUpdate", "c.lateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesOnFirstActivation) {
    eng::GameObject* o = eng::GameObject::create("o");
    o->setActive(false);
    // The object is already inactive when the component arrives, so awake is put off rather than
    // skipped, and comes with the first activation.
    o->addComponent<Recorder>("o");
    EXPECT_TRUE(take().empty());
    o->setActive(true);
    EXPECT_EQ(take(), (Calls{"o.awake", "o.onEnable"}));
}

TEST_F(Lifecycle, DestroyIsCarriedOutAtTheEndOfTheFrame) {
    eng::GameObject* o = eng::GameObject::create("o");
    auto* r = o->addComponent<Recorder>("o");
    eng::GameObject::create("child", &o->transform())->addComponent<Recorder>("child");
    // The Ref can be asked whether its component still exists; the raw pointer r cannot.
    eng::Ref<Recorder> ref(r);
    step();
    take();

    eng::destroy(o);
    EXPECT_TRUE(ref);  // still there for the rest of this frame
    EXPECT_TRUE(take().empty());
    step();
    // The doomed objects still get the update and lateUpdate of this frame. Then onDisable runs
    // through the whole hierarchy, parent first, before the first onDestroy, so no object is
    // destroyed while its child is still enabled.
    EXPECT_EQ(take(), (Calls{"o.update", "child.update", "o.lateUpdate", "child.lateUpdate", "o.onDisable",
                             "child.onDisable", "o.onDestroy", "child.onDestroy"}));
    EXPECT_FALSE(ref);
    // Only o was passed to destroy(); a count of zero shows that the child went with it.
    EXPECT_EQ(engine->objectCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    eng::GameObject* o = eng::GameObject::create("o");
    eng::Ref<eng::GameObject> ref(o);
    eng::destroy(o, 0.5f);
    // The counts fit frames of 1/60 s: 29 steps make 0.483 s, short of the delay, and 31 make
    // 0.517 s, past it. Frame 30 is not checked, since summed rounding could put it on either side
    // of 0.5. Another step length would need other counts.
    step(29);
    EXPECT_TRUE(ref);
    step(2);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, TemplateCopyWakesOnlyWhenCompleteAndPlaced) {
    const eng::Template tmpl("Plane", [] {
        eng::GameObject* root = eng::GameObject::create("Plane");
        auto* r = root->addComponent<Recorder>("plane");
        eng::GameObject::create("Wing", &root->transform())->addComponent<Recorder>("wing");
        r->value = 42;  // set after the component was added: awake must still see it
        return root;
    });

    struct Seen {
        // Reads the field at the moment of the call, which below is after instantiate() has
        // returned.
        static int valueAtAwake(eng::GameObject* o) { return o->getComponent<Recorder>()->value; }
    };
    EXPECT_EQ(tmpl.prototypeComponent<Recorder>()->value, 42);
    // An inactive prototype is what keeps the builder's addComponent() calls silent, although the
    // same calls on an active object would wake it at once.
    EXPECT_FALSE(tmpl.prototype()->activeInHierarchy());
    EXPECT_TRUE(take().empty());  // the prototype never wakes

    eng::GameObject* copy = tmpl.instantiate({5, 0, 0}, glm::quat(1, 0, 0, 0));
    // Each object gets awake and onEnable together, the root before its child; the awakes are not
    // gathered into a pass of their own.
    EXPECT_EQ(take(), (Calls{"plane.awake", "plane.onEnable", "wing.awake", "wing.onEnable"}));
    EXPECT_EQ(Seen::valueAtAwake(copy), 42);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform().position().x, 5.0f);
    EXPECT_EQ(copy->scene(), engine->scenes().activeScene());
}

// A Template is copied into every field that names it, and scene builders make those copies at each
// load: a prototype per copy would pile up a hierarchy per load.
TEST_F(Lifecycle, TemplateCopiesShareOnePrototype) {
    int builds = 0;
    const eng::Template tmpl("Plane", [&builds] {
        ++builds;
        return eng::GameObject::create("Plane");
    });
    // The copies are made before the prototype is first asked for, so sharing must hold even if
    // the builder runs only on demand.
    const eng::Template copy = tmpl;
    const eng::Template copyOfCopy(copy);
    EXPECT_EQ(copy.prototype(), tmpl.prototype());
    EXPECT_EQ(copyOfCopy.prototype(), tmpl.prototype());
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(copyOfCopy == tmpl);
}

TEST_F(Lifecycle, APrototypeLivesAsLongAsACopyOfItsTemplate) {
    // Held by unique_ptr so that reset() can end the life of one template at a chosen point.
    auto original = std::make_unique<eng::Template>("Plane", [] {
        eng::GameObject* root = eng::GameObject::create("Plane");
        eng::GameObject::create("Wing", &root->transform());
        return root;
    });
    auto copy = std::make_unique<eng::Template>(*original);
    // These Refs only observe: the prototype one turns false below while it is itself still in
    // scope.
    eng::Ref<eng::GameObject> prototype(original->prototype());
    eng::Ref<eng::GameObject> placed(original->instantiate());

    original.reset();
    // Destruction is carried out at a frame's end, so without this step the next check would pass
    // even if the prototype had already been marked to go.
    step();
    EXPECT_TRUE(prototype) << "a copy still names the template";
    copy.reset();
    step();
    EXPECT_FALSE(prototype);
    EXPECT_TRUE(placed) << "a copy placed in the scene is the scene's, not the template's";
}

TEST_F(Lifecycle, RefsNarrowToTheirKind) {
    auto* r = eng::GameObject::create("o")->addComponent<Recorder>("o");
    eng::Ref<eng::Component> base(r);
    EXPECT_TRUE(base.as<Recorder>());
    // Narrowing gives another Ref to the same component, not a copy of it.
    EXPECT_EQ(base.as<Recorder>().get(), r);
    eng::Ref<Recorder> none;
    EXPECT_FALSE(none);
}

class SceneTest : public Lifecycle {};

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyUntilActivationIsAllowed) {
    int builds = 0;
    engine->scenes().registerScene("Game", [&] {
        ++builds;
        eng::GameObject::create("Level")->addComponent<Recorder>("level");
    });
    auto load = engine->scenes().loadSceneAsync("Game");
    // Set before the first step, so that the load cannot activate the scene ahead of the checks.
    load->allowSceneActivation = false;
    step(10);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    // Registering and loading have not run the builder yet; it runs when activation is allowed.
    EXPECT_EQ(builds, 0);

    load->allowSceneActivation = true;
    step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "Game");
}

TEST_F(SceneTest, ReloadDestroysTheOldLoadButKeepsSurvivors) {
    engine->scenes().registerScene("Game", [] { eng::GameObject::create("Level")->addComponent<Recorder>("level"); });
    engine->scenes().loadSceneNow("Game");
    eng::GameObject* keeper = eng::GameObject::create("Keeper");
    eng::dontDestroyOnLoad(keeper);
    // Tied to this particular object, unlike find(), which goes by name and after the reload
    // returns the new Level.
    eng::Ref<eng::GameObject> level(engine->find("Level"));
    take();

    engine->scenes().loadScene("Game");
    // loadScene() takes effect during a frame, whereas loadSceneNow() above had built the level by
    // the time it returned.
    step();
    EXPECT_FALSE(level);
    EXPECT_NE(engine->find("Level"), nullptr);
    EXPECT_NE(engine->find("Keeper"), nullptr);
    const Calls calls = take();
    // The entries are counted from the end because the old level may have made other calls earlier
    // in the frame. The size is unsigned, so this check must stop the test before size() - 4 could
    // wrap round.
    ASSERT_GE(calls.size(), 4u);
    // The old level goes before the new one wakes.
    EXPECT_EQ(calls[calls.size() - 4], "level.onDisable");
    EXPECT_EQ(calls[calls.size() - 3], "level.onDestroy");
    EXPECT_EQ(calls[calls.size() - 2], "level.awake");
}

}  // namespace

namespace {

// Only what a class overrides is called; these record into the same list as Recorder.
class UpdateOnly : public eng::Component {
public:
    explicit UpdateOnly(std::string label) : label(std::move(label)) {}
    std::string label;

protected:
    void update() override { gCalls.push_back(label + ".update"); }
};

// Inherits update and adds lateUpdate, so it must receive both: an override in a base class counts
// as much as its own.
class LateOnly : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;

protected:
    void lateUpdate() override { gCalls.push_back(label + ".lateUpdate"); }
};

// Overrides nothing; placed between recorders to show that it does not disturb their order.
class Quiet : public eng::Component {};

}  // namespace

TEST_F(Lifecycle, EachPerFrameCallKeepsCreationOrderAcrossKinds) {
    eng::GameObject* a = eng::GameObject::create("a");
    a->addComponent<UpdateOnly>("u1");
    a->addComponent<Quiet>();
    eng::GameObject::create("b")->addComponent<LateOnly>("l");
    // Added to the first object but after b's component, so it is called after "l": order follows
    // the creation of components, not of their objects.
    a->addComponent<Recorder>("r");
    eng::GameObject::create("c")->addComponent<UpdateOnly>("u2");
    step();
    take();
    step();
    EXPECT_EQ(take(), (Calls{"u1.update", "l.update", "r.update", "u2.update", "l.lateUpdate", "r.lateUpdate"}));
}

TEST_F(Lifecycle, ComponentsChangedMidFrameJoinAndLeaveTheCalls) {
    eng::GameObject* o = eng::GameObject::create("o");
    auto* first = o->addComponent<Recorder>("first");
    auto* second = o->addComponent<Recorder>("second");
    // It was enabled when added, so it has had awake and onEnable, but it is switched off before a
    // frame could start it.
    second->setEnabled(false);
    take();
    step();
    EXPECT_EQ(take(), (Calls{"first.start", "first.update", "first.lateUpdate"}));

    // Enabled later: it starts at the next frame's start, then joins in its creation place.
    second->setEnabled(true);
    EXPECT_EQ(take(), (Calls{"second.onEnable"}));
    step();
    EXPECT_EQ(take(), (Calls{"second.start", "first.update", "second.update", "first.lateUpdate", "second.lateUpdate"}));

    // A component removed leaves the lists at the frame's end; one added after it is called in its place.
    eng::destroy(first);
    // "late" overrides update alone, so its start and lateUpdate leave no entry in the lists
    // below.
    eng::GameObject::create("late")->addComponent<UpdateOnly>("late");
    step();
    EXPECT_EQ(take(), (Calls{"first.update", "second.update", "late.update", "first.lateUpdate", "second.lateUpdate",
                             "first.onDisable", "first.onDestroy"}));
    step();
    EXPECT_EQ(take(), (Calls{"second.update", "late.update", "second.lateUpdate"}));
}

TEST_F(Lifecycle, FindObjectsOfTypeSeesLiveActiveObjectsInRegistryOrder) {
    eng::GameObject* a = eng::GameObject::create("a");
    auto* a1 = a->addComponent<UpdateOnly>("a1");
    auto* a2 = a->addComponent<LateOnly>("a2");  // a kind of UpdateOnly
    eng::GameObject* b = eng::GameObject::create("b");
    auto* b1 = b->addComponent<LateOnly>("b1");
    eng::GameObject* hidden = eng::GameObject::create("hidden");
    hidden->addComponent<UpdateOnly>("h");
    hidden->setActive(false);

    // A lookup by a base type also finds derived components, hence a2 and b1; "h" is left out
    // because its object is inactive.
    EXPECT_EQ(engine->findObjectsOfType<UpdateOnly>(), (std::vector<UpdateOnly*>{a1, a2, b1}));
    EXPECT_EQ(engine->findObjectsOfType<LateOnly>(), (std::vector<LateOnly*>{a2, b1}));
    EXPECT_EQ(engine->findObjectOfType<UpdateOnly>(), a1);
    EXPECT_EQ(engine->findObjectOfType<Recorder>(), nullptr);

    // A kind first seen after it was asked for is found; one destroyed is gone after the frame.
    eng::GameObject* c = eng::GameObject::create("c");
    auto* r = c->addComponent<Recorder>("r");
    EXPECT_EQ(engine->findObjectOfType<Recorder>(), r);
    eng::destroy(a);  // the registry fills its place with its last object, c
    EXPECT_EQ(engine->findObjectsOfType<LateOnly>(), (std::vector<LateOnly*>{a2, b1}));  // until the frame ends
    step();
    hidden->setActive(true);
    // Both components of a are gone, and the one on hidden appears now that its object is active.
    // The object c, moved into a's place, holds no UpdateOnly and so does not show.
    EXPECT_EQ(engine->findObjectsOfType<UpdateOnly>(), (std::vector<UpdateOnly*>{b1, hidden->getComponent<UpdateOnly>()}));
}
