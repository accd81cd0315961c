#include "content/levels/EnemyTable.h"

#include "platform/core/GameObject.h"

namespace content {
namespace {

// The plain plane stands at index 0: every name without a template of its own falls back to it.
// TODO(issue 7): the enemy templates with their behaviour, parts and looks replace this model.
eng::GameObject* buildPlane() {
    eng::GameObject* plane = eng::GameObject::create(enemy::kPlane);
    eng::GameObject::create("Body", &plane->transform());
    return plane;
}

}  // namespace

const EnemyTable& enemyTable() {
    static const EnemyTable table{
        {enemy::kPlane},
        {eng::Template(enemy::kPlane, buildPlane)},
    };
    return table;
}

}  // namespace content
