#include "app/main_menu_builder.h"

#include "localization/localize.h"
#include "ui/navigation.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"

namespace {

// The main menu's layout boxes.
constexpr eng::Vec2 kSheetSize{672, 1100};
constexpr eng::Vec2 kSheetAt{0, -56};  // centred below the top bar
// Two columns of four, 24 px apart side by side and 16 px apart one above the other, so that a
// thumb meant for one button never lands on its neighbour.
constexpr eng::Vec2 kCell{300, 228};
constexpr float kColumnX = 162;
constexpr float kFirstRowY = -126;  // from the top of the body
constexpr float kRowStep = 244;
constexpr ui::Box kPicture{{0.5f, 0.5f}, {0, 28}, {150, 150}};
constexpr ui::Box kLabel{{0.5f, 0.5f}, {0, -84}, {280, 48}};
constexpr ui::Box kReset{{0.5f, 1}, {0, -ui::kTitleBarHeight / 2}, {300, 96}};

ui::Box CellBox(int slot) {
    const int column = slot % 2;
    const int row = slot / 2;
    return {{0.5f, 1}, {column == 0 ? -kColumnX : kColumnX, kFirstRowY - row * kRowStep}, kCell};
}

}  // namespace

void RegisterMenuPanel(int index, eng::Object* panel, MenuButtonControl* menus) {
    ui::Navigation::SetPanel(index, panel);
    const MenuButtonControl::Operation close = MenuButtonControl::CloseOperation(index);
    if (!close.run) return;
    eng::Object* button = panel->FindChild("Sheet/CloseButton");
    if (!button) button = panel->FindChild("CloseButton");
    // A screen that binds its own close button keeps it.
    if (auto* b = button ? button->GetComponent<eng::Button>() : nullptr)
        if (!b->onClick.HasLabel(close.name)) b->onClick.AddListener(close.name, menus, close.run);
}

eng::Object* BuildMainMenu(eng::Object* canvas, MenuButtonControl* menus) {
    ui::SheetSpec plan;
    plan.name = "MainMenu";
    plan.titleKey = "MENU_TITLE";
    plan.size = kSheetSize;
    plan.position = kSheetAt;
    ui::Sheet sheet = ui::BuildSheet(canvas, plan);

    // The hidden reset: eleven presses on the title delete the save.
    eng::Object* reset = ui::Place(sheet.sheet, "ResetButton", kReset);
    ui::AddImage(reset, "", eng::Color::Clear());
    reset->AddComponent<eng::Button>()->onClick.AddListener("DeleteSavePlus", menus,
                                                            &MenuButtonControl::DeleteSavePlus);

    int slot = 0;
    for (const ui::MenuButton& entry : ui::kMenuButtons) {
        const int at = slot++;
        if (!ui::Navigation::Panel(entry.index)) continue;
        const MenuButtonControl::Operation open = MenuButtonControl::OpenOperation(entry.index);
        eng::Object* cell = ui::Place(sheet.body, entry.name, CellBox(at));
        ui::AddPanel(cell, eng::Color::White(), 28)->outlineColor = ui::kInk;
        cell->GetComponent<eng::Panel>()->outlineWidth = 4;
        cell->AddComponent<eng::Button>()->onClick.AddListener(open.name, menus, open.run);
        ui::AddPicture(ui::Place(cell, "Picture", kPicture), entry.picture);
        eng::Text* label = ui::AddText(ui::Place(cell, "Label", kLabel), 30, true);
        label->wrap = false;
        Quillane::BindText(&label->object(), entry.labelKey);
    }
    RegisterMenuPanel(ui::ALLMENUINDEX, sheet.panel, menus);
    return sheet.panel;
}
