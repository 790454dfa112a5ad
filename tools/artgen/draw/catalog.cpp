/*
 * Builds one picture list from the family functions, in call order, and writes its paths out as
 * text grouped by section.
 */
#include "draw/catalog.h"

namespace art {

Catalog catalog() {
    Catalog out;
    addCats(out);
    addClothes(out);
    addCards(out);
    addCardFrames(out);
    addInterface(out);
    addSceneries(out);
    addObjects(out);
    addDuel(out);
    addScreenKit(out);
    return out;
}

std::string manifest(const Catalog& pictures) {
    std::string out =
        "# Every resource path the game loads, one a line; computed paths are listed in full.\n"
        "# A path resolves to assets/<path>.svg. Written by tools/artgen together with the\n"
        "# pictures; edit the generator, not this file.\n";
    std::string section;
    for (const auto& p : pictures) {
        // Compares with the previous entry only, so pictures of one section must stay adjacent or
        // its heading appears twice.
        if (p.section != section) {
            section = p.section;
            out += "\n# " + section + "\n";
        }
        out += p.path + "\n";
    }
    return out;
}

}  // namespace art
