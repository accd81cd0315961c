// game/flow/TestManager: a scene's way of trying out one level, of any mission kind.
// Owns the test level; while testEnable is set every level choice yields it.
// Registers at creation as the single instance of this load; a second copy destroys itself.
// Does not survive a reload: the next load of the scene brings its own.
#pragma once

#include <memory>

#include "game/flow/Level.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TestManager : public eng::Component {
public:
    static inline eng::Ref<TestManager> instance;

    std::shared_ptr<Level> testLevel = std::make_shared<Level>();
    bool testEnable = false;

protected:
    void awake() override;
};
