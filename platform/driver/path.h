#pragma once
// The driver's PATH: how a script names an object on the screen (the forms are listed in
// driver.h). Parsing is separate from matching so that a malformed PATH is reported as such,
// not as "nothing matches".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

struct ObjectPath {
    enum class Kind { Name, Tag, Component, Operation };
    Kind kind = Kind::Name;
    // Name: the names from the outermost to the object itself; otherwise one entry.
    std::vector<std::string> names;
    bool rooted = false;  // "/A/B": A is a scene root
    std::optional<int> index;
    std::string childPath;  // below the match, "" for none
    std::string text;       // as written, for messages
};

std::optional<ObjectPath> ParseObjectPath(std::string_view text, std::string& error);

// Objects of the engine's roots (the active scene, then the kept ones) in drawing order, without
// the ones being destroyed. Only active ones, unless includeInactive.
std::vector<Object*> WalkObjects(bool includeInactive);

// The objects whose head (before [k]) matches, in drawing order.
std::vector<Object*> MatchHeads(const ObjectPath& path, bool includeInactive);

// The one object the path names: the [k]-th head (0 without [k]) and then the child path.
// Without includeInactive the result must be active.
Object* ResolvePath(const ObjectPath& path, bool includeInactive, std::string& error);

// Every object the path names, ignoring [k]: each head's child, where it exists (and is active
// without includeInactive).
std::vector<Object*> ResolveAll(const ObjectPath& path, bool includeInactive);

}  // namespace eng
