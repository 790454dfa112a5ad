#include "wardrobe/wardrobe_panel_builder.h"

#include "app/menu_button_control.h"
#include "localization/localize.h"
#include "ui/ui_parts.h"
#include "wardrobe/wardrobe_menu_control.h"

namespace {

using ui::kInk;
using ui::kPrimary;
using ui::kSheet;

constexpr eng::Vec2 kTop{0.5f, 1.0f};
constexpr float kTitleBar = 96.0f;
// The sheet leaves the wallet bar above it in view and keeps the safe margins.
constexpr eng::Vec2 kSheetSize{672, 1128};
constexpr eng::Vec2 kSheetAt{0, -52};

constexpr float kCatY = -282;
constexpr float kCatSize = 320;
constexpr float kNameY = -488;
constexpr float kSlotsY = -596;
constexpr eng::Vec2 kGridSize{448, 372};
constexpr float kGridY = -852;
constexpr eng::Vec2 kCellSize{104, 116};

eng::Object* BuildCellTemplate() {
    eng::Object* cell = eng::Object::CreateTemplate("WDitem");
    cell->SetTag("WDitem");
    cell->layout.size = kCellSize;
    auto* card = ui::AddPanel(cell, eng::Color::White(), 20);
    card->outlineWidth = 4;
    card->outlineColor = kInk;
    cell->AddComponent<eng::Button>();
    ui::AddPicture(ui::Place(cell, "Image", {0.5f, 0.5f}, {0, 0}, {88, 88}));
    // The ring of an item the cat on show wears.
    eng::Object* worn = ui::Fill(cell, "Worn");
    auto* ring = ui::AddPanel(worn, eng::Color::Clear(), 20);
    ring->outlineWidth = 8;
    ring->outlineColor = ui::kSecondary;
    ring->raycastTarget = false;
    worn->SetActive(false);
    return cell;
}

eng::Object* BuildNameField(eng::Object* sheet) {
    eng::Object* field = ui::Place(sheet, "InputCatName", kTop, {0, kNameY}, {520, 88});
    auto* box = ui::AddPanel(field, eng::Color::White(), 24);
    box->outlineWidth = 4;
    box->outlineColor = kInk;
    auto* edit = field->AddComponent<eng::EditableText>();

    // One line: a long name shrinks, then is cut, inside the box.
    eng::Object* text = ui::Place(field, "Text", {0.5f, 0.5f}, {0, 0}, {480, 72});
    eng::Text* shown = ui::AddText(text, 34, true);
    shown->wrap = false;
    edit->textComponent = shown;
    eng::Object* placeholder = ui::Place(field, "Placeholder", {0.5f, 0.5f}, {0, 0}, {480, 72});
    eng::Text* hint = ui::AddText(placeholder, 30);
    hint->color = eng::Color::FromBytes(0xB8, 0xAD, 0xA3);
    Quillane::BindText(placeholder, "WARDROBE_NAME");
    edit->placeholder = placeholder;
    return field;
}

eng::Button* AddSlotButton(eng::Object* sheet, const char* name, const char* key, float x) {
    eng::Button* b = ui::AddButton(sheet, name, "", kPrimary, kTop, {x, kSlotsY}, {144, 96});
    eng::Object* label = b->object().FindChild("Label");
    eng::Text* text = label->GetComponent<eng::Text>();
    text->color = kInk;
    text->wrap = false;
    label->layout.size = {132, 88};
    Quillane::BindText(label, key);
    // The ring around the slot on show.
    eng::Object* ring = ui::Fill(&b->object(), "Selected");
    auto* outline = ui::AddPanel(ring, eng::Color::Clear(), 24);
    outline->outlineWidth = 6;
    outline->outlineColor = kInk;
    outline->raycastTarget = false;
    ring->SetActive(false);
    return b;
}

}  // namespace

eng::Object* BuildWardrobePanel(eng::Object* canvas, MenuButtonControl* menus) {
    eng::Object* panel = ui::Place(canvas, "WardrobeMenu", {0.5f, 0.5f}, kSheetAt, kSheetSize);
    // The wallet stays readable above the sheet; the clear shield only keeps presses off the
    // scenery.
    ui::AddShield(panel);
    ui::AddPanel(ui::Fill(panel, "Sheet"), kSheet);
    auto* control = panel->AddComponent<WardrobeMenuControl>();
    eng::Object* sheet = panel;

    eng::Text* title =
        ui::AddLabel(sheet, "Title", "", kTop, {0, -kTitleBar / 2}, {440, 80}, 44, true);
    title->wrap = false;
    Quillane::BindText(&title->object(), "WARDROBE_TITLE");
    eng::Button* close = ui::AddPictureButton(sheet, "CloseButton", "Sprites/UI/Close", {1, 1},
                                              {-kTitleBar / 2, -kTitleBar / 2}, {96, 96});
    if (menus)
        close->onClick.AddListener("ClosewardrobeMenu", menus,
                                   &MenuButtonControl::ClosewardrobeMenu);

    // The clothes are drawn on the cat's own canvas, so every slot covers the whole picture.
    eng::Object* cat = ui::Place(sheet, "CatObj", kTop, {0, kCatY}, {kCatSize, kCatSize});
    ui::AddPicture(cat);
    for (const char* slot : {"Tail", "Body", "Face", "Hat"}) {
        eng::Object* child = ui::Fill(cat, slot);
        ui::AddPicture(child);
        child->SetActive(false);
    }
    control->catObj = cat;
    control->catSetaLeft = &ui::AddPictureButton(sheet, "CatSetaLeft", "Sprites/UI/ArrowLeft",
                                                 {0, 1}, {80, kCatY}, {112, 112})
                                ->object();
    control->catSetaRight = &ui::AddPictureButton(sheet, "CatSetaRight", "Sprites/UI/ArrowRight",
                                                  {1, 1}, {-80, kCatY}, {112, 112})
                                 ->object();

    control->inputCatName = BuildNameField(sheet)->GetComponent<eng::EditableText>();

    control->hatButton = AddSlotButton(sheet, "HatButton", "SLOT_HAT", -234);
    control->bodyButton = AddSlotButton(sheet, "BodyButton", "SLOT_BODY", -78);
    control->faceButton = AddSlotButton(sheet, "FaceButton", "SLOT_FACE", 78);
    control->tailButton = AddSlotButton(sheet, "TailButton", "SLOT_TAIL", 234);

    eng::Object* grid = ui::Place(sheet, "RoupasContainer", kTop, {0, kGridY}, kGridSize);
    control->roupasContainer = grid;
    control->roupaItem = BuildCellTemplate();
    eng::Text* empty = ui::AddLabel(grid, "EmptyText", "", {0.5f, 0.5f}, {0, 0}, {420, 160}, 30);
    Quillane::BindText(&empty->object(), "WARDROBE_EMPTY");
    control->emptyText = &empty->object();

    control->containerSetaLeft =
        &ui::AddPictureButton(sheet, "ContainerSetaLeft", "Sprites/UI/ArrowLeft", {0, 1},
                              {56, kGridY}, {96, 96})
             ->object();
    control->containerSetaRight =
        &ui::AddPictureButton(sheet, "ContainerSetaRight", "Sprites/UI/ArrowRight", {1, 1},
                              {-56, kGridY}, {96, 96})
             ->object();
    control->pageText = ui::AddLabel(sheet, "PageText", "", kTop,
                                     {0, kGridY - kGridSize.y / 2 - 28}, {200, 40}, 24);

    panel->SetActive(false);
    return panel;
}
