/*
 * Turns a screen's name into the component that answers for it, starting from the current
 * UIManager on every call, so no pointer is kept from an earlier load. The start screen is
 * UIManager itself, the chest room is held as a component, and the other four are looked up on
 * their root objects.
 */
#include "ui/UIScreen.h"

#include "platform/canvas/Button.h"
#include "platform/core/GameObject.h"
#include "ui/UIManager.h"
#include "ui/chest/UIChest.h"
#include "ui/endlevel/UIClaim.h"
#include "ui/endlevel/UISecondChance.h"
#include "ui/endlevel/UIUnlock.h"
#include "ui/shop/UIShop.h"

namespace {

template <class Screen>
UIScreen* screenOn(const eng::Ref<eng::GameObject>& root) {
    return root ? root->getComponent<Screen>() : nullptr;
}

}  // namespace

UIScreen* UIScreen::Find(std::string_view screen) {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return nullptr;
    if (screen == "start") return ui;
    if (screen == "victory") return screenOn<UIClaim>(ui->victory);
    if (screen == "defeat") return screenOn<UISecondChance>(ui->defeat);
    if (screen == "unlock") return screenOn<UIUnlock>(ui->unlock);
    if (screen == "shop") return screenOn<UIShop>(ui->shop);
    if (screen == "chest") return ui->uiChest.get();
    return nullptr;
}

bool UIScreen::ShowsSign(std::string_view) const { return false; }

void UIScreen::AddButton(std::vector<NamedButton>& out, std::string_view name, const eng::Ref<eng::GameObject>& object) {
    // An empty reference or an object without a Button adds no entry, so callers need not check
    // first.
    if (eng::Button* button = object ? object->getComponent<eng::Button>() : nullptr) {
        out.push_back({name, eng::Ref<eng::Button>(button)});
    }
}
