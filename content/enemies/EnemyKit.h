// content/enemies/EnemyKit: the pieces every enemy template is put together from: painted models,
// hit parts with their colliders, gun points, propellers, bombs, the hidden wreck and its debris.
// Owns the shared paint (lit, or toon in the toon scene); meshes are shared by the templates that
// make them, each built once. Called only while a template's builder runs, never per frame.
// Which pieces a kind has and where they sit is each template's; how strong they are is its row.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/Mesh.h"

class Bomb;
class EnemyPlane;
class HitPart;

namespace content {
struct EnemyRow;
}

namespace content::EnemyKit {

// Gives the enemy its row's speed, fire rate, reward and margin.
void takeRow(EnemyPlane& plane, const EnemyRow& row);

// A mesh shaded flat and shared by every copy of the template that shows it.
std::shared_ptr<eng::Mesh> flat(eng::Mesh mesh);

// An empty child, placed in its parent's space.
eng::GameObject* node(const std::string& name, eng::GameObject* parent, const glm::vec3& position = glm::vec3(0.0f),
                      const glm::vec3& euler = glm::vec3(0.0f));
// A child that shows `mesh` in the enemies' paint.
eng::GameObject* model(const std::string& name, eng::GameObject* parent, const std::shared_ptr<eng::Mesh>& mesh,
                       const glm::vec3& position = glm::vec3(0.0f), const glm::vec3& euler = glm::vec3(0.0f));
// Gives an object the enemies' paint over `mesh`.
void paint(eng::GameObject* object, const std::shared_ptr<eng::Mesh>& mesh);

// A damageable piece on the enemy layer: a box collider (in the piece's space) and a HitPart of
// `health`, listed in the plane's hitParts. Its model is the caller's to add. Stand the piece at the
// middle of what it covers: aim, markers and the health display all take its position for the part.
HitPart* hitPart(EnemyPlane& plane, const std::string& name, eng::GameObject* parent, float health,
                 const glm::vec3& colliderSize, const glm::vec3& colliderCentre = glm::vec3(0.0f),
                 const glm::vec3& position = glm::vec3(0.0f));

// A gun's mouth, facing along the parent's +z unless turned; listed in the plane's guns.
eng::GameObject* gun(EnemyPlane& plane, const std::string& name, eng::GameObject* parent, const glm::vec3& position,
                     const glm::vec3& euler = glm::vec3(0.0f));
// A gun's mouth that is not listed: the airship's turrets keep their own list.
eng::GameObject* gunPoint(const std::string& name, eng::GameObject* parent, const glm::vec3& position,
                          const glm::vec3& euler = glm::vec3(0.0f));

// A propeller or rotor that turns about its own z axis, listed in the plane's propellers.
eng::GameObject* propeller(EnemyPlane& plane, const std::string& name, eng::GameObject* parent,
                           const std::shared_ptr<eng::Mesh>& mesh, const glm::vec3& position,
                           const glm::vec3& euler = glm::vec3(0.0f));

// A bomb hung under the airframe: kinematic until released, listed in the plane's bomb list.
Bomb* bomb(EnemyPlane& plane, eng::GameObject* parent, const glm::vec3& position, float damage);

// One piece of the wreck: its model, where it sits in the enemy's space, and the box it collides as.
struct Debris {
    std::shared_ptr<eng::Mesh> mesh;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 size{1.0f};
};
// The hidden wreck "Exploded" under the enemy, each piece a rigid body for the blast to throw.
void wreck(EnemyPlane& plane, std::initializer_list<Debris> pieces);
// A fallen-off version of a piece, hidden under it: the part shows it in its place when shot off.
eng::GameObject* brokenVersion(HitPart& part, std::initializer_list<Debris> pieces);

// The settings every shot of an enemy copies: an enemy bullet of this damage and speed, with a trail.
eng::Template bulletTemplate(const std::string& name, float damage, float speed);
// The same with the damage and speed of the kind's row.
eng::Template bulletTemplate(const std::string& name, const EnemyRow& row);

}  // namespace content::EnemyKit
