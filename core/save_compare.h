#pragma once
// Whether two readings of a save file agree in everything the file carries: every member, the
// dictionaries' order, bucket counts and modification counts, which cats are one object, the
// library name and the root's class. The save file's two readers are held to it by the tests
// and the fuzzer.
#include <string>

#include "core/save_codec.h"

// Empty when they agree; otherwise the first thing that differs, as each reading has it.
std::string SaveDifference(const DecodedSave& a, const DecodedSave& b);
