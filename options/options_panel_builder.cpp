#include "options/options_panel_builder.h"

#include <string>

#include "localization/localize.h"
#include "options/options_menu.h"
#include "ui/message_panel.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

using eng::Object;
using ui::Box;

namespace {

// The sheet and its rows, from the top of the body.
constexpr eng::Vec2 kSheetSize{672, 760};
constexpr float kRowX = 0;
constexpr Box kMusicRow{{0.5f, 1}, {kRowX, -90}, {592, 120}};
constexpr Box kNotifRow{{0.5f, 1}, {kRowX, -230}, {592, 120}};
constexpr Box kLanguageRow{{0.5f, 1}, {kRowX, -370}, {592, 120}};
constexpr Box kCodeButton{{0.5f, 1}, {0, -540}, {420, 104}};
constexpr Box kRowLabel{{0, 0.5f}, {24, 0}, {360, 80}, {0, 0.5f}};
constexpr Box kSwitch{{1, 0.5f}, {-24, 0}, {136, 96}, {1, 0.5f}};
constexpr Box kFlagButton{{1, 0.5f}, {-92, 0}, {136, 96}};
// Dialogs over the options: centred cards, 600 wide.
constexpr eng::Vec2 kLanguageCard{600, 420};
constexpr eng::Vec2 kCodeCard{600, 480};
constexpr eng::Color kCoinCardColor = eng::Color::FromBytes(172, 253, 164);

eng::Color Light() {
    return ui::kDisabled;
}

// A row of the sheet: a rounded strip with its label on the left.
Object* Row(Object* body, const char* name, const Box& box, const char* key) {
    Object* row = ui::Place(body, name, box);
    ui::AddPanel(row, eng::Color::White(), 24);
    Object* label = ui::Place(row, "Label", kRowLabel);
    eng::Text* t = ui::AddText(label, 34, true);
    t->color = ui::kInk;
    t->alignment = eng::TextAlign::Left;
    Quillane::BindText(label, key);
    return row;
}

// An on/off switch: a grey pill with its knob on the left; "On" covers it in the primary colour
// with the knob on the right while the toggle is on.
eng::Toggle* Switch(Object* row) {
    Object* sw = ui::Place(row, "Switch", kSwitch);
    ui::AddImage(sw, "", eng::Color::Clear());  // the whole box takes the press
    Object* track = ui::Place(sw, "Track", {0.5f, 0.5f}, {0, 0}, {120, 64});
    ui::AddPanel(track, Light(), 32);
    ui::AddPanel(ui::Place(track, "Knob", {0, 0.5f}, {32, 0}, {52, 52}), ui::kSheet, 26);
    Object* on = ui::Place(sw, "On", {0.5f, 0.5f}, {0, 0}, {120, 64});
    ui::AddPanel(on, ui::kSecondary, 32);
    ui::AddPanel(ui::Place(on, "Knob", {1, 0.5f}, {-32, 0}, {52, 52}), ui::kSheet, 26);
    auto* toggle = sw->AddComponent<eng::Toggle>();
    toggle->graphic = on;
    return toggle;
}

// A centred dialog card over a dimmer, hidden until opened.
Object* Dialog(Object* parent, const char* name, eng::Vec2 size, const char* titleKey) {
    Object* dialog = ui::Fill(parent, name);
    ui::AddShield(dialog, ui::kShade);
    Object* card = ui::Place(dialog, "Card", {0.5f, 0.5f}, {0, 0}, size);
    ui::AddPanel(card, ui::kSheet);
    eng::Text* title =
        ui::AddLabel(card, "Title", "", {0.5f, 1}, {0, -64}, {size.x - 48, 80}, 40, true);
    title->color = ui::kInk;
    Quillane::BindText(&title->object(), titleKey);
    dialog->SetActive(false);
    return dialog;
}

eng::Button* LabelledButton(Object* parent, const char* name, const char* key, eng::Color fill,
                            eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
    eng::Button* b = ui::AddButton(parent, name, "", fill, anchor, at, size);
    Quillane::BindText(b->object().FindChild("Label"), key);
    return b;
}

void BuildLanguageChooser(Object* panel, OptionsMenu* options) {
    Object* dialog = Dialog(panel, "IdiomaMenu", kLanguageCard, "OPTIONS_CHOOSE_LANGUAGE");
    Object* card = dialog->FindChild("Card");
    struct Choice {
        const char* name;
        const char* label;  // the language's own name, the same in every language
        const char* flag;
        void (OptionsMenu::*choose)();
        float x;
    };
    for (const Choice& c :
         {Choice{"Portugues", "Português", "Sprites/Flag/Brazil", &OptionsMenu::CloseIdiomaMenuPt,
                 -140},
          Choice{"English", "English", "Sprites/Flag/US", &OptionsMenu::CloseIdiomaMenuEn, 140}}) {
        eng::Button* b =
            ui::AddPictureButton(card, c.name, c.flag, {0.5f, 0.5f}, {c.x, -10}, {220, 160});
        b->onClick.AddListener(c.name, options, c.choose);
        ui::AddLabel(card, std::string(c.name) + "Label", c.label, {0.5f, 0.5f}, {c.x, -120},
                     {220, 50}, 30, true)
            ->color = ui::kInk;
    }
    options->idiomaMenu = dialog;
}

void BuildCodePanel(Object* panel, OptionsMenu* options) {
    Object* dialog = Dialog(panel, "PasswordMenu", kCodeCard, "CODE_TITLE");
    Object* card = dialog->FindChild("Card");
    Object* field = ui::Place(card, "CodeInput", {0.5f, 0.5f}, {0, 40}, {520, 104});
    auto* frame = ui::AddPanel(field, eng::Color::White(), 20);
    frame->outlineWidth = 4;
    frame->outlineColor = ui::kInk;
    auto* input = field->AddComponent<eng::EditableText>();
    eng::Text* shown = ui::AddLabel(field, "Text", "", {0.5f, 0.5f}, {0, 0}, {480, 80}, 34);
    shown->color = ui::kInk;
    input->textComponent = shown;
    Object* placeholder = ui::Place(field, "Placeholder", {0.5f, 0.5f}, {0, 0}, {480, 80});
    ui::AddText(placeholder, 30)->color = ui::kHint;
    Quillane::BindText(placeholder, "CODE_PLACEHOLDER");
    input->placeholder = placeholder;
    options->codeInput = input;

    eng::Button* cancel = LabelledButton(card, "CancelButton", "BUTTON_CANCEL", ui::kSheet,
                                         {0.5f, 0}, {-140, 90}, {240, 104});
    cancel->onClick.AddListener("ClosePasswordMenu", options, &OptionsMenu::ClosePasswordMenu);
    // The cancelling button is outlined, the confirming one filled.
    auto* cancelFrame = cancel->object().GetComponent<eng::Panel>();
    cancelFrame->outlineWidth = 4;
    cancelFrame->outlineColor = ui::kInk;
    eng::Button* confirm = LabelledButton(card, "ConfirmButton", "BUTTON_CONFIRM", ui::kPrimary,
                                          {0.5f, 0}, {140, 90}, {240, 104});
    confirm->onClick.AddListener("CheckPassword", options, &OptionsMenu::CheckPassword);
    // A running check shows a line in the buttons' place: a second press would do nothing, so
    // nothing invites one.
    eng::Text* checking =
        ui::AddLabel(card, "CodeChecking", "", {0.5f, 0}, {0, 90}, {520, 104}, 30, true);
    checking->color = ui::kInk;
    Quillane::BindText(&checking->object(), "CODE_CHECKING");
    checking->object().SetActive(false);
    options->codeButtons = {&cancel->object(), &confirm->object()};
    options->codeChecking = &checking->object();
    options->passwordMenu = dialog;
}

// The game's reward message on the options screen's own layer: a message pop-up's card, its
// dimmer over the whole screen taking the closing tap, and the reward's words, picture and
// amount. Built last, so that it is drawn above every other part of the screen; the card's own
// picture is the layer's background that OpenCoinMessage tints.
void BuildCoinMessage(Object* panel, OptionsMenu* options) {
    ui::SheetSpec plan;
    plan.name = "MessageMenu";
    plan.place = ui::SheetPlace::Card;
    plan.size = kRewardCardSize;
    plan.position = {0, 0};
    plan.color = kCoinCardColor;
    plan.closeButton = false;
    plan.animated = false;
    Object* menu = ui::BuildSheet(panel, plan).panel;
    Object* message = ui::Fill(menu, "CoinsMessage");
    AddRewardContent(message);
    Quillane::BindText(message->FindChild("CMText"), "SCR_GANHOU");
    message->SetActive(false);
    options->messageMenu = menu;
}

void BuildSignInError(Object* panel, OptionsMenu* options) {
    Object* dialog = Dialog(panel, "GPlayError", {600, 360}, "OPTIONS_SIGNIN");
    Object* card = dialog->FindChild("Card");
    LabelledButton(card, "LoginAgain", "OPTIONS_SIGNIN", ui::kPrimary, {0.5f, 0}, {140, 90},
                   {240, 104})
        ->onClick.AddListener("LoginAgain", options, &OptionsMenu::LoginAgain);
    LabelledButton(card, "GPErrorClose", "BUTTON_CLOSE", ui::kSheet, {0.5f, 0}, {-140, 90},
                   {240, 104})
        ->onClick.AddListener("GPErrorClose", options, &OptionsMenu::GPErrorClose);
    options->gPlayError = dialog;
}

}  // namespace

