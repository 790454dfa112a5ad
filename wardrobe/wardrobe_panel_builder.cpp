/*
 * Builds the wardrobe panel on the canvas and hands its parts to a WardrobeMenuControl on the same
 * panel. BuildWardrobePanel places the cat, name field, slot buttons, grid and arrows on a sheet,
 * using the boxes at the top and a helper for each kind of part. The control finds some children
 * by name and the cells by tag, so those strings must agree with wardrobe_menu_control.cpp. Cells
 * are only prepared as a template here; the control makes and removes the real ones. Rings and
 * clothes start hidden until the control shows them.
 */
#include "wardrobe/wardrobe_panel_builder.h"

#include "localization/localize.h"
#include "ui/sheet.h"
#include "ui/ui_parts.h"
#include "wardrobe/wardrobe_menu_control.h"

namespace {

using ui::Box;
using ui::kInk;
using ui::kPrimary;

// The wardrobe's layout boxes. The sheet leaves the wallet bar above it in view; everything on
// it is placed from the sheet's top edge.
constexpr eng::Vec2 kTop{0.5f, 1};
// Measured from the top edge, so negative values go down. The cat and its two arrows share this
// height and stay level with each other.
constexpr float kCatY = -282;
constexpr float kGridY = -852;
// Four columns of 112 and three rows of 124, matching kColumns and kRows in the control.
constexpr eng::Vec2 kGridSize{448, 372};
constexpr Box kCat{kTop, {0, kCatY}, {320, 320}};
constexpr Box kCatSetaLeft{{0, 1}, {80, kCatY}, {112, 112}};
constexpr Box kCatSetaRight{{1, 1}, {-80, kCatY}, {112, 112}};
constexpr Box kNameField{kTop, {0, -488}, {520, 96}};
constexpr Box kNameText{{0.5f, 0.5f}, {0, 0}, {480, 72}};
constexpr float kSlotsY = -600;
// Centres 156 apart; with buttons 140 wide that leaves gaps of 16, even about the middle of the
// sheet.
constexpr float kSlotX[] = {-234, -78, 78, 234};
constexpr eng::Vec2 kSlotSize{140, 96};
constexpr eng::Vec2 kSlotLabelSize{128, 88};
constexpr Box kGrid{kTop, {0, kGridY}, kGridSize};
constexpr Box kEmpty{{0.5f, 0.5f}, {0, 0}, {420, 160}};
constexpr Box kGridSetaLeft{{0, 1}, {48, kGridY}, {96, 96}};
constexpr Box kGridSetaRight{{1, 1}, {-48, kGridY}, {96, 96}};
// Follows the grid: its lower edge is at -852 - 186 = -1038, and the text's centre 28 below that,
// at -1066. Being 40 high, the text begins 8 under the grid.
constexpr Box kPageText{kTop, {0, kGridY - kGridSize.y / 2 - 28}, {200, 40}};
// Cells of 112 x 124 places, 16 px apart.
constexpr eng::Vec2 kCellSize{96, 108};
constexpr Box kCellImage{{0.5f, 0.5f}, {0, 0}, {84, 84}};

// The model that UpdateRoupasView copies for each item. The control looks up the children Image,
// for the icon, and Worn, for the ring, by these names.
eng::Object* BuildCellTemplate() {
    eng::Object* cell = eng::Object::CreateTemplate("WDitem");
    // DestroyRoupas finds the cells of the old page by this tag; without it they would pile up
    // under the new ones.
    cell->SetTag("WDitem");
    cell->layout.size = kCellSize;
    auto* card = ui::AddPanel(cell, eng::Color::White(), 20);
    card->outlineWidth = 4;
    card->outlineColor = kInk;
    // Each copy's tap handler is bound to this button.
    cell->AddComponent<eng::Button>();
    ui::AddPicture(ui::Place(cell, "Image", kCellImage));
    // The ring of an item the cat on show wears.
    eng::Object* worn = ui::Fill(cell, "Worn");
    // A clear fill leaves only the outline, so the icon stays visible inside the ring.
    auto* ring = ui::AddPanel(worn, eng::Color::Clear(), 20);
    ring->outlineWidth = 8;
    ring->outlineColor = ui::kSecondary;
    // The ring covers the whole cell and would otherwise take the press meant for the button.
    ring->raycastTarget = false;
    worn->SetActive(false);
    return cell;
}

eng::Object* BuildNameField(eng::Object* sheet) {
    eng::Object* field = ui::Place(sheet, "InputCatName", kNameField);
    auto* box = ui::AddPanel(field, eng::Color::White(), 24);
    box->outlineWidth = 4;
    box->outlineColor = kInk;
    auto* edit = field->AddComponent<eng::EditableText>();

    // One line: a long name shrinks, then is cut, inside the box.
    eng::Object* text = ui::Place(field, "Text", kNameText);
    eng::Text* shown = ui::AddText(text, 34, true);
    shown->wrap = false;
    edit->textComponent = shown;
    // Shares the name's box, so the hint stands where the name will.
    eng::Object* placeholder = ui::Place(field, "Placeholder", kNameText);
    eng::Text* hint = ui::AddText(placeholder, 30);
    hint->color = ui::kHint;
    Quillane::BindText(placeholder, "WARDROBE_NAME");
    edit->placeholder = placeholder;
    return field;
}

// Makes one slot button with its hidden ring. The label starts empty because BindText supplies its
// words from the key. AddButton creates the child Label, so it is used here without a null check.
eng::Button* AddSlotButton(eng::Object* sheet, const char* name, const char* key, float x) {
    eng::Button* b = ui::AddButton(sheet, name, "", kPrimary, kTop, {x, kSlotsY}, kSlotSize);
    eng::Object* label = b->object().FindChild("Label");
    eng::Text* text = label->GetComponent<eng::Text>();
    text->wrap = false;
    label->layout.size = kSlotLabelSize;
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

// Returns the object rather than the button, since the control shows and hides arrows as objects
// and gets the button from them when binding.
eng::Object* ArrowOf(eng::Object* sheet, const char* name, const char* picture, const Box& box) {
    return &ui::AddPictureButton(sheet, name, picture, box)->object();
}

}  // namespace

// Returns the panel, not the sheet inside it. The control's fields must be filled before its
// OnStart runs, because that is where the handlers are bound and fields left empty are passed
// over.
eng::Object* BuildWardrobePanel(eng::Object* canvas) {
    ui::SheetSpec plan = ui::ScreenSheetPlan("WardrobeMenu", "WARDROBE_TITLE", false);
    // The navigation shows the wardrobe without "menuActive"; it slides in when activated.
    plan.opensWhenActivated = true;
    ui::Sheet s = ui::BuildSheet(canvas, plan);
    auto* control = s.panel->AddComponent<WardrobeMenuControl>();
    eng::Object* sheet = s.sheet;

    // The clothes are drawn on the cat's own canvas, so every slot covers the whole picture.
    eng::Object* cat = ui::Place(sheet, "CatObj", kCat);
    ui::AddPicture(cat);
    // These are the names DressSlot searches for. Each child stays hidden until the cat on show
    // wears something in that slot.
    for (const char* slot : {"Tail", "Body", "Face", "Hat"}) {
        eng::Object* child = ui::Fill(cat, slot);
        ui::AddPicture(child);
        child->SetActive(false);
    }
    control->catObj = cat;
    control->catSetaLeft = ArrowOf(sheet, "CatSetaLeft", "Sprites/UI/ArrowLeft", kCatSetaLeft);
    control->catSetaRight = ArrowOf(sheet, "CatSetaRight", "Sprites/UI/ArrowRight", kCatSetaRight);

    control->inputCatName = BuildNameField(sheet)->GetComponent<eng::EditableText>();

    // The buttons stand left to right in the order of the slot numbers 1 to 4, as the control
    // counts them.
    control->hatButton = AddSlotButton(sheet, "HatButton", "SLOT_HAT", kSlotX[0]);
    control->bodyButton = AddSlotButton(sheet, "BodyButton", "SLOT_BODY", kSlotX[1]);
    control->faceButton = AddSlotButton(sheet, "FaceButton", "SLOT_FACE", kSlotX[2]);
    control->tailButton = AddSlotButton(sheet, "TailButton", "SLOT_TAIL", kSlotX[3]);

    eng::Object* grid = ui::Place(sheet, "RoupasContainer", kGrid);
    control->roupasContainer = grid;
    control->roupaItem = BuildCellTemplate();
    // A child of the grid like the cells, but without their tag, so it survives when a page is
    // cleared.
    eng::Object* empty = ui::Place(grid, "EmptyText", kEmpty);
    ui::AddText(empty, 30);
    Quillane::BindText(empty, "WARDROBE_EMPTY");
    control->emptyText = empty;

    control->containerSetaLeft =
        ArrowOf(sheet, "ContainerSetaLeft", "Sprites/UI/ArrowLeft", kGridSetaLeft);
    control->containerSetaRight =
        ArrowOf(sheet, "ContainerSetaRight", "Sprites/UI/ArrowRight", kGridSetaRight);
    control->pageText = ui::AddText(ui::Place(sheet, "PageText", kPageText), 24);

    return s.panel;
}
