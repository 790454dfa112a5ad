/*
 * Registers three pictures for each of the eight coats; every entry holds a closure that draws on
 * a fresh canvas when called.
 */
#include "draw/cat.h"
#include "draw/catalog.h"

namespace art {

void addCats(Catalog& out) {
    for (int n = 1; n <= 8; ++n) {
        std::string k = std::to_string(n);
        // n is captured by value because the closure outlives this loop; a reference would point
        // to a dead variable.
        out.push_back({"CatHelpers/cathelper" + k, "cats", [n] {
                           Svg svg(256);
                           drawCatStanding(svg, coat(n));
                           return svg.str();
                       }});
        out.push_back({"CatHelpers/CatSleep/catSleep" + k, "cats", [n] {
                           Svg svg(256);
                           drawCatAsleep(svg, coat(n));
                           return svg.str();
                       }});
        out.push_back({"CatHelpers/Heads/CatHead" + k, "cats", [n] {
                           Svg svg(256);
                           drawCatHead(svg, coat(n));
                           return svg.str();
                       }});
    }
}

}  // namespace art
