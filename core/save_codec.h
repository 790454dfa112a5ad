#pragma once
// The save file's layout: a PlayerSaveData as the .NET runtime's binary formatter writes it, with
// the game's four classes in one library and the runtime's own list and dictionary classes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/nrbf_result.h"
#include "core/player_save_data.h"

// The game's library as save files already on devices name it. Readers accept any name.
inline constexpr std::string_view kDefaultSaveLibrary =
    "Gatolar, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The bytes of a save file. A list is written with the capacity and modification count the
// runtime's list has after that many adds to an empty list; dictionaries carry their own.
// A date outside the calendar (before 0001-01-01 or after 9999-12-31, as a clock run past its end
// makes) would give a file no reader takes, so it is written as the nearest instant inside it,
// and its place ("pCatGoldTime", "pPlayerQuests[4].buscaStarted") goes to `clamped`.
std::string EncodeSave(const PlayerSaveData& data,
                       std::string_view libraryName = kDefaultSaveLibrary,
                       std::vector<std::string>* clamped = nullptr);

struct DecodedSave {
    // Empty when the stream is well formed but its root is not a PlayerSaveData.
    std::optional<PlayerSaveData> data;
    std::string rootClass;  // the root's class name, or "string" or "array"
};

// Reads a save file. Only the game's classes and the runtime's list, dictionary, key-value pair
// and default comparer types are taken; anything else reachable from the root is an error.
nrbf::Result<DecodedSave> DecodeSave(std::string_view bytes);

// The two ways DecodeSave reads, tried in this order. The fast one takes only files laid out as
// our writer and the runtime lay them out and answers nothing for any other; the graph reader
// reads every valid file and says what is wrong with the others. Whatever the fast one answers,
// the graph reader answers alike (the save fuzzer checks it).
std::optional<DecodedSave> DecodeSaveFast(std::string_view bytes);
nrbf::Result<DecodedSave> DecodeSaveGraph(std::string_view bytes);
