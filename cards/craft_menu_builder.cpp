/*
 * Builds the forge screen's object tree and hands its parts to CraftMenuControl, which runs the
 * screen afterwards. BuildCraftMenu adds the control to the sheet first, because the helpers for
 * the selection and the reward message write their objects into its fields. Control and animation
 * meet at two names: the control sets "craftCard" to start the forging clip, and the clip's
 * "OpenMessage" event calls back into the control at its end.
 */
#include "cards/craft_menu_builder.h"

#include <memory>

#include "cards/card_screen_parts.h"
#include "cards/craft_menu_control.h"
#include "localization/localize.h"
#include "platform/animation.h"
#include "ui/message_panel.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace {

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr eng::Vec2 kChosen{280, 420};
// Shared by the last keyframes and the event, so the message opens just as the swell and the flash
// end.
constexpr float kForgeSeconds = 0.9f;
constexpr float kTapLineRoom = 80.0f;

// One flag drives both states: "craftCard" true moves Idle to Forging, and the graph stays there
// until CloseMessage sets it to false.
std::shared_ptr<eng::AnimationGraph> CraftGraph() {
    auto graph = std::make_shared<eng::AnimationGraph>();
    graph->Bool("craftCard");
    eng::AnimationClip idle;
    idle.name = "Idle";
    eng::AnimationClip forging;
    forging.name = "Forging";
    const char* card = "CardWhiteSelect";
    // Tracks name their objects, so these strings must match the names BuildCraftMenu gives. Only
    // X is keyed, around the card's own x of 0, which leaves its y of 60 alone.
    forging.Track(card, eng::AnimProperty::PositionX,
                  {{0, 0},
                   {0.08f, -14},
                   {0.16f, 14},
                   {0.24f, -12},
                   {0.32f, 12},
                   {0.4f, -8},
                   {0.48f, 8},
                   {0.56f, 0}});
    // The card keeps its size during the shake, which ends at 0.56 s, then grows to 1.15 at 0.75 s
    // and is back to 1 at 0.9 s. The flash starts at the same 0.56 s.
    const std::vector<eng::Keyframe> swell = {
        {0, 1}, {0.56f, 1}, {0.75f, 1.15f}, {kForgeSeconds, 1}};
    forging.Track(card, eng::AnimProperty::ScaleX, swell);
    forging.Track(card, eng::AnimProperty::ScaleY, swell);
    forging.Track("Spark", eng::AnimProperty::Active, {{0, 0}, {0.56f, 1}, {kForgeSeconds, 0}});
    forging.Track("Spark", eng::AnimProperty::Alpha,
                  {{0.56f, 0}, {0.7f, 0.9f}, {kForgeSeconds, 0}});
    forging.AddEvent(kForgeSeconds, "OpenMessage");
    graph->AddState("Idle", idle);
    graph->AddState("Forging", forging);
    graph->AddTransition("Idle", "Forging").When("craftCard", eng::CondOp::IsTrue);
    graph->AddTransition("Forging", "Idle").When("craftCard", eng::CondOp::IsFalse);
    return graph;
}

// ClearCards removes the cards of a page by this tag, so the two strings must stay the same.
eng::Object* BuildCardTemplate() {
    eng::Object* card = eng::Object::CreateTemplate("CraftCardPrefab");
    card->SetTag("CraftCardPrefab");
    card->layout.size = card_screens::kGridCard;
    ui::AddImage(card, "", eng::Color::Clear());
    card->AddComponent<eng::Button>();
    card_screens::BuildCardFace(card);
    return card;
}

void BuildSelection(eng::Object* sheet, CraftMenuControl* control) {
    eng::Object* select = ui::Fill(sheet, "CardSelect");
    ui::AddPanel(select, ui::kSheet);
    ui::AddImage(select, "", eng::Color::Clear());  // presses stay on the selection
    eng::Text* title = ui::AddLabel(select, "Title", "", {0.5f, 1}, {0, -48}, {440, 80}, 40, true);
    title->wrap = false;
    Quillane::BindText(&title->object(), "FORGE_CHOOSE");
    ui::AddPictureButton(select, "CloseButton", "Sprites/UI/Close", {1, 1}, {-64, -48}, {96, 96})
        ->onClick.AddListener("CloseSelect", [select] { select->SetActive(false); });
    // ShowCards divides this box into 3 columns and 2 rows, so 492 by 520 gives cells of 164 by
    // 260.
    control->cardContainer = ui::Place(select, "CardContainer", kCentre, {0, -20}, {492, 520});
    control->setaRight = &card_screens::AddArrow(select, "SetaRight", false, -20)->object();
    control->setaLeft = &card_screens::AddArrow(select, "SetaLeft", true, -20)->object();
    control->cardSelect = select;
    select->SetActive(false);
}

