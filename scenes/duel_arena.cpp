// The fighting view: the knight on the left, the guardian on the right under its strike
// indicator, the house's emblem behind them, and the three attack buttons within a thumb's reach
// at the bottom.
#include <string>

#include "localization/localize.h"
#include "minigame/duel_flash.h"
#include "platform/panel.h"
#include "scenes/duel_parts.h"
#include "ui/ui_parts.h"

namespace duel_scene {

namespace {

constexpr eng::Color kTemple = eng::Color::FromBytes(0x3B, 0x33, 0x50);
constexpr eng::Color kFloor = eng::Color::FromBytes(0x4F, 0x45, 0x6B);
constexpr eng::Color kBarBack = eng::Color::FromBytes(0x2E, 0x2A, 0x3B);
constexpr eng::Color kRuby = eng::Color::FromBytes(0xD1, 0x49, 0x5B);
// Each size is the side of a square; the two Big values belong to enemyBigObj and its indicator.
constexpr float kFigure = 330;
constexpr float kBigFigure = 420;
constexpr float kAttackButton = 200;
constexpr float kIndicator = 190;
constexpr float kBigIndicator = 240;
constexpr float kHeart = 64;

// Measures `position` from the parent's bottom-left corner, with y growing upwards, so the heights
// below can be compared directly.
eng::Object* At(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size) {
    return ui::Place(parent, std::move(name), {0, 0}, position, size);
}

// The pivot is at the bottom centre, so `position` is where the figure stands and a larger size
// grows upwards: 330 and 420 both rest on y 440. The image gets no picture here.
eng::Image* Figure(eng::Object* arena, const char* name, eng::Vec2 position, float size) {
    eng::Object* o = ui::Place(arena, name, {0, 0}, position, {size, size}, {0.5f, 0.0f});
    return ui::AddPicture(o);
}

// `labelKey` is the localization key of the caption, while `label` is only the name under which
// the listener is added. The caption is a child of the arena, not of the returned button, so
// deactivating the button leaves its caption showing.
eng::Object* AttackButton(eng::Object* arena, const char* name, float x, const char* labelKey,
                          MG12CasasCore* core, void (MG12CasasCore::*attack)(), const char* label) {
    eng::Object* o = At(arena, name, {x, 262}, {kAttackButton, kAttackButton});
    // The picture is the hit area: the whole 200 x 200 takes the thumb.
    eng::Image* picture = ui::AddImage(o, "");
    picture->preserveAspect = true;
    o->AddComponent<eng::Button>()->onClick.AddListener(label, core, attack);
    eng::Text* text = ui::AddLabel(arena, std::string(name) + "Label", "", {0, 0}, {x, 130},
                                   {kAttackButton + 20, 48}, 30, true);
    text->color = ui::kSheet;
    Quillane::BindText(&text->object(), labelKey);
    return o;
}

// Starts inactive and without a picture, so nothing hangs over the guardian until the object is
// activated.
eng::Object* Indicator(eng::Object* arena, const char* name, eng::Vec2 position, float size) {
    eng::Object* o = At(arena, name, position, {size, size});
    ui::AddPicture(o);
    o->SetActive(false);
    return o;
}

}  // namespace

// Children are drawn in the order they are created, so the backdrop comes first and the flash
// last. Pieces the duel changes later are handed to `core`, which must already exist.
eng::Object* BuildArena(eng::Object* canvas, MG12CasasCore* core) {
    eng::Object* arena = ui::Fill(canvas, "arena");
    ui::AddImage(arena, "", kTemple);
    eng::Object* floor = ui::Place(arena, "Floor", {0.5f, 0}, {0, 0}, {720, 470}, {0.5f, 0});
    ui::AddImage(floor, "", kFloor, false);

    eng::Image* emblem = ui::AddPicture(At(arena, "arenaSymbol", {360, 860}, {360, 360}));
    // White keeps the picture's own colours, and the low alpha lets the temple colour show
    // through.
    emblem->color = {1, 1, 1, 0.35f};
    core->arenaSymbol = emblem;

    // Feet on the floor's edge.
    core->playerObj = &Figure(arena, "playerObj", {190, 440}, kFigure)->object();
    core->enemyObj = &Figure(arena, "enemyObj", {530, 440}, kFigure)->object();
    core->enemyBigObj = &Figure(arena, "enemyBigObj", {520, 440}, kBigFigure)->object();
    // Both guardian figures stand almost on the same spot, x 520 and 530, so only one is active at
    // the start.
    core->enemyBigObj->SetActive(false);
    // The figure's top is at 440 + 330 = 770 and this indicator's lower edge at 900 - 95 = 805,
    // which leaves 35 px between them.
    core->enemyButton = Indicator(arena, "enemyButton", {530, 900}, kIndicator);
    core->enemyBigButton = Indicator(arena, "enemyBigButton", {520, 970}, kBigIndicator);

    // Centres 230 apart with buttons 200 wide leave gaps of 30: 30 to 230, 260 to 460, 490 to 690.
    core->btnAtkLow = AttackButton(arena, "btnAtkLow", 130, "DUEL_LOW", core,
                                   &MG12CasasCore::AtaqueLow, "AtaqueLow");
    core->btnAtkMed = AttackButton(arena, "btnAtkMed", 360, "DUEL_MED", core,
                                   &MG12CasasCore::AtaqueMed, "AtaqueMed");
    core->btnAtkHigh = AttackButton(arena, "btnAtkHigh", 590, "DUEL_HIGH", core,
                                    &MG12CasasCore::AtaqueHigh, "AtaqueHigh");

    // The top: hearts on the left under the exit button, coins and the guardian's health right.
    for (int i = 0; i < 4; ++i) {
        // Centres fall at x 56, 130, 204 and 278: a margin of 24, half a heart, then steps of 74.
        // Writing 1280 - 176 counts down from the top of a 1280 high layout.
        eng::Object* o = At(arena, "playerHeart" + std::to_string(i + 1),
                            {24 + kHeart / 2 + i * (kHeart + 10), 1280 - 176}, {kHeart, kHeart});
        eng::Image* heart = ui::AddPicture(o);
        // The core keeps one field per heart, so a longer loop would draw hearts that it has no
        // pointer to.
        if (i == 0) core->playerHeart1 = heart;
        if (i == 1) core->playerHeart2 = heart;
        if (i == 2) core->playerHeart3 = heart;
        if (i == 3) core->playerHeart4 = heart;
    }

    ui::AddPicture(At(arena, "CoinIcon", {500, 1280 - 72}, {64, 64}), "Sprites/UI/Coin");
    eng::Text* coins =
        ui::AddLabel(arena, "coinsText", "0", {0, 0}, {620, 1280 - 72}, {150, 64}, 36, true);
    // Aligned left, the number starts beside the coin and grows away from it.
    coins->alignment = eng::TextAlign::Left;
    coins->color = ui::kSheet;
    core->coinsText = coins;

    eng::Text* name =
        ui::AddLabel(arena, "EnemyName", "", {0, 0}, {540, 1280 - 134}, {300, 40}, 26, true);
    name->color = ui::kSheet;
    core->enemyNameText = name;
    eng::Object* bar = At(arena, "enemyHealthBar", {540, 1280 - 176}, {300, 36});
    ui::AddPanel(bar, kBarBack, 18)->raycastTarget = false;
    eng::Object* fill = eng::Object::Create("Fill", bar);
    // Anchors on opposite corners with no extra size make the fill cover the whole bar, whatever
    // the bar's size.
    fill->layout.anchorMin = {0, 0};
    fill->layout.anchorMax = {1, 1};
    fill->layout.size = {0, 0};
    ui::AddPanel(fill, kRuby, 18)->raycastTarget = false;
    auto* slider = bar->AddComponent<eng::Slider>();
    // The slider only displays health, so the player cannot drag it. Its range and value are not
    // set here.
    slider->interactable = false;
    slider->wholeNumbers = true;
    slider->fillRect = fill;
    core->enemyHealthBar = slider;

    // Created last, the overlay covers the whole arena. It starts fully transparent and takes no
    // touches, otherwise it would block the attack buttons beneath.
    eng::Object* flashObject = ui::Fill(arena, "HitFlash");
    auto* flash = flashObject->AddComponent<DuelFlash>();
    flash->overlay = ui::AddImage(flashObject, "", eng::Color::Clear(), false);
    core->flash = flash;

    core->arena = arena;
    return arena;
}

}  // namespace duel_scene
