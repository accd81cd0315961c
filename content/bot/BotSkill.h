// content/bot/BotSkill: how well the autoplay bot plays at each --skill, as rows of data.
// Owns the table of skill rows; the bot reads one row, blended between the two rows either side.
// Read once when the bot is made; tuners change the rows here, the bot's code stays as it is.
// A row at skill 1 is the bot at its best: no delay, no error, the fastest drag, full discipline.
#pragma once

#include <span>

namespace content::bot {

struct SkillRow {
    float skill = 1.0f;
    // Seconds from a new target showing up to the finger starting to move onto it; each time drawn
    // between half and one and a half of this.
    float reactionSeconds = 0.0f;
    // How far off the first aim at a new target lands, as a share of the screen's height.
    float aimError = 0.0f;
    // Seconds over which that error falls to a third while the aim holds on the same target.
    float settleSeconds = 0.0f;
    // The most the finger moves in one frame, in screen pixels.
    float dragPixels = 70.0f;
    // Fire discipline: the share of its distance a new target must undercut to take the aim off the
    // one being shot (1: the nearest always wins, so the aim hops), and how much a target out of
    // range counts against it (0: a beginner fires at what it cannot reach yet).
    float keepTargetShare = 0.7f;
    float rangeCare = 1.0f;
};

// Rows in rising skill, the first at 0 and the last at 1.
std::span<const SkillRow> skillRows();

// The row for a skill between 0 and 1: the rows either side blended; 1 gives the last row exactly.
SkillRow skillAt(float skill);

}  // namespace content::bot
