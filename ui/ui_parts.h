#pragma once
// Small builders for screen objects of the game's look (STYLE.md): placed rectangles, pictures,
// labels and buttons. Scene builders compose screens from these.
#include <string>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/panel.h"
#include "platform/widgets.h"

namespace ui {

inline constexpr eng::Color kBackground = eng::Color::FromBytes(0x2E, 0x2A, 0x3B);
inline constexpr eng::Color kSheet = eng::Color::FromBytes(0xFF, 0xF6, 0xE5);
inline constexpr eng::Color kInk = eng::Color::FromBytes(0x3D, 0x2C, 0x29);
inline constexpr eng::Color kPrimary = eng::Color::FromBytes(0xF4, 0xA2, 0x59);
// Deep enough that the sheet's cream on it reads at 4.5 : 1 (the pictures keep their own lighter
// green, #5B8E7D, which carries no text).
inline constexpr eng::Color kSecondary = eng::Color::FromBytes(0x47, 0x75, 0x65);
// Words on a mid-tone fill on which neither the ink nor the cream reads (the refusal's red).
inline constexpr eng::Color kDeepInk = eng::Color::FromBytes(0x2B, 0x1D, 0x1A);
// What an empty text field asks for: paler than the ink, still readable on white and cream.
inline constexpr eng::Color kHint = eng::Color::FromBytes(0x75, 0x68, 0x60);
// The fill of a button that does nothing now (never the colour of words).
inline constexpr eng::Color kDisabled = eng::Color::FromBytes(0xB8, 0xAD, 0xA3);
inline constexpr eng::Color kShade = eng::Color::FromBytes(0x2E, 0x2A, 0x3B, 0x99);

// The main screen's top bar (coins, rubies, the menu button) across the top edge.
inline constexpr float kTopBarHeight = 112.0f;

// How far apart two opaque colours are to the eye: the WCAG contrast ratio, from 1 (the same
// colour) to 21 (black on white). A label needs 4.5 on what it stands on.
float ContrastRatio(eng::Color a, eng::Color b);
inline constexpr float kReadableContrast = 4.5f;
// The colour of words on a fill: the ink where it reads, else the cream, else the deep ink.
eng::Color LabelColorOn(eng::Color fill);

// A named layout box: where an object sits in its parent. Each screen keeps its boxes together
// in one table at the top of its builder (constexpr Box kTitle{...}), so that its layout reads
// in one place and the builder code carries no numbers.
struct Box {
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Vec2 position;
    eng::Vec2 size;
    eng::Vec2 pivot{0.5f, 0.5f};
};

// An object anchored at one point of its parent.
eng::Object* Place(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position,
                   eng::Vec2 size, eng::Vec2 pivot = {0.5f, 0.5f});
eng::Object* Place(eng::Object* parent, std::string name, const Box& box);
// An object that fills its parent.
eng::Object* Fill(eng::Object* parent, std::string name);

// The game's look of a text on the object: it shrinks to fit its box and never takes a press (the
// press goes to the widget beneath).
eng::Text* AddText(eng::Object* o, int fontSize = 30, bool bold = false);
// A picture by resource path ("" for a plain colour) on the object.
eng::Image* AddImage(eng::Object* o, const std::string& sprite,
                     eng::Color color = eng::Color::White(), bool takesPresses = true);
// A picture that keeps its proportions and takes no press; its sprite may come later.
eng::Image* AddPicture(eng::Object* o, const std::string& sprite = "");
// A rounded sheet or card of one colour.
eng::Panel* AddPanel(eng::Object* o, eng::Color color, float radius = 32.0f);
// A label that never takes a press (it goes to the widget beneath).
eng::Text* AddLabel(eng::Object* parent, std::string name, std::string text, eng::Vec2 anchor,
                    eng::Vec2 position, eng::Vec2 size, int fontSize = 30, bool bold = false);
// A filled, rounded button with its label as the child "Label": in ink where ink reads on the
// fill (the primary colour, the sheet), else in the sheet's colour.
eng::Button* AddButton(eng::Object* parent, std::string name, std::string label, eng::Color fill,
                       eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
// Fills a button of AddButton anew, its label in the colour that reads on the new fill.
void SetButtonFill(eng::Button* button, eng::Color fill);
// A button that is only a picture ("Sprites/UI/Close"), in a hit area of `size`.
eng::Button* AddPictureButton(eng::Object* parent, std::string name, const std::string& sprite,
                              eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size);
eng::Button* AddPictureButton(eng::Object* parent, std::string name, const std::string& sprite,
                              const Box& box);
// A press-anywhere shield: a clear picture over the whole canvas, so that a panel above the
// scenery takes every press meant for what is beneath it.
eng::Object* AddShield(eng::Object* parent, eng::Color color = eng::Color::Clear(),
                       std::string name = "Shield");

}  // namespace ui
