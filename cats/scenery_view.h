#pragma once
// The part of the room on show. The scenery is three screens wide and scrolls sideways, so a cat
// that arrives in the part scrolled away would be there without the player knowing.
namespace eng {
class Object;
}

// Scrolls the room so that the figure (a child of the scenery picture) stands in view: at once
// (`instant`, as the room opens) or in a short glide. Nothing when it is in view already or while
// the player's finger is dragging the room.
void BringIntoView(eng::Object& figure, bool instant);
