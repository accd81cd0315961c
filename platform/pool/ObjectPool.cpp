/*
 * Fills a list of inactive copies for each entry on waking, then finds free ones by name. A copy
 * is free while its own active flag is off, so the caller takes it by activating it and returns it
 * by deactivating it. Calling get twice without activating in between yields the same copy.
 */
#include "platform/pool/ObjectPool.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"

namespace eng {

void ObjectPool::awake() {
    if (!claimSingleInstance(instance, this)) {
        Log::error("pool: a second object pool removes itself; the first one serves");
        destroy(this);
        return;
    }
    // Copies are built asleep and put away inactive: nothing of theirs wakes, enables or plays
    // while the pool fills; a copy wakes on its first use.
    BuildScope build;
    pools_.reserve(entries.size());
    for (const Entry& entry : entries) {
        GameObject* holder = GameObject::create(entry.source.name() + " Pool", &transform());
        Holder& pool = pools_.emplace_back(Holder{entry.source, holder, {}});
        // A negative count would become a huge size_t, so it reserves nothing, and the loop below
        // makes no copies.
        pool.copies.reserve(static_cast<size_t>(entry.count > 0 ? entry.count : 0));
        for (int i = 0; i < entry.count; ++i) makeCopy(pool);
    }
}

GameObject* ObjectPool::get(std::string_view name) {
    for (Holder& pool : pools_) {
        // The first pool of this name decides the result; a later one with the same name is not
        // tried.
        if (pool.source.name() != name) continue;
        for (const Ref<GameObject>& copy : pool.copies) {
            if (copy && !copy->activeSelf()) return copy.get();
        }
        if (!canGrow) {
            Log::error("pool: every " + std::string(name) + " is in use and the pool may not grow");
            return nullptr;
        }
        BuildScope build;
        return makeCopy(pool);
    }
    Log::error("pool: no pool holds " + std::string(name));
    return nullptr;
}

// Counts copies in use as well as free ones; an unknown name gives 0.
int ObjectPool::size(std::string_view name) const {
    for (const Holder& pool : pools_) {
        if (pool.source.name() == name) return static_cast<int>(pool.copies.size());
    }
    return 0;
}

GameObject* ObjectPool::makeCopy(Holder& pool) {
    if (!pool.holder) return nullptr;
    GameObject* copy = pool.source.instantiate();
    if (!copy) return nullptr;
    // Being inactive is what marks the new copy as free to get.
    copy->setActive(false);
    copy->setName(pool.source.name());
    copy->transform().setParent(&pool.holder->transform(), false);
    pool.copies.emplace_back(copy);
    return copy;
}

}  // namespace eng
