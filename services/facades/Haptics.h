// services/facades/Haptics: the game's single haptics call.
// Owns nothing: reads the player's haptic switch, then plays one feedback on the haptics service.
// Called from hits, kills, keys, the shop's roulette and the chest room, and by Settings itself.
// Plays nothing while the switch is off; with no Settings in the scene the switch counts as on.
#pragma once

enum class HapticTypes { Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4,
                         MediumImpact = 5, HeavyImpact = 6, None = 7 };

class Haptics {
public:
    static void Play(HapticTypes kind);
};
