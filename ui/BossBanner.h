// ui/BossBanner: the boss's two moments: its entrance when the level starts and its fall.
// Owns the banner's showing and the two sounds' plays; the boss is the first boss among the planes.
// Every frame: the entrance once the level has started with a boss in it, the fall once that boss
// is dead while the ship still floats; each happens once per level.
// How the boss flies and dies is the enemy's; the camera's jolt is CameraShake's.
#pragma once

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class EnemyPlane;

class BossBanner : public eng::Component {
public:
    eng::Ref<eng::GameObject> banner;       // shown for each moment, then hidden again
    eng::Ref<eng::Text> title;
    eng::Ref<eng::AudioSource> hornSource;  // the entrance
    eng::Ref<eng::AudioSource> downSource;  // the fall
    std::string entranceText = "BOSS!";
    std::string downText = "BOSS DOWN!";
    float popSeconds = 0.25f;
    float holdSeconds = 1.6f;

    bool announced() const { return announced_; }
    bool fell() const { return fell_; }

protected:
    void awake() override;
    void update() override;

private:
    void Show(const std::string& text);

    eng::Ref<EnemyPlane> boss;
    bool announced_ = false;
    bool fell_ = false;
};
