#include "content/ui/HudBuilder.h"

#include <memory>

#include "content/kit/Palette.h"
#include "content/kit/SpriteKit.h"
#include "content/ui/ScreenTuning.h"
#include "content/ui/UiKit.h"
#include "game/enemies/BossHealthbar.h"
#include "game/enemies/TargetHealth.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/UIImage.h"
#include "platform/core/GameObject.h"
#include "ui/UIManager.h"
#include "ui/UIRow.h"
#include "ui/UISkyFade.h"
#include "ui/chest/UIKey.h"
#include "ui/endlevel/UICoin.h"

namespace content::ui {
namespace {

namespace P = Palette;

constexpr int kKeySlots = 3;
constexpr glm::vec2 kIconCell{80.0f, 80.0f};
constexpr int kIconsPerRow = 12;
constexpr glm::vec2 kBarSize{720.0f, 64.0f};
constexpr float kEnergyBarLift = 70.0f;  // from the banner's clearance to the bar's middle
constexpr float kEnergyBarHeight = 110.0f;

// A bar: its frame, and over it a fill of `color` that the game moves.
eng::UIImage* bar(eng::GameObject* parent, const Place& place, const glm::vec4& color) {
    const SpriteKit& kit = SpriteKit::get();
    picture("Frame", parent, place, kit.barFrame);
    eng::UIImage* fillImage = picture("Fill", parent, place, kit.barFill, color);
    fillImage->type = eng::UIImage::Type::Filled;
    fillImage->fillMethod = eng::UIImage::FillMethod::Horizontal;
    return fillImage;
}

// A count in a dark pill, with the icon of what it counts standing over the pill's left end; the count
// is the pill's own text, so showing the text shows the pill.
eng::Text* pill(const char* name, eng::GameObject* parent, const Place& place, const eng::Sprite& icon,
                const glm::vec4& iconColor) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* object = node(name, parent, place);
    eng::UIImage* back = object->addComponent<eng::UIImage>();
    back->sprite = kit.panelDark;
    back->type = eng::UIImage::Type::Sliced;
    back->raycastTarget = false;
    eng::Text* count = object->addComponent<eng::Text>();
    count->setText("0");
    count->setFontSize(static_cast<int>(place.size.y * 0.6f));
    count->raycastTarget = false;
    const float outline = place.size.y * 0.05f;
    count->setEffect(eng::Text::Effect::Outline, glm::vec4(glm::vec3(P::navy) * 0.6f, 0.95f), {outline, outline});
    picture("Icon", object, {anchor::left, {0.0f, 0.0f}, glm::vec2(place.size.y * 1.1f)}, icon, iconColor);
    return count;
}

// What stays in the sky fades while an enemy flies behind it.
void fadeOverEnemies(eng::GameObject& piece) {
    UISkyFade* fade = piece.addComponent<UISkyFade>();
    fade->fadedAlpha = 0.25f;
    fade->fadeSeconds = 0.2f;
    fade->margin = 40.0f;
}

void buildMissionDisplay(UIManager& ui, eng::GameObject* hud) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* mission = node("MissionCount", hud, {anchor::top, {0.0f, -86.0f}, {440.0f, 100.0f}});
    eng::UIImage* back = mission->addComponent<eng::UIImage>();
    back->sprite = kit.panelDark;
    back->type = eng::UIImage::Type::Sliced;
    back->raycastTarget = false;
    ui.goMissionCount = mission;
    ui.missionCount = label("Text", mission, {anchor::centre, {0.0f, 0.0f}, {440.0f, 100.0f}}, "Mission 1", 62);

    // The title grows downward with the lines of the destroy list, from under the start screen's path.
    eng::Text* title = label("MissionName", hud, {anchor::top, {0.0f, -385.0f}, {940.0f, 220.0f}}, "Survive The Waves", 54,
                             P::yellow);
    title->setAlignment(eng::Text::Alignment::UpperCenter);
    fadeOverEnemies(title->gameObject());
    ui.missionName = title;

    // A bonus level has no mission number: the pill names the level, the title says what to shoot.
    eng::GameObject* badge = &label("BonusBadge", mission, {anchor::centre, {0.0f, 0.0f}, {440.0f, 100.0f}}, "BONUS", 62,
                                    P::yellow)->gameObject();
    badge->setActive(false);
    ui.goBonusBadge = badge;
    eng::Text* bonusTitle = label("BonusTitle", hud, {anchor::top, {0.0f, -385.0f}, {940.0f, 220.0f}},
                                  "Shoot The Supply Drops", 54, P::yellow);
    bonusTitle->setAlignment(eng::Text::Alignment::UpperCenter);
    fadeOverEnemies(bonusTitle->gameObject());
    bonusTitle->gameObject().setActive(false);
    ui.goBonusTitle = &bonusTitle->gameObject();

