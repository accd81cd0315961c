/*
 * Drives one frame at a time and keeps the registry of live objects and components that the frame
 * walks. Creation feeds adopt() and registerComponent(), which file components into per-call lists
 * and per-class lists; step() then walks the call lists. Destruction is queued during the frame
 * and carried out by flushDestroys(), so game code doesn't lose an object halfway through an
 * update pass. Removing a component only blanks its call slots, and compactComponents() closes the
 * gaps once the passes are over. Type searches read the per-class lists through a cache filled on
 * demand.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng {
namespace {

// The values index calls_, slots_ and kListCalls alike, so the enum and the mask table must keep
// the same order.
enum CallList { kFixedList, kUpdateList, kLateList };
constexpr unsigned kListCalls[kCallLists] = {kCallsFixedUpdate, kCallsUpdate, kCallsLateUpdate};

}  // namespace

Engine::Engine(Options options)
    : clock_(options.headless || options.fixedFrames), scenes_(*this), headless_(options.headless) {
    // Throws before current_ is touched. A constructor that throws never reaches the destructor,
    // so the engine already running stays current.
    if (current_) throw std::logic_error("engine: only one engine runs at a time");
    current_ = this;
}

Engine::~Engine() {
    // Objects go first: their onDestroy may still talk to physics or the renderer.
    for (GameObject* root : rootObjects()) destroyNow(root);
    // Whatever an onDestroy created meanwhile is dropped here rather than through destroyNow().
    objects_.clear();
    physics_.reset();
    tweens_.reset();
    renderer_.reset();
    // Cleared last, so callbacks and the systems' destructors above can still call
    // Engine::current().
    current_ = nullptr;
}

Engine& Engine::current() {
    if (!current_) throw std::logic_error("engine: no engine is running");
    return *current_;
}

void Engine::step() {
    auto lap = std::chrono::steady_clock::now();
    input_.sample();                // this frame's pointer, axis and keys
    clock_.advance();               // real and scaled time, capped
    runFixedSteps();                // fixedUpdate, physics step, contacts
    runStarts();
    runUpdates();                   // creation order
    advanceTweens();
    invokes_.runDue(clock_.time());
    routines_.resumeDue(clock_.frameCount(), clock_.time(), clock_.unscaledTime());  // after updates
    runLateUpdates();
    flushDestroysAndSceneSwitch();
    // Assigning a whole new struct also zeroes the previous frame's pass times before render()
    // adds its own.
    frameTimes_ = FrameTimes{.frame = clock_.frameCount(), .gameMs = lapMs(lap)};
    render();                       // window only; adds the passes' times
    reportFrameTimes();             // the whole split, to the frame log
}

// The quit flag is read between frames, so a frame that asks to quit still runs to its end.
void Engine::run(long long frames) {
    for (long long i = 0; i < frames && !quitRequested_; ++i) step();
}

void Engine::runFixedSteps() {
    while (clock_.takeFixedStep()) {
        clock_.setInFixedStep(true);
        const auto& list = calls_[kFixedList];
        // The count is taken once: a component added by a callback lands past it and waits for the
        // next pass. Indexing stays valid if that addition reallocates the list.
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = list[i];
            // Starts run later in the frame than this, so a new component gets no fixedUpdate
            // before the frame after its start.
            if (c && c->started_ && c->enabledCalled_) c->fixedUpdate();
        }
        if (physics_) physics_->fixedStep(Clock::kFixedStep);
        clock_.setInFixedStep(false);
    }
}

void Engine::runStarts() {
    // A start may enable more components; they start in this same pass, before any update.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        // The pointer is copied out first, because start() may queue more components and
        // reallocate the queue.
        Component* c = startQueue_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enabledCalled_) continue;
        // Set before the call, so a component that is queued again from inside its own start() is
        // skipped by the test above.
        c->started_ = true;
        c->start();
    }
    startQueue_.clear();
}

void Engine::runUpdates() {
    // Components created during this pass wait for their start, next frame.
    const auto& list = calls_[kUpdateList];
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Null marks a component unregistered since the last compaction. The flags are read at
        // call time, so one disabled earlier in this pass is skipped at once.
        if (c && c->started_ && c->enabledCalled_) c->update();
    }
}

void Engine::advanceTweens() {
    if (tweens_) tweens_->advance(clock_.deltaTime(), clock_.unscaledDeltaTime());
}

void Engine::runLateUpdates() {
    const auto& list = calls_[kLateList];
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enabledCalled_) c->lateUpdate();
    }
}

void Engine::flushDestroysAndSceneSwitch() {
    flushDestroys();
    scenes_.processPending();
    // Last, so gaps left by the destroys and by any scene change are closed together, when no pass
    // is walking the lists.
    compactComponents();
}

void Engine::render() {
    if (renderer_) renderer_->render();
}

void Engine::reportFrameTimes() {
    if (frameWatcher_) frameWatcher_(frameTimes_);
}

GameObject* Engine::adopt(std::unique_ptr<GameObject> object) {
    // Read before the push, the size is the index the object is about to take. The returned
    // pointer survives growth of the vector, which moves only the unique_ptrs.
    object->registryIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

void Engine::registerComponent(Component* component, std::type_index type) {
    // Serials rise in the order components are attached, which lets listedBefore() order those on
    // one object.
    component->serial_ = nextSerial_++;
    for (int list = 0; list < kCallLists; ++list) {
        if (!(component->calls_ & kListCalls[list])) continue;
        component->slots_[list] = calls_[list].size();
        calls_[list].push_back(component);
    }
    std::unique_ptr<ComponentList>& members = byType_[type];
    // The first component of a class creates its list. The list stays when its last member goes,
    // so the indices kept in TypeQuery::undecided remain valid.
    if (!members) {
        members = std::make_unique<ComponentList>();
        typeLists_.push_back(members.get());
    }
    component->typeList_ = members.get();
    component->typeSlot_ = members->members.size();
    members->members.push_back(component);
}

void Engine::unregisterComponent(Component* component) {
    for (int list = 0; list < kCallLists; ++list) {
        // Blanked, not erased: erasing would shift the components behind it, spoiling their slots_
        // and any pass now walking the list.
        if (component->calls_ & kListCalls[list]) calls_[list][component->slots_[list]] = nullptr;
    }
    componentsDirty_ = true;
    // Swap-remove: the lists of a type are sorted when asked for.
    std::vector<Component*>& members = component->typeList_->members;
    const size_t slot = component->typeSlot_;
    if (slot != members.size() - 1) {
        members[slot] = members.back();
        members[slot]->typeSlot_ = slot;
    }
    members.pop_back();
}

void Engine::queueStart(Component* component) {
    component->startQueued_ = true;
    startQueue_.emplace_back(component);
}

void Engine::queueDestroy(GameObject* object) {
    // Marked at once, so further destroy() calls on the object are ignored while it waits.
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::queueDestroyAt(GameObject* object, double gameTime) {
    // The time is absolute on the scaled clock, and the object isn't marked pending until it falls
    // due.
    timedDestroys_.emplace_back(Ref<GameObject>(object), gameTime);
}

void Engine::queueDestroy(Component* component) {
    componentDestroyQueue_.emplace_back(component);
}

void Engine::flushDestroys() {
    if (!timedDestroys_.empty()) {
        // destroy() here only queues and runs no callbacks, so this list can't change under the
        // loop. Something destroyed at time 10 with a delay of 2 is queued by the first flush
        // where time() is at least 12, and goes in that same flush.
        for (auto& [object, at] : timedDestroys_) {
            if (object && clock_.time() >= at) destroy(object.get());
        }
        timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                            [](const auto& d) { return !d.first || d.first->destroyPending(); }),
                             timedDestroys_.end());
    }
    // An onDestroy may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The size is read again each round, as an onDestroy may append to the queue being walked.
        for (size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
            if (Component* c = componentDestroyQueue_[i].get()) destroyComponentNow(c);
        }
        componentDestroyQueue_.clear();
        for (size_t i = 0; i < destroyQueue_.size(); ++i) {
            if (GameObject* o = destroyQueue_[i].get()) destroyNow(o);
        }
        destroyQueue_.clear();
    }
}

void Engine::destroyNow(GameObject* object) {
    // The whole subtree, parents before children.
    std::vector<GameObject*> subtree{object};
    // The list grows while it is walked, level by level: a root with children A and B, and C under
    // A, gives root, A, B, C.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    }
    // The whole subtree is disabled before the first onDestroy, and nothing is freed until every
    // onDestroy has run, so those callbacks can still reach their relatives.
    for (GameObject* o : subtree) {
        o->destroyPending_ = true;
        for (auto& c : o->components_) {
            c->callDisable();
            if (c->routineCount_ > 0) routines_.stopAllOwnedBy(*c);
        }
        o->activeInHierarchy_ = false;
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            invokes_.cancelAll(*c);
            // A component that never awoke gets no onDestroy. The flag is set before the call, so
            // destroying itself from there is ignored.
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->onDestroy();
            }
            c->destroyed_ = true;
        }
    }
    // Only the top needs unlinking, since its parent outlives it; the links below go with the
    // subtree.
    object->transform().unlinkFromParent();
    // Backwards, so children are freed before their parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) unregisterComponent(c.get());
        // Swap-remove from the registry; this frees the object and its components.
        const size_t index = o->registryIndex_;
        // The last object takes the freed index, so registry order isn't creation order:
        // destroying A in {A, B, C} leaves {C, B}, and find() then meets C before B.
        if (index != objects_.size() - 1) {
            std::swap(objects_[index], objects_.back());
            objects_[index]->registryIndex_ = index;
        }
        objects_.pop_back();
    }
}

void Engine::destroyComponentNow(Component* component) {
    GameObject* owner = component->owner_;
    component->callDisable();
    if (component->routineCount_ > 0) routines_.stopAllOwnedBy(*component);
    invokes_.cancelAll(*component);
    if (component->awoken_ && !component->destroyed_) {
        component->destroyed_ = true;
        component->onDestroy();
    }
    component->destroyed_ = true;
    // Must come before removeComponent(), which frees the component whose slots are read here.
    unregisterComponent(component);
    owner->removeComponent(component);
}

void Engine::compactComponents() {
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    for (int list = 0; list < kCallLists; ++list) {
        std::vector<Component*>& calls = calls_[list];
        size_t out = 0;
        for (Component* c : calls) {
            if (!c) continue;
            // Survivors slide down in their old order and learn their new slot: {A, null, B}
            // becomes {A, B}, with B moving from 2 to 1.
            c->slots_[list] = out;
            calls[out++] = c;
        }
        calls.resize(out);
    }
}

// The classes that are `type` (the class itself or one derived from it). A class is tested on one
// of its live members, once; one with none when asked is tested again at the next ask.
const std::vector<ComponentList*>& Engine::listsOfType(std::type_index type, TypeTest test) const {
    TypeQuery& query = queries_[type];
    // Only classes that appeared since the last ask are added; those already decided aren't tested
    // again.
    for (; query.seen < typeLists_.size(); ++query.seen) query.undecided.push_back(query.seen);
    for (size_t i = 0; i < query.undecided.size();) {
        ComponentList* list = typeLists_[query.undecided[i]];
        if (list->members.empty()) {
            ++i;
            continue;
        }
        // The members share one exact class, so the first one answers for all.
        if (test(list->members.front())) query.lists.push_back(list);
        // The last entry fills the hole and i stays put, so that entry is tested next.
        query.undecided[i] = query.undecided.back();
        query.undecided.pop_back();
    }
    return query.lists;
}

// The order a scan of the registry meets components in: by object, then by place on the object.
bool Engine::listedBefore(const Component* a, const Component* b) const {
    if (a->owner_ != b->owner_) return a->owner_->registryIndex_ < b->owner_->registryIndex_;
    return a->serial_ < b->serial_;
}

std::vector<Component*> Engine::componentsOfType(std::type_index type, TypeTest test) const {
    std::vector<Component*> out;
    for (const ComponentList* list : listsOfType(type, test)) {
        for (Component* c : list->members) {
            if (c->owner_->activeInHierarchy()) out.push_back(c);
        }
    }
    // Needed because swap-removal and the grouping by class leave the candidates in no useful
    // order.
    std::sort(out.begin(), out.end(), [this](const Component* a, const Component* b) { return listedBefore(a, b); });
    return out;
}

// Gives the component that would head componentsOfType(), by a minimum scan without the sort.
Component* Engine::firstOfType(std::type_index type, TypeTest test) const {
    Component* first = nullptr;
    for (const ComponentList* list : listsOfType(type, test)) {
        for (Component* c : list->members) {
            if (c->owner_->activeInHierarchy() && (!first || listedBefore(c, first))) first = c;
        }
    }
    return first;
}

// Returns a copy, inactive roots included, so the destructor can destroy objects while walking it.
std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->transform().parent()) roots.push_back(o.get());
    }
    return roots;
}

// Skips inactive objects; among equal names the lowest registry index wins.
GameObject* Engine::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && o->name() == name) return o.get();
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
    return nullptr;
}

namespace Time {

// Apart from fixedDeltaTime(), a constant, these functions throw std::logic_error when no engine
// is running.
float deltaTime() { return Engine::current().clock().deltaTime(); }
float unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime(); }
double time() { return Engine::current().clock().time(); }
double unscaledTime() { return Engine::current().clock().unscaledTime(); }
float fixedDeltaTime() { return Clock::kFixedStep; }
float timeScale() { return Engine::current().clock().timeScale(); }
void setTimeScale(float scale) { Engine::current().clock().setTimeScale(scale); }
long long frameCount() { return Engine::current().clock().frameCount(); }
int targetFrameRate() { return Engine::current().clock().targetFrameRate; }
void setTargetFrameRate(int framesPerSecond) { Engine::current().clock().targetFrameRate = framesPerSecond; }

}  // namespace Time

}  // namespace eng
