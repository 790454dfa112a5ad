/*
 * Builds the booster screen and the animation graph that drives it. The sheet carries the
 * controller, the animator and the receiver of the animation's end event, with the closed view and
 * the three card slots as its children. The clips address those children by path, so object names
 * and paths have to change together. The graph rests in a closed state for the chosen kind of
 * pack, and boosterOpen moves it to the opening state and back.
 */
#include "cards/booster_menu_builder.h"

#include <memory>
#include <string>

#include "cards/booster_menu_control.h"
#include "cards/card_screen_parts.h"
#include "cards/card_view.h"
#include "localization/localize.h"
#include "platform/animation.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace {

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr eng::Vec2 kSlot{208, 312};
// Distance between slot centres, not the space between cards: with slots 208 wide, 16 is left
// between neighbours.
constexpr float kSlotGap = 224;
constexpr float kGrow = 0.3f;      // one card growing
constexpr float kStagger = 0.35f;  // between the cards
// Wait before the first card starts to grow, in the same time unit as the two values above.
constexpr float kStart = 0.15f;

// Path from the sheet, where the animator sits, to a slot. Indices run from 0 and names from 1, so
// 0 gives "CardsOpen/CardOpen1"; BuildBoosterMenu names the slots the same way.
std::string SlotPath(int i) {
    return "CardsOpen/CardOpen" + std::to_string(i + 1);
}

// The closed view: no card shows, and the pack breathes gently (a gold one a little quicker).
eng::AnimationClip Closed(const char* name, float period) {
    eng::AnimationClip clip;
    clip.name = name;
    clip.loop = true;
    // Holding the slots at scale 0 also takes away the cards of the last pack once the graph
    // leaves Opening.
    for (int i = 0; i < 3; ++i) {
        clip.Track(SlotPath(i), eng::AnimProperty::ScaleX, {{0, 0}});
        clip.Track(SlotPath(i), eng::AnimProperty::ScaleY, {{0, 0}});
    }
    const std::vector<eng::Keyframe> breathe = {{0, 1}, {period / 2, 1.04f}, {period, 1}};
    clip.Track("DefaultMenu/BoosterBig", eng::AnimProperty::ScaleX, breathe);
    clip.Track("DefaultMenu/BoosterBig", eng::AnimProperty::ScaleY, breathe);
    return clip;
}

// Grows each slot from 0 past full size to 1.12 and settles it at 1. With the constants above the
// cards start at 0.15, 0.50 and 0.85, and the last one is done at 0.85 + 0.3 = 1.15.
eng::AnimationClip Opening() {
    eng::AnimationClip clip;
    clip.name = "Opening";
    float end = 0;
    for (int i = 0; i < 3; ++i) {
        const float t = kStart + i * kStagger;
        const std::vector<eng::Keyframe> grow = {
            {0, 0}, {t, 0}, {t + kGrow * 0.7f, 1.12f}, {t + kGrow, 1}};
        clip.Track(SlotPath(i), eng::AnimProperty::ScaleX, grow);
        clip.Track(SlotPath(i), eng::AnimProperty::ScaleY, grow);
        end = t + kGrow;
    }
    // After the loop, end belongs to the last card, so the event fires when all three are at full
    // size. The name must match the one bound in BuildBoosterMenu.
    clip.AddEvent(end, "OpenBoosterFinished");
    return clip;
}

std::shared_ptr<eng::AnimationGraph> BoosterGraph() {
    auto graph = std::make_shared<eng::AnimationGraph>();
    // 2 stands for gold and any other value for common, which is why the transitions test only for
    // 2 or not 2.
    graph->Int("boosterType", 1);
    graph->Bool("boosterOpen");
    graph->AddState("Common", Closed("Common", 2.0f));
    graph->AddState("Gold", Closed("Gold", 1.2f));
    graph->AddState("Opening", Opening());
    graph->AddTransition("Common", "Gold").When("boosterType", eng::CondOp::Equals, 2);
    graph->AddTransition("Gold", "Common").When("boosterType", eng::CondOp::NotEquals, 2);
    graph->AddTransition("Common", "Opening").When("boosterOpen", eng::CondOp::IsTrue);
    graph->AddTransition("Gold", "Opening").When("boosterOpen", eng::CondOp::IsTrue);
    // The two ways out test opposite conditions on the type, so exactly one applies once
    // boosterOpen is false.
    graph->AddTransition("Opening", "Gold")
        .When("boosterOpen", eng::CondOp::IsFalse)
        .When("boosterType", eng::CondOp::Equals, 2);
    graph->AddTransition("Opening", "Common")
        .When("boosterOpen", eng::CondOp::IsFalse)
        .When("boosterType", eng::CondOp::NotEquals, 2);
    return graph;
}

}  // namespace

