/*
 * Claims the shared instance on waking; a failed claim destroys this component.
 */
#include "game/flow/TestManager.h"

#include "platform/core/SingleInstance.h"

void TestManager::awake() {
    if (!eng::claimSingleInstance(instance, this)) eng::destroy(this);
}
