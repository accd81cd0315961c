#include "game/flow/MarkerPopper.h"

#include <glm/glm.hpp>

#include "game/flow/LevelScreens.h"
#include "platform/tween/Tweens.h"

// Quick successive markers overlap. A marker that has gone is shown again for a later one rather
// than made anew, so steady fire makes nothing.
eng::GameObject* MarkerPopper::Pop(const eng::Template& marker, float grow, float growSeconds, float shrinkDelay,
                                   float shrinkSeconds) {
    LevelScreens* ui = LevelScreens::current.get();
    if (!ui || !marker) return nullptr;
    eng::GameObject* copy = nullptr;
    for (const eng::Ref<eng::GameObject>& candidate : made) {
        if (candidate && !candidate->activeSelf()) {
            copy = candidate.get();
            // Back where the template stands, as a new copy would be.
            const eng::Transform& original = marker.prototype()->transform();
            copy->transform().setLocalPosition(original.localPosition());
            copy->transform().setLocalRotation(original.localRotation());
            break;
        }
    }
    if (!copy) {
        copy = marker.instantiate(&ui->transform());
        if (!copy) return nullptr;
        made.emplace_back(copy);
    }
    copy->transform().setLocalScale(glm::vec3(0.0f));
    copy->setActive(true);
    // A tween ends with its target, so its callbacks only ever see the marker alive.
    eng::Tweens::scale(copy->transform(), glm::vec3(grow), growSeconds).onComplete([copy, shrinkDelay, shrinkSeconds] {
        eng::Tweens::scale(copy->transform(), glm::vec3(0.0f), shrinkSeconds).setDelay(shrinkDelay).onComplete([copy] {
            copy->setActive(false);
        });
    });
    return copy;
}
