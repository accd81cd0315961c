// services/facades/Haptics: the game's single haptics call.
// Owns the question "is the player's haptic switch on?", handed in by the layer that knows the switch;
// then plays one feedback on the haptics service. With no question handed in the switch counts as on.
// Called for hits, kills, keys, the shop's roulette and the chest room, and when the switch is turned on.
#pragma once

enum class HapticTypes { Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4,
                         MediumImpact = 5, HeavyImpact = 6, None = 7 };

class Haptics {
public:
    using Switch = bool (*)();

    static void Play(HapticTypes kind);
    // Asked before every feedback; null: always on.
    static void UseSwitch(Switch isOn);
};
