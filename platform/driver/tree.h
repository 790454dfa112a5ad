#pragma once
// The driver's picture of the screen as text: one line for each active object, indented two
// spaces a level below the first object shown:
//
//   NAME [#TAG] [@CLASS ...] [X Y W H] [KIND] [disabled] [!LABEL ...] ["TEXT"]
//
// NAME as it is, or as a JSON string when it is empty, holds a space or starts like another
// field; X Y the bottom-left corner of its rectangle on the screen and W H its size, in reference
// pixels; KIND the widget it is, as WidgetKind of widgets.h names it (Button, Toggle:on,
// Toggle:off, Slider:VALUE, EditableText, ScrollView, Text, Image); disabled for a widget that is
// not interactable; LABELs of its widget listeners; TEXT (a JSON string) what its text or
// editable text shows.
#include <string>
#include <vector>

namespace eng {

class Object;

std::string TreeLine(const Object& object, int depth);
// The object's line and its active descendants' lines, in drawing order.
void AppendTree(const Object& object, int depth, std::vector<std::string>& out);
// Numbers of the tree and of the driver's messages: at most two decimals, no trailing zeros.
std::string FormatNumber(double value);

}  // namespace eng
