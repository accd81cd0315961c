// content/ui/MarkerTemplates: the small pieces the game copies onto the overlay during a level: the
// hit marker, the kill marker, the hit parts' aim markers, the target icon and the victory skull.
// Owns the templates, made once per run so every load shares them.
// Copied by GameManager (hits and kills), the hit parts and UIManager (icons and skulls).
// Where a copy goes and when it pops is theirs.
#pragma once

#include "platform/core/Template.h"

namespace content::ui {

const eng::Template& hitMarkerTemplate();
const eng::Template& killMarkerTemplate();
const eng::Template& aimTargetTemplate();
const eng::Template& targetIconTemplate();
const eng::Template& victorySkullTemplate();

}  // namespace content::ui
