// app/bot/Gunner: what the bot decides while a level is played: which part to shoot (keys and boxes
// first, the one being shot kept unless another is clearly nearer), how soon it reacts to a new one,
// how wide its first aim goes, and the drag that brings the crosshair onto it and holds it there.
// Owns the present target and its memory of the last frames, its skill row and its own random source
// (seeded, so a run plays the same every time and the game's own draws are left as they are).
// Asked once a frame while the level is being played; what it sees is LevelSight's, its hand the Finger.
#pragma once

#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/bot/BotHabits.h"
#include "content/bot/BotSkill.h"
#include "platform/core/Ref.h"

class GameManager;
class HitPart;

namespace app::bot {

class Finger;
class LevelSight;

class Gunner {
public:
    Gunner(LevelSight& sight, Finger& finger, float skill, unsigned seed);

    // A new level: nothing is aimed at yet.
    void newLevel() { target_.reset(); }
    void play(const GameManager& game);

private:
    eng::Ref<HitPart> chooseTarget(const GameManager& game);
    void newTarget();
    glm::vec2 aimErrorNow() const;
    void aimAt(const GameManager& game, const glm::vec3& world);
    void turnToward(const GameManager& game, const glm::vec3& world);

    LevelSight& sight_;
    Finger& finger_;
    content::bot::SkillRow skill_;
    const content::bot::HabitsRow& habits_;
    std::mt19937 random_;

    eng::Ref<HitPart> target_;
    glm::vec3 aimLocal_{0.0f};     // the point of the target aimed at, in the target's own space
    bool targetIsPickup_ = false;  // a falling key or box: fired at only while the crosshair's line is on it
    glm::vec3 lastTargetPosition_{0.0f};
    bool lastTargetKnown_ = false;
    glm::vec2 lastAim_{0.0f};
    bool lastAimKnown_ = false;
    long long reactionFrames_ = 0;  // frames still to pass before the aim moves onto the new target
    long long heldFrames_ = 0;      // frames the aim has been on the present target
    glm::vec2 aimError_{0.0f};      // the first aim's miss on the present target, in screen pixels
};

}  // namespace app::bot
