// tests/wiring/WiredRun: every game test runs as the game does, with the level's events connected to
// the services (analytics, app events, haptics) before anything is built.
#include <gtest/gtest.h>

#include "wiring/LevelWiring.h"

namespace {

class WiredRun : public ::testing::Environment {
public:
    void SetUp() override { LevelWiring::install(); }
};

const ::testing::Environment* const wired = ::testing::AddGlobalTestEnvironment(new WiredRun);

}  // namespace
