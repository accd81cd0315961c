// platform/tween: moves one value toward another over time.
// Owns every running tween in reused slots; a tween ends when its target object is destroyed.
// Runs after the updates and before routines resume. No ease named: OutQuad.
// Does not know what the value means; callers do (see Tweens for the calls game code makes).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace eng {

class GameObject;
class Transform;

enum class TweenTarget : std::uint8_t {
    Position,
    PositionAxis,
    LocalPosition,
    LocalPositionAxis,
    Scale,
    Rotation,
    LocalRotation,
    Float,
    Path,
    PunchScale,
    ShakeRotation,
};

// Everything a new tween needs; the calls in Tweens fill in the part their kind uses.
struct TweenRequest {
    TweenTarget target = TweenTarget::Float;
    Transform* transform = nullptr;
    GameObject* owner = nullptr;  // the tween ends with it; none only for values no object owns
    float seconds = 0.0f;
    glm::vec4 end{0.0f};  // a vector in xyz, a rotation as (x, y, z, w), a single value in x;
                          // a punch's vector, a shake's strength in degrees
    int axis = 0;
    Ease ease = kDefaultEase;
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::span<const glm::vec3> waypoints;
    PathType pathType = PathType::CatmullRom;
    int resolution = 10;
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomnessDegrees = 90.0f;
    bool fadeOut = true;
};

class TweenManager final : public TweenSystem {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The running engine's manager, installed the first time anything asks for it.
    static TweenManager& installed();
    // The installed manager, or none: handles look themselves up here.
    static TweenManager* current() { return current_; }

    Tween create(TweenRequest request);
    int killAll(const Transform& transform, bool complete);

    // Step 5 of the frame. A tween created by a callback during an advance first moves in the next.
    void advance(float scaledDelta, float unscaledDelta) override;

    // Tweens not yet ended (one whose object was destroyed ends at the next advance).
    size_t liveCount() const { return live_; }

private:
    friend class Tween;

    enum class Phase : std::uint8_t { Waiting, Running, Ended };

    // What every advance reads, kept together; callbacks and paths sit apart in Extras.
    struct Slot {
        std::uint64_t serial = 0;
        Phase phase = Phase::Ended;
        TweenTarget target = TweenTarget::Float;
        Ease ease = kDefaultEase;
        LoopType loopType = LoopType::Restart;
        bool tied = false;
        bool realTime = false;
        bool hasUpdate = false;
        bool hasComplete = false;
        bool fadeOut = true;
        std::int8_t axis = 0;
        PathType pathType = PathType::CatmullRom;
        int resolution = 10;
        int loops = 1;
        int vibrato = 10;
        float duration = 0.0f;
        float lookAhead = 0.0f;
        float elasticity = 1.0f;
        float randomnessDegrees = 90.0f;
        int pathCursor = 0;  // where the last look-ups along the path landed
        int lookCursor = 0;
        float arcRadians = 0.0f;  // a rotation's turn, read once when it begins; 0: too small to slerp
        float cosArc = 1.0f;
        float inverseSinArc = 0.0f;
        double waitLeft = 0.0;  // delay still to run
        double elapsed = 0.0;   // since the delay ended
        Transform* transform = nullptr;  // valid while `owner` lives
        Ref<GameObject> owner;
        glm::vec4 from{0.0f};
        glm::vec4 to{0.0f};
    };
    struct Extras {
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<float()> getter;
        std::function<void(float)> setter;
        std::vector<glm::vec3> waypoints;
        TweenPath path;
    };

    Slot* live(const Tween& tween);
    void step(std::uint32_t index, double dt);
    void begin(std::uint32_t index);
    void apply(std::uint32_t index, float t, int cycle);
    void beginRotation(Slot& slot, const glm::quat& from);
    static glm::quat turn(const Slot& slot, float along);
    void markEnded(Slot& slot);
    void kill(std::uint32_t index, bool complete);
    void compact();

    static inline TweenManager* current_ = nullptr;
    // Serials run across managers, so a handle kept from an earlier engine never finds a new tween.
    static inline std::uint64_t nextSerial_ = 1;

    // Slots may move when a callback starts a tween: look a slot up again after calling out.
    std::vector<Slot> slots_;
    std::deque<Extras> extras_;  // never moves: a callback may be running from it
    std::vector<std::uint32_t> order_;  // live slots in creation order
    std::vector<std::uint32_t> free_;
    size_t live_ = 0;
    bool anyEnded_ = false;  // since the last compaction
};

}  // namespace eng
