#include "content/bot/BotSkill.h"

#include <algorithm>
#include <array>

namespace content::bot {
namespace {

// 0: a first-time player, slow to see a new enemy, wide of it and jumping to whatever is nearest.
// 0.5: someone who has played a few evenings. 1: the bot at its best.
constexpr std::array<SkillRow, 5> kRows{{
    // skill  reaction  error  settle  drag   keep   range
    {0.00f, 0.80f, 0.060f, 2.00f, 14.0f, 1.00f, 0.0f},
    {0.25f, 0.55f, 0.040f, 1.40f, 22.0f, 0.95f, 0.3f},
    {0.50f, 0.35f, 0.025f, 0.90f, 32.0f, 0.85f, 0.6f},
    {0.75f, 0.18f, 0.012f, 0.50f, 48.0f, 0.78f, 0.85f},
    {1.00f, 0.00f, 0.000f, 0.00f, 70.0f, 0.70f, 1.0f},
}};

float blend(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

std::span<const SkillRow> skillRows() { return kRows; }

SkillRow skillAt(float skill) {
    if (skill <= kRows.front().skill) return kRows.front();
    if (skill >= kRows.back().skill) return kRows.back();
    const auto upper = std::find_if(kRows.begin(), kRows.end(), [&](const SkillRow& row) { return row.skill >= skill; });
    const SkillRow& hi = *upper;
    const SkillRow& lo = *(upper - 1);
    const float t = (skill - lo.skill) / (hi.skill - lo.skill);
    return {skill,
            blend(lo.reactionSeconds, hi.reactionSeconds, t),
            blend(lo.aimError, hi.aimError, t),
            blend(lo.settleSeconds, hi.settleSeconds, t),
            blend(lo.dragPixels, hi.dragPixels, t),
            blend(lo.keepTargetShare, hi.keepTargetShare, t),
            blend(lo.rangeCare, hi.rangeCare, t)};
}

}  // namespace content::bot
