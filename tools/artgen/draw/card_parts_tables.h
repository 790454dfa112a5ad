#pragma once
// The lookup tables behind card_parts.h, shared by the files that fill them.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "draw/geom.h"
#include "draw/svg.h"

namespace art::parts {

using PartFn = std::function<void(Svg&, const std::string&)>;

// "a+b:#colour" -> {"a", "b:#colour"}; "b:#colour" -> name "b", colour "#colour".
std::vector<std::string> split(const std::string& key);
std::string colourArg(const std::string& part, std::string& name);
Poly star(double cx, double cy, double r1, double r2, int n, double rot = -90);

// Headgear, drawn around the head centre with the head's radii.
const std::map<std::string, PartFn>& headTable();

// Props: where the paw holds them and how they are drawn with the grip at (0, 0), "up" at -y.
enum class Hold { Raise, Front, Side, Left, Worn, Float };
struct Prop {
    Hold hold;
    PartFn draw;
};
const std::map<std::string, Prop>& propTable();

}  // namespace art::parts
