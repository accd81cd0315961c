// tests/support/EngineFixture: a headless engine for one test, stepped a frame at a time.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"

namespace test {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Layers::reset();
        engine = std::make_unique<eng::Engine>();
    }
    void TearDown() override { engine.reset(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->step();
    }

    std::unique_ptr<eng::Engine> engine;
};

}  // namespace test
