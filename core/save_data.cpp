/*
 * Saves, loads and deletes the player's file, and decides when that file must not be touched. A
 * save goes through a snapshot and EncodeSave to one file write; a load checks the file's status,
 * reads and decodes it. LoadPlayerOrRecover turns load errors into a new game, and either moves
 * the bad file aside or blocks its path in untouchable_, which later saves and deletes respect.
 * Notices raised on the way wait until TakeNotice collects them.
 */
#include "core/save_data.h"

#include <utility>

#include "core/player_state.h"
#include "core/save_codec.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

std::string SaveData::fileName = "player10.cat";
std::string SaveData::libraryName(kDefaultSaveLibrary);

// untouchable_ is compared with this exact text, so paths must be built here alone.
std::string SaveData::Path() {
    return eng::Device::DataFolder() + "//" + fileName;
}

bool SaveData::SavePlayer(const PlayerState& player) {
    return SavePData(PlayerSaveData(player));
}

// Returns false so that a failing save can log, flag and return in one statement.
bool SaveData::Failed(const std::string& path, const std::string& reason) {
    eng::Log::Error("Falha ao salvar " + path + ": " + reason);
    lastSaveFailed_ = true;
    // Once a run: a player who cannot save is told, but not at every quest and purchase.
    if (!failureShown_) failureShown_ = failedNotice_ = true;
    return false;
}

bool SaveData::SavePData(const PlayerSaveData& data) {
    // Without a data folder the path would name the file system's root.
    if (eng::Device::DataFolder().empty()) return Failed(fileName, "nenhuma pasta de dados");
    std::string path = Path();
    // The block holds for one path only; after fileName changes, saving works again.
    if (!untouchable_.empty() && untouchable_ == path)
        return Failed(path, "o arquivo existente não pôde ser lido e não será sobrescrito");
    // A loaded save keeps the library name it came with; an empty one means a new game.
    std::string_view library = data.saveLibrary.empty() ? libraryName : data.saveLibrary;
    std::vector<std::string> clamped;
    std::string bytes = EncodeSave(data, library, &clamped);
    for (const auto& where : clamped)
        eng::Log::Error("Data fora do calendário em " + where +
                        ": salvo o último instante válido (0001-01-01 a 9999-12-31)");
    std::string why;
    if (!eng::Files::WriteAtomic(path, bytes, &why)) return Failed(path, why);
    // failureShown_ stays set, so a later failure in the same run raises no second notice.
    lastSaveFailed_ = false;
    eng::Log::Info("Salvou");
    return true;
}

// A missing file or data folder gives a new game; an empty result means the file decoded but its
// root is another class.
std::optional<PlayerSaveData> SaveData::LoadPlayer() {
    if (eng::Device::DataFolder().empty()) {
        eng::Log::Error("Arquivo não existe");
        return PlayerSaveData();
    }
    std::string path = Path();
    std::string why;
    switch (eng::Files::StatusOf(path, &why)) {
        case eng::Files::Status::Missing:
            eng::Log::Error("Arquivo não existe");
            return PlayerSaveData();
        // Must not pass for a missing file: the new game returned then would be saved over real
        // progress.
        case eng::Files::Status::Unknown:
            throw SaveUnreachableError(why);
        case eng::Files::Status::File:
            break;
    }
    auto bytes = eng::Files::Read(path, &why);
    if (!bytes) throw SaveUnreachableError(why);
    auto decoded = DecodeSave(*bytes);
    if (!decoded) throw SaveLoadError(decoded.error().Describe());
    return std::move(decoded.value().data);
}

// The exchange clears each flag as it is read, so a notice is given once. With both pending, the
// kept-file one comes first and the other waits for the next call.
const char* SaveData::TakeNotice() {
    if (std::exchange(keptNotice_, false)) return "SCR_SAVEKEPT";
    if (std::exchange(failedNotice_, false)) return "SCR_SAVEFAILED";
    return nullptr;
}

void SaveData::NewRun() {
    lastSaveFailed_ = failureShown_ = keptNotice_ = failedNotice_ = false;
    untouchable_.clear();
}

PlayerSaveData SaveData::LoadPlayerOrRecover() {
    std::string path = Path();
    std::string reason;
    try {
        auto data = LoadPlayer();
        // The file could be read this time, so an earlier block on it ends.
        if (untouchable_ == path) untouchable_.clear();
        if (data) return std::move(*data);
        reason = "the file holds no PlayerSaveData";
    } catch (const SaveUnreachableError& e) {
        // Nothing is moved or written: a failing disk or a permission slip may pass, and the
        // progress in the file must still be there when it does.
        untouchable_ = path;
        eng::Log::Error("Arquivo inacessível (" + std::string(e.what()) +
                        "), mantido e não sobrescrito: " + path);
        keptNotice_ = true;
        return PlayerSaveData();
    } catch (const SaveLoadError& e) {
        // Reachable but undecodable: the block is lifted here and set again below if the file
        // cannot be kept aside.
        if (untouchable_ == path) untouchable_.clear();
        reason = e.what();
    }
    // Keep the unusable file under the first free name, so the next save cannot overwrite it.
    std::string kept;
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = path + ".unreadable-" + std::to_string(n);
        // A candidate of unknown status counts as taken. With 1 and 2 in use, the file becomes
        // ".unreadable-3".
        if (eng::Files::StatusOf(candidate) != eng::Files::Status::Missing) continue;
        // Renaming needs hard links; where the file system has none, a copy keeps it too.
        if (eng::Files::RenameNoReplace(path, candidate)) {
            kept = candidate;
        } else if (auto bytes = eng::Files::Read(path);
                   bytes && eng::Files::WriteAtomic(candidate, *bytes)) {
            kept = candidate;
        }
        // Only the first free name is tried; if both rename and copy fail there, kept stays empty.
        break;
    }
    if (kept.empty()) {
        // Not kept aside, so it must not be written over either.
        untouchable_ = path;
        eng::Log::Error("Arquivo ilegível (" + reason + "), não foi possível guardá-lo: " + path);
    } else {
        eng::Log::Error("Arquivo ilegível (" + reason + "), guardado como " + kept);
    }
    keptNotice_ = true;
    return PlayerSaveData();
}

void SaveData::DeletePlayerData() {
    if (eng::Device::DataFolder().empty()) {
        eng::Log::Error("Arquivo não existe");
        return;
    }
    std::string path = Path();
    std::string why;
    switch (eng::Files::StatusOf(path, &why)) {
        case eng::Files::Status::Missing:
            eng::Log::Error("Arquivo não existe");
            return;
        case eng::Files::Status::Unknown:
            eng::Log::Error("Arquivo inacessível (" + why + "), não apagado: " + path);
            return;
        case eng::Files::Status::File:
            break;
    }
    // A file blocked by a failed load may still hold the player's progress, so deleting is refused
    // as saving is.
    if (untouchable_ == path) {
        eng::Log::Error("Arquivo não lido nesta execução, não apagado: " + path);
        return;
    }
    eng::Files::Delete(path);
    eng::Log::Info("PlayerData Deletado");
}
