/*
 * Recolours the emblems every frame from enemyId: at 3, indexes 0 and 1 are dimmed.
 */
#include "minigame/zodiac_map_progress.h"

void ZodiacMapProgress::OnFrame() {
    if (!core) return;
    for (size_t i = 0; i < houses.size(); ++i)
        if (eng::Image* emblem = houses[i].Get())
            emblem->color =
                static_cast<int>(i) + 1 < core->enemyId ? kBeatenTint : eng::Color::White();
}
