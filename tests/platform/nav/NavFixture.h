// tests/platform/nav/NavFixture: a headless engine with a square sea 200 across, at height 2, and a
// 40 × 40 rock in its middle; boats of radius 2.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavSurface.h"

namespace test {

class NavFixture : public EngineFixture {
protected:
    static constexpr float kSeaHeight = 2.0f;
    static constexpr float kRadius = 2.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        surface = eng::GameObject::create("sea")->addComponent<eng::NavSurface>();
        ASSERT_TRUE(surface->bake(settings({eng::NavObstacle::box({0, 0}, {40, 40})})));
    }

    static eng::NavBakeSettings settings(std::vector<eng::NavObstacle> obstacles) {
        eng::NavBakeSettings s;
        s.outline = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
        s.height = kSeaHeight;
        s.obstacles = std::move(obstacles);
        s.agentRadius = kRadius;
        s.cellSize = 1.0f;
        return s;
    }

    // Inside the rock, widened by `margin` on every side.
    static bool inRock(const glm::vec3& p, float margin = 0.0f) {
        return std::abs(p.x) < 20.0f + margin && std::abs(p.z) < 20.0f + margin;
    }

    // Points every half unit along the path's legs.
    static std::vector<glm::vec3> along(const std::vector<glm::vec3>& corners) {
        std::vector<glm::vec3> points;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const float length = glm::distance(corners[i - 1], corners[i]);
            const int n = static_cast<int>(length / 0.5f) + 1;
            for (int k = 0; k <= n; ++k) {
                points.push_back(glm::mix(corners[i - 1], corners[i], static_cast<float>(k) / static_cast<float>(n)));
            }
        }
        return points;
    }

    eng::NavSurface* surface = nullptr;
};

}  // namespace test
