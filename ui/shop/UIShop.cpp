#include "ui/shop/UIShop.h"

#include "platform/core/GameObject.h"
#include "ui/UIManager.h"

void UIShop::OnClickClose() {
    gameObject().setActive(false);
    if (uiManager) uiManager->ShowStart(false);
}