// The game's reward message, on the forge's own layer: the kit's message card over its dimmer,
// which takes the closing tap, its picture the one that OpenMessage tints; a line under the amount
// says how it closes.
void BuildRewardMessage(eng::Object* menu, CraftMenuControl* control) {
    // No close button is needed because CraftMenuControl::OnFrame closes the message on any press;
    // the extra height makes room for the line that says so.
    ui::SheetSpec plan;
    plan.name = "MessageMenu";
    plan.place = ui::SheetPlace::Card;
    plan.size = {kRewardCardSize.x, kRewardCardSize.y + kTapLineRoom};
    plan.position = {0, 0};
    plan.closeButton = false;
    plan.animated = false;
    eng::Object* message = ui::BuildSheet(menu, plan).panel;
    eng::Object* coins = ui::Fill(message, "CoinsMessage");
    AddRewardContent(coins);
    Quillane::BindText(coins->FindChild("CMText"), "FORGE_REWARD");
    eng::Text* tap = ui::AddLabel(coins, "TapText", "", {0.5f, 0}, {0, 48}, {496, 48}, 24);
    Quillane::BindText(&tap->object(), "FORGE_TAPCLOSE");
    // OpenMessage and CloseMessage switch this child together with the panel.
    coins->SetActive(false);
    control->messageMenu = message;
}

}  // namespace

eng::Object* BuildCraftMenu(eng::Object* canvas) {
    // The main menu shows this screen without "menuActive": it slides in as it is activated.
    ui::Sheet s = card_screens::BuildCardSheet(canvas, "CraftMenu", "FORGE_TITLE", true);
    eng::Object* menu = s.panel;
    eng::Object* sheet = s.sheet;
    // The screen's own animator sits on the sheet, beside the sheet's slide on the panel.
    auto* control = sheet->AddComponent<CraftMenuControl>();
    // CraftMenuControl::OnStart looks for the animator on its own object, so both must sit on the
    // sheet.
    auto* anim = sheet->AddComponent<eng::AnimationController>();
    anim->SetGraph(CraftGraph());
    anim->BindEvent("OpenMessage", control, &CraftMenuControl::OpenMessage);
    control->cardPrefab = BuildCardTemplate();

    eng::Text* info = ui::AddLabel(sheet, "Info", "", {0.5f, 1}, {0, -170}, {600, 110}, 30);
    Quillane::BindText(&info->object(), "FORGE_HINT");

    eng::Object* chosen = ui::Place(sheet, "CardWhiteSelect", kCentre, {0, 60}, kChosen);
    ui::AddImage(chosen, "", eng::Color::Clear());
    chosen->AddComponent<eng::Button>()->onClick.AddListener("OpenSelectCard", control,
                                                             &CraftMenuControl::OpenSelectCard);
    card_screens::BuildCardFace(chosen);
    // An empty slot keeps these three parts hidden; SelectCard reveals the same three and
    // CloseMessage hides them again.
    for (const char* part : {"CardImage", "CardName", "CardNumber"})
        chosen->FindChild(part)->SetActive(false);
    chosen->FindChild("CardFrame")->GetComponent<eng::Image>()->sprite =
        eng::Assets::LoadSprite("Sprites/CardWhite");
    control->cardWhiteSelect = chosen;

    // A flash over the card at the moment it is forged.
    eng::Object* spark = ui::Place(sheet, "Spark", kCentre, {0, 60}, {420, 560});
    // The flash covers the whole slot, so it must not catch presses meant for the card below.
    ui::AddPanel(spark, eng::Color::FromBytes(0xFF, 0xE8, 0x9A), 60)->raycastTarget = false;
    spark->SetActive(false);

    eng::Text* hint = ui::AddLabel(sheet, "Hint", "", kCentre, {0, -200}, {600, 96}, 26);
    Quillane::BindText(&hint->object(), "FORGE_CHOOSE");
    control->hintText = hint;
    // The button gets no press handler here; SelectCard binds one for the chosen card.
    eng::Button* forge =
        ui::AddButton(sheet, "ForjarButton", "", ui::kPrimary, {0.5f, 0}, {0, 140}, {400, 120});
    Quillane::BindText(forge->object().FindChild("Label"), "FORGE_BUTTON");
    forge->object().FindChild("Label")->GetComponent<eng::Text>()->fontSize = 40;
    control->forjarButton = forge;

    BuildSelection(sheet, control);
    BuildRewardMessage(menu, control);
    return menu;
}
