#include "ui/endlevel/UISecondChance.h"

#include "platform/core/Time.h"
#include "ui/UIManager.h"

void UISecondChance::start() { eng::Time::setTimeScale(1.0f); }

void UISecondChance::OnClickNoThanks() {
    if (uiManager) uiManager->Restart();
}
