#pragma once
// The player's saved state as JSON, for the save tool and the automation driver. Dates carry the
// raw tick count and kind, never converted; map keys are decimal strings; "sharedCats" lists, in
// ascending order, the active-cat keys whose cat is the very object of an all-cats entry.
#include <optional>
#include <string>

#include "core/player_save_data.h"
#include "platform/json.h"

class PlayerState;

eng::Json SaveToJson(const PlayerSaveData& data);
eng::Json PlayerToJson(const PlayerState& player);
// What the tool prints for a valid stream whose root is another class.
eng::Json OtherRootJson();

// The snapshot a JSON text of the shape above describes; each key of "sharedCats" makes its
// active cat one object with the equal entry of the all-cats list. Nothing, and a message, when
// the JSON does not have that shape.
std::optional<PlayerSaveData> SaveFromJson(const eng::Json& json, std::string* error);