Object* BuildOptionsMenu(Object* canvas) {
    ui::SheetSpec plan;
    plan.name = "OptionsMenu";
    plan.titleKey = "OPTIONS_TITLE";
    plan.size = kSheetSize;
    ui::Sheet s = ui::BuildSheet(canvas, plan);
    auto* options = s.panel->AddComponent<OptionsMenu>();

    // The game's music plays while the main scene does; the options turn it on and off.
    auto* music = ui::Fill(s.panel, "GameMusic")->AddComponent<eng::MusicSource>();
    music->track = "Music/Theme";
    options->musicSource = music;

    Object* musicRow = Row(s.body, "MusicRow", kMusicRow, "OPTIONS_MUSIC");
    options->musicToggle = Switch(musicRow);
    options->musicToggle->onValueChanged.AddListener("OnMusicValueChange", options,
                                                     &OptionsMenu::OnMusicValueChange);
    Object* notifRow = Row(s.body, "NotificationsRow", kNotifRow, "OPTIONS_NOTIFICATIONS");
    options->notifToggle = Switch(notifRow);
    options->notifToggle->onValueChanged.AddListener("OnNotificationsChanged", options,
                                                     &OptionsMenu::OnNotificationsChanged);
    Object* languageRow = Row(s.body, "LanguageRow", kLanguageRow, "OPTIONS_LANGUAGE");
    eng::Button* flag =
        ui::AddPictureButton(languageRow, "IdiomaButton", "Sprites/Flag/Brazil", kFlagButton);
    flag->onClick.AddListener("OpenIdiomaMenu", options, &OptionsMenu::OpenIdiomaMenu);
    options->idiomaFlag = flag->object().FindChild("Picture")->GetComponent<eng::Image>();

    eng::Object* code = ui::Place(s.body, "CodeButton", kCodeButton);
    ui::AddPanel(code, ui::kPrimary, 24);
    code->AddComponent<eng::Button>()->onClick.AddListener("OpenPasswordMenu", options,
                                                           &OptionsMenu::OpenPasswordMenu);
    eng::Object* codeLabel = ui::Fill(code, "Label");
    ui::AddText(codeLabel, 32, true)->color = ui::kInk;
    Quillane::BindText(codeLabel, "OPTIONS_CODE");

    BuildLanguageChooser(s.panel, options);
    BuildCodePanel(s.panel, options);
    BuildSignInError(s.panel, options);
    BuildCoinMessage(s.panel, options);
    return s.panel;
}
