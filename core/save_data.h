#pragma once
// The save file: writing the player's snapshot, reading it back, deleting it. Each call builds
// the path, does its work and is done; what is kept between calls is only what a failure left to
// say (a save that could not be written, a file that could not be read).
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

// Whether there is a file could not be found out, or it could not be read (an I/O error, a
// refused permission): the file itself may be fine, so it stays where it is.
class SaveUnreachableError : public SaveLoadError {
  public:
    using SaveLoadError::SaveLoadError;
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
    // False, with an error line in the log that names the reason, when the file could not be
    // written; the first such failure of a run also leaves a notice for the player (TakeNotice).
    static bool SavePlayer(const PlayerState& player);
    static bool SavePData(const PlayerSaveData& data);

    // The snapshot in the file; the new-game snapshot when there is no file; nothing when the
    // file holds some other object. Throws SaveLoadError when the file cannot be decoded, and
    // SaveUnreachableError when it cannot be looked at or read.
    static std::optional<PlayerSaveData> LoadPlayer();

    // What the player state starts from: the file's snapshot, or the new-game snapshot when
    // there is no file or it cannot be used, which leaves a notice for the player. A file that
    // cannot be decoded is kept beside the save under a new name; one that cannot be reached stays
    // in place and is not written over in this run (the next start tries it again).
    static PlayerSaveData LoadPlayerOrRecover();

    static void DeletePlayerData();

    // The last save of this run failed (the headless run's exit status says so).
    static bool LastSaveFailed() { return lastSaveFailed_; }

    // The localization key of a notice the player has not been shown yet, taken off the list;
    // nullptr when there is none. The player component shows them as system messages: this
    // floor only records them.
    static const char* TakeNotice();

    // Forgets what an earlier run in this process left behind (failures, notices, a file not to
    // be written over): tests play several runs in one process.
    static void NewRun();

  private:
    static bool Failed(const std::string& path, const std::string& reason);

    static inline bool lastSaveFailed_ = false;
    static inline bool failureShown_ = false;
    static inline bool keptNotice_ = false;    // "SCR_SAVEKEPT": an old save could not be read
    static inline bool failedNotice_ = false;  // "SCR_SAVEFAILED": progress could not be saved
    // The path of a file that could not be reached when it was loaded: never written over.
    static inline std::string untouchable_;
};
