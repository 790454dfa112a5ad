#pragma once
// Choosing a standing position that no cat at home holds, in any scenery. Every free position
// has the same chance: draw, and draw again while the drawn one is held. A save file from
// elsewhere can hold every position; then the searches end instead of drawing for ever.
#include <optional>
#include <string_view>

#include "core/dictionary.h"
#include "core/player_cat.h"

// The number of cats at home standing on position `index`.
int CatsOnPosition(const Dictionary<int, PlayerCatPtr>& activeCats, int index);

// A free position in [0, positionCount), or nothing (and one error line naming `who`) when every
// position is held. For the golden cat, which then does not appear.
std::optional<int> DrawFreePosition(const Dictionary<int, PlayerCatPtr>& activeCats,
                                    int positionCount, std::string_view who);

// A position for a cat that joins or comes home: a free one as above, or, when none is free, the
// lowest-numbered position with the fewest cats on it (one error line naming `who`).
int PositionForCat(const Dictionary<int, PlayerCatPtr>& activeCats, int positionCount,
                   std::string_view who);
