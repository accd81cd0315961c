// content/ui/IconTemplates: the icons UIManager copies: one target icon per enemy a level requires,
// and one skull per kill on the victory screen.
// Owns the templates, made once per run so every load shares them.
// Copied by UIManager when a level is set up and when it is won; the battle's markers are the battle's.
// Which enemy an icon stands for, and where the copies go, is UIManager's.
#pragma once

#include "platform/core/Template.h"

namespace content::ui {

const eng::Template& targetIconTemplate();
const eng::Template& victorySkullTemplate();

}  // namespace content::ui
