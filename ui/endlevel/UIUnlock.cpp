#include "ui/endlevel/UIUnlock.h"

#include "ui/UIManager.h"

void UIUnlock::OnClickLoseIt() {
    if (uiManager) uiManager->Restart();
}
