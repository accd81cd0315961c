#include "content/ui/ScreenTuning.h"
#include "content/ui/UiBuilder.h"

#include "content/battle/BattleTemplates.h"
#include "content/ui/BossBannerBuilder.h"
#include "content/ui/HudBuilder.h"
#include "content/ui/IconTemplates.h"
#include "content/ui/PauseBuilder.h"
#include "content/ui/SaveNoticeBuilder.h"
#include "content/ui/StartScreenBuilder.h"
#include "content/ui/endlevel/EndLevelScreens.h"
#include "content/ui/unlockpath/UnlockPathBuilder.h"
#include "content/ui/UiKit.h"
#include "content/ui/chest/ChestBuilder.h"
#include "content/ui/shop/ShopBuilder.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"
#include "ui/UIManager.h"

namespace content::ui {

UIManager* buildUi() {
    eng::GameObject::create("EventSystem")->addComponent<eng::EventSystem>();

    eng::GameObject* root = eng::GameObject::create("UIManager");
    root->addComponent<eng::RectTransform>();
    root->addComponent<eng::Canvas>();
    eng::CanvasScaler* scaler = root->addComponent<eng::CanvasScaler>();
    scaler->referenceResolution = kReferenceScreen;
    scaler->matchWidthOrHeight = 0.0f;
    setClickSource(root->addComponent<eng::AudioSource>());

    UIManager* ui = root->addComponent<UIManager>();
    ui->tuning = kManagerRow;
    // The hit and kill markers come with the battle's equipment; the part marker is the battle's too.
    ui->aimTargetUI = battle::partMarker();
    ui->targetUI = targetIconTemplate();
    ui->victorySkull = victorySkullTemplate();

    // Drawn in this order: the HUD under the start screen, the screens over both, the notice of a
    // save that failed over everything.
    buildHud(*ui, *root);
    buildBossBanner(*ui, *root);
    buildCounters(*ui, *root);
    buildStartScreen(*ui, *root);
    buildUnlockPath(*ui, *root);
    buildEndLevelScreens(*ui, *root);
    buildShop(*ui, *root);
    buildChest(*ui, *root);
    buildPause(*ui, *root);
    buildSaveNotice(*root);
    return ui;
}

}  // namespace content::ui
