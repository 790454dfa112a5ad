#pragma once
// The save file: writing the player's snapshot, reading it back, deleting it. Each call builds
// the path, does its work and is done; nothing is cached between calls.
#include <optional>
#include <stdexcept>
#include <string>

#include "core/player_save_data.h"

class PlayerState;

// The file exists but could not be read or decoded.
class SaveLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SaveData {
  public:
    static std::string fileName;  // "player10.cat"
    // The game's library as a new file names it; a file that was read keeps its own name.
    static std::string libraryName;

    // The data folder, "//", the file name.
    static std::string Path();

    // Write the snapshot of a player / a given snapshot. The bytes replace the old file in one
    // step (a temporary file renamed over it), so a crash never leaves half a save behind.
    // False, with an error line in the log, when the file could not be written.
    static bool SavePlayer(const PlayerState& player);
    static bool SavePData(const PlayerSaveData& data);

    // The snapshot in the file; the new-game snapshot when there is no file; nothing when the
    // file holds some other object. Throws SaveLoadError when the file cannot be decoded.
    static std::optional<PlayerSaveData> LoadPlayer();

    // What the player state starts from: the file's snapshot, or the new-game snapshot when
    // there is no file or it cannot be used. An unusable file is kept beside the save under a new
    // name (never overwritten) so it can still be recovered.
    static PlayerSaveData LoadPlayerOrRecover();

    static void DeletePlayerData();
};
