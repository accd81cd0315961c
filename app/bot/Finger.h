// app/bot/Finger: how the bot touches the glass: one finger pressed, dragged and lifted through the
// scripted input the engine reads, as a person's finger would be; a tap is a press one frame and a
// lift the next, with a rest after it.
// Owns where the finger is, whether it is down and the frames it still rests; the input is the engine's.
// Moved between two frames by the bot's policies. What a press lands on is the game's to say.
#pragma once

#include <glm/vec2.hpp>

namespace eng {
class ScriptedInput;
}

namespace app::bot {

class Finger {
public:
    // `restAfterTap`: the frames the finger rests after each tap.
    Finger(eng::ScriptedInput& input, long long restAfterTap) : input_(input), restAfterTap_(restAfterTap) {}

    void press(glm::vec2 at);
    void moveTo(glm::vec2 at);  // only while the finger is down
    void release();
    // Up, and a rest before the next tap, as after every tap.
    void lift();
    bool down() const { return held_; }
    glm::vec2 at() const { return pointer_; }

    // Rests for so many frames before the next tap or drag: a look at a new screen.
    void rest(long long frames) { restFrames_ = frames; }
    // One frame of the rest goes by; true while it lasts.
    bool resting();
    // True while the finger lifts after a tap (this frame) or rests after it.
    bool betweenTaps();

private:
    eng::ScriptedInput& input_;
    long long restAfterTap_ = 0;
    glm::vec2 pointer_{0.0f};
    bool held_ = false;
    long long restFrames_ = 0;
};

}  // namespace app::bot
