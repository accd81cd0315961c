#include "content/ui/ScreenTuning.h"
#include "content/ui/shop/ShopBuilder.h"

#include <iterator>
#include <string>

#include <glm/glm.hpp>

#include "content/Catalogue.h"
#include "content/kit/Palette.h"
#include "content/kit/SoundKit.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/UiKit.h"
#include "content/ui/ConfettiBuilder.h"
#include "content/ui/shop/SceneLookup.h"
#include "content/ui/shop/ShopPictures.h"
#include "game/flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "ui/UIManager.h"
#include "ui/endlevel/UICoin.h"
#include "ui/UIConfetti.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopItem.h"

namespace content::ui {
namespace {

namespace P = Palette;
using Type = UIShopItem::Type;

// A little wider than the screen, so its soft edge lies outside it.
constexpr glm::vec2 kPanel{1110.0f, 1630.0f};
// The panel's foot lies below the screen's bottom edge: a sheet risen from below, rounded at its top only.
constexpr float kPanelLift = -30.0f;
constexpr glm::vec2 kTab{318.0f, 130.0f};
constexpr glm::vec2 kPageArea{1000.0f, 1100.0f};
constexpr glm::vec2 kGunTile{300.0f, 500.0f};
constexpr glm::vec2 kLookTile{300.0f, 310.0f};
constexpr float kColumnStep = 326.0f;
constexpr glm::vec2 kBuyButton{470.0f, 190.0f};
// The gun seen from the camera's place behind the turret, looking down on it: it stands between the
// header and the panel.
constexpr glm::vec3 kShopCameraEuler{31.0f, 0.0f, 0.0f};
// The header carries the title and the tabs, and covers the start screen's mission title.
constexpr float kHeaderHeight = 400.0f;
// A random gun costs 500 coins and a video pays 500, the remote settings aside; the roulette steps
// every tenth of a second for one and a half to two and a half seconds.
constexpr ShopTuning kShopTuning{
    .unlockMoney = 500,
    .rewardMoney = 500,
    .mostAdvancesPerStep = 12,
    .stepSeconds = 0.1f,
    .shortestRoulette = 1.5f,
    .longestRoulette = 2.5f,
    .cameraTurnSeconds = 0.5f,
    .rewardPunch = 0.5f,
    .rewardPunchSeconds = 0.2f,
    .rewardReopenSeconds = 1.0f,
};
// The roulette's light on a locked gun, and the lock's resting tint.
const glm::vec4 kRouletteLight{1.0f, 0.84f, 0.12f, 1.0f};
const glm::vec4 kLockTint{0.58f, 0.30f, 0.66f, 1.0f};

struct Page {
    const char* tab;
    Type type;
    int count;
    glm::vec2 tile;
    glm::vec4 face;
};

const Page kPages[] = {
    {"GUNS", Type::GUN, kOfferedGuns, kGunTile, {0.86f, 0.93f, 1.0f, 1.0f}},
    {"SKINS", Type::SKIN, kSkinCount, kLookTile, {1.0f, 0.95f, 0.84f, 1.0f}},
    {"SKIES", Type::THEME, kSkyCount, kLookTile, {0.90f, 0.96f, 0.92f, 1.0f}},
};

const char* captionOf(Type type, int id) {
    const auto at = static_cast<size_t>(id);
    switch (type) {
        case Type::GUN: return kGuns[at].name;
        case Type::SKIN: return kSkins[at].name;
        case Type::THEME: return kSkies[at].name;
    }
    return "";
}

// Where a locked look is won, since the shop does not sell it.
const char* wonIn(Type type) {
    switch (type) {
        case Type::GUN: return "";
        case Type::SKIN: return "GIFT BOX";
        case Type::THEME: return "CHEST";
    }
    return "";
}

struct Sounds {
    eng::AudioSource* select;
    eng::AudioSource* unlock;
};

eng::Text* darkLabel(const char* name, eng::GameObject* parent, const Place& place, const std::string& text, int size) {
    eng::Text* line = label(name, parent, place, text, size, P::navy);
    line->setEffect(eng::Text::Effect::None);
    return line;
}

const eng::Sprite& pictureOf(const ShopPictures& pictures, Type type, int id) {
    static const eng::Sprite none;
    const std::vector<eng::Sprite>& list = type == Type::GUN ? pictures.guns : type == Type::SKIN ? pictures.skins : pictures.themes;
    return static_cast<size_t>(id) < list.size() ? list[static_cast<size_t>(id)] : none;
}

// One tile: a lime ring when chosen, its face, its picture, a caption, and a lock cover until owned.
void buildTile(UIShop& shop, eng::GameObject* page, const Page& kind, int id, glm::vec2 at, const ShopPictures& pictures,
               const Sounds& sounds) {
    const SpriteKit& kit = SpriteKit::get();
    const glm::vec2 size = kind.tile;
    eng::GameObject* object = node("Item" + std::to_string(id), page, {anchor::centre, at, size});
    eng::UIImage* hit = object->addComponent<eng::UIImage>();
    hit->color = glm::vec4(0.0f);
    eng::Button* button = object->addComponent<eng::Button>();
    UIShopItem* item = object->addComponent<UIShopItem>();
    item->tuning = kShopItemRow;
    item->id = id;
    item->type = kind.type;
    item->uiShop = &shop;
    item->rectTransform = object->getComponent<eng::RectTransform>();
    item->asSelect = sounds.select;
    item->asUnlock = sounds.unlock;
    item->clrLocked = {kRouletteLight, kLockTint};

    eng::UIImage* face = picture("Face", object, {anchor::centre, {0.0f, 0.0f}, size}, kit.panel, kind.face);
    button->targetGraphic = face;
    const bool gun = kind.type == Type::GUN;
    const glm::vec2 art = gun ? glm::vec2(size.x - 20.0f, size.x - 20.0f) : glm::vec2(size.x - 56.0f, size.y - 110.0f);
    const glm::vec2 artAt{0.0f, gun ? 30.0f : 22.0f};
    eng::UIImage* shown = picture("Picture", object, {anchor::centre, artAt, art}, pictureOf(pictures, kind.type, id));
    shown->preserveAspect = true;
    item->imgSkin = shown;

    darkLabel("Caption", object, {anchor::bottom, {0.0f, 42.0f}, {size.x - 20.0f, 56.0f}}, captionOf(kind.type, id), gun ? 44 : 38);

    eng::UIImage* cover = picture("Locked", object, {anchor::centre, artAt, art + glm::vec2(16.0f)}, kit.panel, kLockTint);
    item->goLocked = &cover->gameObject();
    item->imgLocked = cover;
    picture("Lock", &cover->gameObject(), {anchor::centre, {0.0f, gun ? 6.0f : 14.0f}, glm::vec2(gun ? 130.0f : 100.0f)}, kit.lock);
    if (wonIn(kind.type)[0]) {
        label("WonIn", &cover->gameObject(), {anchor::bottom, {0.0f, 26.0f}, {art.x, 44.0f}}, wonIn(kind.type), 32);
    }

    // The mark of the chosen tile lies over it: a lime outline and a check badge on its corner.
    eng::UIImage* ring = picture("Selected", object, {anchor::centre, {0.0f, 0.0f}, size + glm::vec2(12.0f)}, pictures.frame, P::lime);
    item->goSelected = &ring->gameObject();
    eng::UIImage* badge = picture("Check", &ring->gameObject(), {anchor::topRight, {-10.0f, -10.0f}, {74.0f, 74.0f}}, kit.circle, P::green);
    label("Mark", &badge->gameObject(), {anchor::centre, {0.0f, 2.0f}, {74.0f, 74.0f}}, "\u2714", 44);

    item->psConfetti = confetti(object, size.x * 0.8f);

    eng::Ref<UIShopItem> owner(item);
    button->onClick.addListener([owner] {
        if (owner) owner->OnClick();
    });
}

// The pages stand in the middle of the panel above the two buy buttons.
float pagesY() { return (kPanel.y * 0.5f - 40.0f + (-kPanel.y * 0.5f - kPanelLift + bannerClearance() + kBuyButton.y + 30.0f)) * 0.5f; }
float buyButtonsY() { return -kPanel.y * 0.5f - kPanelLift + bannerClearance() + kBuyButton.y * 0.5f; }

void buildPages(UIShop& shop, eng::GameObject* header, eng::GameObject* panel, const Sounds& sounds) {
    const SpriteKit& kit = SpriteKit::get();
    const ShopPictures& pictures = ShopPictures::get();
    eng::Ref<UIShop> owner(&shop);

    const float tabsY = -kHeaderHeight * 0.5f + kTab.y * 0.5f + 30.0f;
    eng::GameObject* pages = node("Pages", panel, {anchor::centre, {0.0f, pagesY()}, kPageArea});
    for (int p = 0; p < static_cast<int>(std::size(kPages)); ++p) {
        const Page& kind = kPages[p];
        const float x = (static_cast<float>(p) - 1.0f) * (kTab.x + 12.0f);
        eng::Button* tab = button(std::string("Tab") + kind.tab, header, {anchor::centre, {x, tabsY}, kTab}, kit.panel, "", 0, [owner, p] {
            if (owner) owner->OnClickTab(p);
        });
        darkLabel("Caption", &tab->gameObject(), {anchor::centre, {0.0f, 4.0f}, kTab}, kind.tab, 58);
        shop.bntTabs.emplace_back(tab);
        shop.imgTabs.emplace_back(tab->gameObject().getComponent<eng::UIImage>());

        eng::GameObject* page = node(std::string("Page") + kind.tab, pages, {anchor::centre, {0.0f, 0.0f}, kPageArea});
        const int rows = (kind.count + 2) / 3;
        const float rowStep = kind.tile.y + 26.0f;
        for (int id = 0; id < kind.count; ++id) {
            const float column = static_cast<float>(id % 3) - 1.0f;
            const float row = static_cast<float>(id / 3) - (static_cast<float>(rows) - 1.0f) * 0.5f;
            buildTile(shop, page, kind, id, {column * kColumnStep, -row * rowStep}, pictures, sounds);
        }
        shop.pages.emplace_back(page);
        shop.itemCount.push_back(kind.count);
    }
}

void buildBuyButtons(UIShop& shop, eng::GameObject* panel) {
    const SpriteKit& kit = SpriteKit::get();
    eng::Ref<UIShop> owner(&shop);
    const float y = buyButtonsY();

    // A random gun concerns the guns alone: it stands on the guns' page and goes with it; free coins
    // buy anything, so that button stays under every tab.
    eng::GameObject* gunsPage = shop.pages.empty() || !shop.pages[0] ? panel : shop.pages[0].get();
    const float unlockY = gunsPage == panel ? y : y - pagesY();
    eng::Button* unlock = button("UnlockGun", gunsPage, {anchor::centre, {-kBuyButton.x * 0.5f - 14.0f, unlockY}, kBuyButton}, kit.buttonGreen, "", 0,
                                 [owner] {
                                     if (owner) owner->OnClickUnlockGun();
                                 });
    eng::GameObject& unlockFace = unlock->gameObject();
    label("Caption", &unlockFace, {anchor::top, {0.0f, -52.0f}, {kBuyButton.x, 60.0f}}, "RANDOM GUN", 46);
    picture("Coin", &unlockFace, {anchor::centre, {-92.0f, -28.0f}, {70.0f, 70.0f}}, kit.coin);
    shop.txtUnlockGun = label("Price", &unlockFace, {anchor::centre, {40.0f, -26.0f}, {240.0f, 80.0f}}, std::to_string(kShopTuning.unlockMoney), 62);
    shop.btnUnlockGun = unlock;

    eng::Button* reward = button("RewardCoins", panel, {anchor::centre, {kBuyButton.x * 0.5f + 14.0f, y}, kBuyButton}, kit.buttonOrange, "", 0,
                                 [owner] {
                                     if (owner) owner->OnClickReward();
                                 });
    eng::GameObject& rewardFace = reward->gameObject();
    label("Caption", &rewardFace, {anchor::top, {0.0f, -52.0f}, {kBuyButton.x, 60.0f}}, "FREE COINS", 46);
    picture("Video", &rewardFace, {anchor::centre, {-150.0f, -28.0f}, {64.0f, 64.0f}}, kit.play);
    eng::UIImage* coin = picture("Coin", &rewardFace, {anchor::centre, {-78.0f, -28.0f}, {70.0f, 70.0f}}, kit.coin);
    shop.trnCoin = &coin->gameObject();
    shop.txtReward = label("Reward", &rewardFace, {anchor::centre, {60.0f, -26.0f}, {220.0f, 80.0f}}, std::to_string(kShopTuning.rewardMoney), 62);
    shop.btnReward = reward;
}

}  // namespace

void buildShop(UIManager& ui, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* screen = fill("Shop", &root);
    // Closed from the start: the shop and its tiles wake when it first opens.
    screen->setActive(false);
    // The upper screen shows the gun; it must not take taps for the game under it either.
    eng::UIImage* blocker = screen->addComponent<eng::UIImage>();
    blocker->color = glm::vec4(0.0f);

    UIShop* shop = screen->addComponent<UIShop>();
    shop->uiManager = &ui;
    shop->tuning = kShopTuning;
    shop->uiCoin = root.getComponentInChildren<UICoin>(true);
    shop->shopCameraRot = kShopCameraEuler;
    if (const GameManager* game = gameBeingBuilt()) {
        // The ship's own camera: nothing is awake yet, so no camera is the main one.
        for (eng::Camera* camera : game->gameObject().getComponentsInChildren<eng::Camera>(true)) {
            if (camera->gameObject().compareTag("MainCamera")) shop->trnCamera = &camera->gameObject();
        }
    }
    shop->asClaim = sound("ClaimSound", screen, SoundKit::get().claim);
    const Sounds sounds{sound("SelectSound", screen, SoundKit::get().select), sound("UnlockSound", screen, SoundKit::get().unlock)};

    eng::GameObject* panel = &picture("Panel", screen, {anchor::bottom, {0.0f, kPanelLift + kPanel.y * 0.5f}, kPanel}, kit.panel)->gameObject();
    // The coin counter stands over the header on the right.
    eng::GameObject* header = &picture("Header", screen, {anchor::top, {0.0f, -kHeaderHeight * 0.5f}, {1080.0f, kHeaderHeight}},
                                       eng::Sprite(), glm::vec4(glm::vec3(P::navy) * 0.8f, 1.0f))
                                   ->gameObject();
    label("Title", header, {anchor::top, {0.0f, -100.0f}, {600.0f, 140.0f}}, "SHOP", 110, P::yellow);
    buildPages(*shop, header, panel, sounds);
    buildBuyButtons(*shop, panel);

    eng::Ref<UIShop> owner(shop);
    eng::Button* close = button("Close", screen, {anchor::topLeft, {110.0f, -120.0f}, {150.0f, 150.0f}}, kit.buttonRed, "", 0, [owner] {
        if (owner) owner->OnCloseShop();
    });
    picture("Icon", &close->gameObject(), {anchor::centre, {0.0f, 4.0f}, {100.0f, 100.0f}}, kit.close);
    shop->btnClose = close;

    ui.shop = screen;
}

}  // namespace content::ui
