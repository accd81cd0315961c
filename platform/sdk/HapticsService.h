// platform/sdk/HapticsService: the haptics package: play one feedback of a kind.
// Owns nothing here; the desktop stand-in rumbles a game controller when the window gives it one.
// Called on the main thread, at most a few times a frame; must not allocate.
// Whether the player allows haptics is the game's to decide before it calls.
#pragma once

namespace eng {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };
inline constexpr int hapticKindCount = 8;

class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual void play(HapticKind kind) = 0;
};

}  // namespace eng
