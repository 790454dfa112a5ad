/*
 * Counts the cats at home on each position and picks a position from those counts. PositionForCat
 * asks DrawFreePosition first and falls back to the least crowded position. The counts skip null
 * records and ignore the cat's scenery, so a cat in another scenery also holds its position
 * number.
 */
#include "cats/free_position.h"

#include <string>

#include "platform/log.h"
#include "platform/random.h"

int CatsOnPosition(const Dictionary<int, PlayerCatPtr>& activeCats, int index) {
    int n = 0;
    for (const auto& [id, cat] : activeCats)
        if (cat && cat->catPosId == index) ++n;
    return n;
}

namespace {

bool AnyFree(const Dictionary<int, PlayerCatPtr>& activeCats, int positionCount) {
    for (int i = 0; i < positionCount; ++i)
        if (CatsOnPosition(activeCats, i) == 0) return true;
    return false;
}

}  // namespace

std::optional<int> DrawFreePosition(const Dictionary<int, PlayerCatPtr>& activeCats,
                                    int positionCount, std::string_view who) {
    if (!AnyFree(activeCats, positionCount)) {
        eng::Log::Error(std::string(who) + ": no free standing position among " +
                        std::to_string(positionCount));
        return std::nullopt;
    }
    // AnyFree has shown that at least one index is free, so the redraw below can end.
    int index = eng::Random::Range(0, positionCount);
    while (CatsOnPosition(activeCats, index) > 0) index = eng::Random::Range(0, positionCount);
    return index;
}

int PositionForCat(const Dictionary<int, PlayerCatPtr>& activeCats, int positionCount,
                   std::string_view who) {
    if (auto free = DrawFreePosition(activeCats, positionCount, who)) return *free;
    int best = 0;
    int fewest = -1;
    for (int i = 0; i < positionCount; ++i) {
        int n = CatsOnPosition(activeCats, i);
        // The strict comparison keeps the lowest index on a tie: counts 2, 1, 1 give position 1.
        // With no positions at all the loop is skipped and 0 is returned.
        if (fewest < 0 || n < fewest) {
            fewest = n;
            best = i;
        }
    }
    return best;
}
