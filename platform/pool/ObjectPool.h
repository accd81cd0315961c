// platform/pool/ObjectPool: copies of templates made once and reused, so play creates nothing per shot.
// Owns, under its object, one holder per entry ("<template name> Pool") and the copies under it.
// Fills when it wakes; get() hands out the first inactive copy, making one more when all are in use.
// Resetting and activating a copy is the caller's; deactivating it gives it back. Nothing is destroyed.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace eng {

class ObjectPool : public Component {
public:
    struct Entry {
        Template source;
        int count = 0;
    };

    ObjectPool() = default;
    explicit ObjectPool(std::vector<Entry> entries) : entries(std::move(entries)) {}

    // One pool per scene load.
    static inline Ref<ObjectPool> instance;

    std::vector<Entry> entries;  // set before the pool wakes
    bool canGrow = true;

    // The first inactive copy of the template of this name, still inactive; none for a name no entry
    // holds, or when every copy is in use and the pool may not grow.
    GameObject* get(std::string_view name);

    // Copies of this template the pool holds, free or in use (0 for an unknown name).
    int size(std::string_view name) const;

protected:
    void awake() override;

private:
    struct Holder {
        Template source;
        Ref<GameObject> holder;
        std::vector<Ref<GameObject>> copies;  // creation order: "first inactive" is the first found here
    };

    // Inside an open build, so the copy stays asleep under the builder's holder until put away.
    GameObject* makeCopy(Holder& pool);

    std::vector<Holder> pools_;
};

}  // namespace eng
