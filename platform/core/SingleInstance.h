// platform/core/SingleInstance: the static `instance` of a class that exists once per scene load.
// Owns nothing: the instance is a Ref, empty once its object is destroyed.
// Called from awake; a second copy finds the place taken and removes itself as its class says.
// Whether the second copy destroys its object or only itself is the class's choice.
#pragma once

#include "platform/core/Ref.h"

namespace eng {

// Takes the place if it is free; false when another live instance holds it.
template <class T>
bool claimSingleInstance(Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) return false;
    instance = Ref<T>(self);
    return true;
}

}  // namespace eng
