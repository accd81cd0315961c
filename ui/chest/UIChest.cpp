#include "ui/chest/UIChest.h"

#include "ui/UIManager.h"

void UIChest::Build() {}

void UIChest::OnClickContinue() {
    if (uiManager) uiManager->Restart();
}
