// The new-cat rule, on its own so that it can be checked without a scene.
#include <cmath>

#include "core/player_data_component.h"

namespace gatolar {

bool PlayerData::NewCatDue(int catsOwned, double totalQuests) {
    // The power is taken in single precision and the product compared in double, as the rule
    // has always been computed; every threshold up to 5 × 2^24 is exact either way.
    const float power = std::pow(2.0f, static_cast<float>(catsOwned));
    const double threshold = static_cast<double>(5.0f * power);
    return totalQuests >= threshold || (totalQuests >= 5.0 && catsOwned == 1);
}

}  // namespace gatolar
