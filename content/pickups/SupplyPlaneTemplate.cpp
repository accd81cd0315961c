/*
 * Builds the supply plane from two meshes shared by its copies and flies it with one animator
 * clip. The root stays where it is placed; the clip moves, banks and scales the "Body" child, and
 * the propellers and drop point hang from that child so they travel with it. The pose is worked
 * out afresh from the elapsed seconds, with no state kept between frames.
 */
#include "content/pickups/SupplyPlaneTemplate.h"

#include <memory>

#include <glm/gtc/constants.hpp>

#include "content/enemies/EnemyKit.h"
#include "content/kit/MeshKit.h"
#include "content/kit/Palette.h"
#include "content/pickups/PickupTuning.h"
#include "game/pickups/BonusPlane.h"
#include "platform/render/Animator.h"

namespace content {
namespace {

namespace P = Palette;
namespace T = tuning::pickups;
using MeshKit::at;

// Shared by the engines and the propellers, so that moving one moves the other with it.
constexpr float kEngineOut = 3.4f;

// Nose toward +z: a round cream fuselage with a teal high wing, two engines under it and a tall fin.
eng::Mesh airframe() {
    eng::Mesh m;
    m.append(MeshKit::cylinder(1.25f, 8.0f, 10, P::cream), at({0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}));
    m.append(MeshKit::sphere(1.25f, 1, P::cream), at({0.0f, 0.0f, 4.0f}, {}, {1.0f, 1.0f, 1.3f}));
    // Turned the opposite way to the cylinders, so the cone's tip points back and forms the tail.
    m.append(MeshKit::cone(1.25f, 4.2f, 10, P::cream), at({0.0f, 0.25f, -4.0f}, {-90.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.8f}));
    m.append(MeshKit::cylinder(1.28f, 0.5f, 10, P::orange), at({0.0f, 0.0f, 2.2f}, {90.0f, 0.0f, 0.0f}));
    m.append(MeshKit::box({1.4f, 0.5f, 1.2f}, P::sky), at({0.0f, 0.75f, 4.3f}, {-20.0f, 0.0f, 0.0f}));
    const eng::Mesh wing = MeshKit::wing(9.5f, 2.6f, 1.4f, 0.4f, 0.4f, P::teal);
    m.append(wing, at({0.6f, 1.15f, 0.9f}));
    // The wing mesh covers one side only; a scale of -1 in x mirrors it for the other.
    m.append(wing, at({-0.6f, 1.15f, 0.9f}, {}, {-1.0f, 1.0f, 1.0f}));
    for (const float side : {-1.0f, 1.0f}) {
        m.append(MeshKit::cylinder(0.55f, 2.6f, 8, P::orange), at({side * kEngineOut, 0.7f, 1.6f}, {90.0f, 0.0f, 0.0f}));
        m.append(MeshKit::box({0.3f, 0.2f, 1.6f}, P::white), at({side * 9.6f, 1.15f, 0.4f}));
    }
    const eng::Mesh stabiliser = MeshKit::wing(3.2f, 1.6f, 0.9f, 0.2f, 0.3f, P::teal);
    m.append(stabiliser, at({0.3f, 0.6f, -6.4f}));
    m.append(stabiliser, at({-0.3f, 0.6f, -6.4f}, {}, {-1.0f, 1.0f, 1.0f}));
    // The fin is a wing rolled 90 degrees about z, which stands its span upright.
    m.append(MeshKit::wing(2.8f, 2.0f, 1.0f, 0.22f, 0.7f, P::orange), at({0.0f, 0.9f, -6.2f}, {0.0f, 0.0f, 90.0f}));
    return m;
}

}  // namespace

eng::Template supplyPlaneTemplate() {
    static const eng::Template plane("SupplyPlane", [] {
        // Made when the first copy is built, then reused by later copies.
        static const std::shared_ptr<eng::Mesh> body = EnemyKit::flat(airframe());
        static const std::shared_ptr<eng::Mesh> propeller = EnemyKit::flat(MeshKit::propeller(1.3f, 3, P::darkGrey, P::white));
        eng::GameObject* root = eng::GameObject::create("SupplyPlane");
        auto* supply = root->addComponent<BonusPlane>();
        eng::GameObject* flying = EnemyKit::model("Body", root, body);
        // Holds until the clip first runs; from then on the clip sets the scale.
        flying->transform().setLocalScale(glm::vec3(T::kPlaneScale));
        for (const float side : {-1.0f, 1.0f}) EnemyKit::model("Propeller", flying, propeller, {side * kEngineOut, 0.7f, 3.0f});
        supply->dropPoint = EnemyKit::node("DropPoint", flying, {0.0f, -1.3f, -1.0f});

        // It comes in from behind the line's start, crosses, and is folded away once out of sight.
        auto* animator = root->addComponent<eng::Animator>();
        animator->addClip([](eng::Transform& self, const eng::Animator&, float seconds) {
            eng::Transform* airframe = self.find("Body");
            if (!airframe) return;
            const bool gone = seconds > T::kPlaneSeconds;
            // A zero scale hides the body and everything under it, while the object itself stays
            // alive.
            airframe->setLocalScale(glm::vec3(gone ? 0.0f : T::kPlaneScale));
            const float bob = std::sin(seconds * 1.7f) * 0.6f;
            // At 0 seconds z is -30, it passes the root after about 0.7 seconds, and at 5 seconds
            // it is 42 * 5 - 30 = 180.
            airframe->setLocalPosition({0.0f, -T::kPlaneBelowLine + bob, T::kPlaneSpeed * seconds - T::kPlaneLeadIn});
            airframe->setLocalEulerAngles({0.0f, 0.0f, std::sin(seconds * 1.1f) * 4.0f});
            const float turn = seconds * T::kPropellerTurnsPerSecond * 360.0f;
            for (eng::Transform* part : airframe->children()) {
                // Both propellers carry this name, so one test turns the pair and skips the drop
                // point.
                if (part->gameObject().name() == "Propeller") part->setLocalEulerAngles({0.0f, 0.0f, turn});
            }
        });
        return root;
    });
    return plane;
}

}  // namespace content