eng::Object* BuildBoosterMenu(eng::Object* canvas) {
    // The main menu plays "menuActive" for this screen as it opens it.
    ui::Sheet s = card_screens::BuildCardSheet(canvas, "BoosterMenu", "BOOSTER_TITLE", false, true);
    eng::Object* sheet = s.sheet;
    // The screen's own parts sit on the sheet, beside the sheet's slide on the panel.
    auto* control = sheet->AddComponent<BoosterMenuControl>();
    auto* finished = sheet->AddComponent<BoosterFinished>();
    auto* anim = sheet->AddComponent<eng::AnimationController>();
    anim->SetGraph(BoosterGraph());
    // Connects the event at the end of the opening clip to the component on the same sheet.
    anim->BindEvent("OpenBoosterFinished", finished, &BoosterFinished::OpenBoosterFinished);
    control->boosterAnim = anim;

    eng::Object* def = ui::Fill(sheet, "DefaultMenu");
    control->defaultMenu = def;
    ui::AddPicture(ui::Place(def, "BoosterBig", kCentre, {0, 110}, {340, 500}),
                   "Sprites/UI/BoosterSprites/BoosterComum");
    eng::Text* count =
        ui::AddLabel(def, "BoosterNumber", "0x", kCentre, {0, -210}, {240, 72}, 44, true);
    count->wrap = false;
    control->boosterNumberText = count;
    // Between the title bar and the pack, and between the count and the open button.
    eng::Text* kind = ui::AddLabel(def, "BoosterKind", "", kCentre, {0, 414}, {560, 64}, 36, true);
    Quillane::BindText(&kind->object(), "BOOSTER_COMMON");
    control->boosterKindText = kind;
    eng::Text* none = ui::AddLabel(def, "NoBoosterHint", "", kCentre, {0, -318}, {600, 112}, 30);
    Quillane::BindText(&none->object(), "BOOSTER_NONE");
    // BoosterMenuControl::OnFrame turns the hint on while the shown count is 0.
    none->object().SetActive(false);
    control->noBoosterHint = &none->object();
    eng::Button* open =
        ui::AddButton(def, "OpenButton", "", ui::kPrimary, {0.5f, 0}, {0, 120}, {360, 112});
    Quillane::BindText(open->object().FindChild("Label"), "BOOSTER_OPEN");
    open->object().FindChild("Label")->GetComponent<eng::Text>()->fontSize = 40;
    open->onClick.AddListener("OpenBooster", control, &BoosterMenuControl::OpenBooster);
    // The arrows get no listener here: BoosterMenuControl::OnStart finds their buttons through
    // these references and adds it.
    control->setaRight = &card_screens::AddArrow(def, "SetaRight", false, 110)->object();
    control->setaLeft = &card_screens::AddArrow(def, "SetaLeft", true, 110)->object();

    eng::Object* cards = ui::Place(sheet, "CardsOpen", kCentre, {0, 40}, {672, 700});
    // Slot centres fall at -224, 0 and 224, so the row is 656 wide and fits the 672 of its parent.
    for (int i = 0; i < 3; ++i) {
        eng::Object* slot = ui::Place(cards, "CardOpen" + std::to_string(i + 1), kCentre,
                                      {(i - 1) * kSlotGap, 0}, kSlot);
        // Starts at the closed clip's scale, so no empty card face shows before the animation
        // first runs.
        slot->layout.scale = {0, 0};
        ui::AddImage(slot, "", eng::Color::Clear());  // the slot's hit area
        slot->AddComponent<eng::Button>();
        card_screens::BuildCardFace(slot);
        slot->AddComponent<CardView>();
        (i == 0 ? control->cardOpen1 : i == 1 ? control->cardOpen2 : control->cardOpen3) = slot;
    }

    // Back from an opened pack: the sheet's back arrow, shown only while a pack is open.
    s.back->onClick.AddListener("SetaBack", control, &BoosterMenuControl::SetaBack);
    control->setaBack = &s.back->object();
    // Stays hidden until BoosterMenuControl::OpenBooster shows it.
    s.back->object().SetActive(false);
    return s.panel;
}
