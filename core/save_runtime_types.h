#pragma once
// The runtime's own classes that a save file may hold (lists, dictionaries, their key-value pairs
// and the default comparer, each with the save's type arguments), recognised by their type names.
// Both readers of the save file (save_decode.cpp, save_fast_decode.cpp) ask here.
#include <cstdint>
#include <string_view>

namespace save_types {

enum class Sys : uint8_t {
    ListInt,
    ListCat,
    ListRoupa,
    DictCards,
    DictCats,
    DictQuests,
    PairCards,
    PairCats,
    PairQuests,
    Comparer,
    ObjectComparer,
    kCount
};

// Whether `name` is the type `sys` spelled as the runtime spells it, each argument with its
// library (the base library for Int32, `gameLibrary` for our classes, which must hold no
// bracket). A few comparisons; what this accepts, IsSpelledAnyWay accepts too.
bool IsCanonical(std::string_view name, Sys sys, std::string_view gameLibrary);

// Whether `name` is the type `sys` however its arguments' libraries are spelled.
bool IsSpelledAnyWay(std::string_view name, Sys sys);

}  // namespace save_types
