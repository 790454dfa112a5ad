#pragma once
// Every picture the game loads, by resource path, with the function that draws it.
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string path;     // resource path, e.g. "Sprites/UI/Coin"
    std::string section;  // manifest section the path is listed under
    std::function<std::string()> draw;
};

using Catalog = std::vector<Picture>;

Catalog catalog();
// The manifest: a comment header, then one resource path a line, by section.
std::string manifest(const Catalog& pictures);

// Each family adds its pictures.
void addCats(Catalog& out);
void addClothes(Catalog& out);
void addCards(Catalog& out);
void addCardFrames(Catalog& out);
void addInterface(Catalog& out);
void addSceneries(Catalog& out);
void addObjects(Catalog& out);
void addDuel(Catalog& out);
void addScreenKit(Catalog& out);

}  // namespace art
