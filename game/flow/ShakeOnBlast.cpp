/*
 * Each enable hands the blast's position to CameraShake, or does nothing without one.
 */
#include "game/flow/ShakeOnBlast.h"

#include "game/flow/CameraShake.h"
#include "platform/core/GameObject.h"

void ShakeOnBlast::onEnable() {
    if (CameraShake::instance) CameraShake::instance->ShakeFrom(transform().position());
}
