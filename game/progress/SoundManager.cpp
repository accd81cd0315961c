#include "game/progress/SoundManager.h"

#include "platform/core/SingleInstance.h"

void SoundManager::awake() {
    // A copy made while another lives removes only its component; one made after the earlier
    // went with its scene takes over.
    if (!eng::claimSingleInstance(instance, this)) eng::destroy(this);
}