    // Which of the two counts shows is the mission's: the level set-up turns one on.
    ui.enemyLeft = pill("EnemyLeft", hud, {anchor::topRight, {-130.0f, -330.0f}, {200.0f, 80.0f}}, kit.fighterIcon, P::white);
    fadeOverEnemies(ui.enemyLeft->gameObject());
    ui.enemyLeft->gameObject().setActive(false);
    ui.killedCount = pill("KilledCount", hud, {anchor::topRight, {-130.0f, -330.0f}, {200.0f, 80.0f}}, kit.skull, P::white);
    fadeOverEnemies(ui.killedCount->gameObject());
    ui.killedCount->gameObject().setActive(false);
}

// Over the deck, on the ship's health bar, where nothing flies: the rows grow upwards from there.
void buildTargets(UIManager& ui, eng::GameObject* hud) {
    const float foot = bannerClearance() + kEnergyBarLift + kEnergyBarHeight * 0.5f + 16.0f;
    eng::GameObject* row = node("Targets", hud, {anchor::bottom, {0.0f, foot}, {kIconCell.x * kIconsPerRow, kIconCell.y}});
    UIRow* layout = row->addComponent<UIRow>();
    layout->cellSize = kIconCell;
    layout->maxPerRow = kIconsPerRow;
    layout->growUp = true;
    ui.goTargets = row;
}

void buildBossBar(UIManager& ui, eng::GameObject* hud) {
    // In the title's place: the title gives way to the bar when a boss comes.
    eng::GameObject* boss = node("BossHealthbar", hud, {anchor::top, {0.0f, -380.0f}, {kBarSize.x, 140.0f}});
    BossHealthbar* healthbar = boss->addComponent<BossHealthbar>();
    healthbar->bossname = label("Name", boss, {anchor::top, {0.0f, -30.0f}, {kBarSize.x, 64.0f}}, "AIRSHIP", 52, P::coral);
    healthbar->bossHealth = bar(boss, {anchor::bottom, {0.0f, 40.0f}, kBarSize}, P::red);
    fadeOverEnemies(*boss);
    boss->setActive(false);
    ui.bossHealthbar = healthbar;
}

// The display stands at the aimed part; its bar hangs just below the part's marker.
void buildTargetHealth(eng::GameObject* hud) {
    constexpr glm::vec2 size{220.0f, 30.0f};
    eng::GameObject* display = node("TargetHealth", hud, {anchor::centre, {0.0f, 0.0f}, size});
    TargetHealth* targetHealth = display->addComponent<TargetHealth>();
    eng::GameObject* centre = node("Center", display, {anchor::centre, {0.0f, -95.0f}, size});
    targetHealth->center = centre;
    targetHealth->healthBar = bar(centre, {anchor::centre, {0.0f, 0.0f}, size}, P::orange);
    centre->setActive(false);
}

void buildEnergyBar(UIManager& ui, eng::GameObject* hud) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* energy = node("EnergyBar", hud, {anchor::bottom, {0.0f, bannerClearance() + kEnergyBarLift}, {kBarSize.x + 120.0f, kEnergyBarHeight}});
    ui.health = bar(energy, {anchor::centre, {50.0f, 0.0f}, kBarSize}, P::lime);
    picture("ShipIcon", energy, {anchor::left, {60.0f, 0.0f}, {120.0f, 120.0f}}, kit.shipBadge, P::white);
    ui.goEnergyBar = energy;
}

}  // namespace

void buildHud(UIManager& ui, eng::GameObject& root) {
    eng::GameObject* hud = fill("HUD", &root);
    ui.ingameUI = hud;
    buildMissionDisplay(ui, hud);
    buildTargets(ui, hud);
    buildBossBar(ui, hud);
    buildTargetHealth(hud);
    buildEnergyBar(ui, hud);
}

void buildCounters(UIManager& ui, eng::GameObject& root) {
    const SpriteKit& kit = SpriteKit::get();
    eng::GameObject* keys = node("Keys", &root, {anchor::topLeft, {170.0f, -86.0f}, {300.0f, 100.0f}});
    UIKey* display = keys->addComponent<UIKey>();
    display->sprKey = {kit.keySlot, kit.key};
    for (int i = 0; i < kKeySlots; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 92.0f;
        display->imgKey.emplace_back(picture("Key", keys, {anchor::centre, {x, 0.0f}, {96.0f, 96.0f}}, kit.keySlot));
    }
    ui.goKeys = keys;

    eng::Text* count = pill("Coins", &root, {anchor::topRight, {-150.0f, -86.0f}, {230.0f, 84.0f}}, kit.coin, P::white);
    UICoin* coins = count->gameObject().addComponent<UICoin>();
    coins->tuning = kCoinRow;
    coins->label = count;
}

}  // namespace content::ui
