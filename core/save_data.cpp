#include "core/save_data.h"

#include "core/player_state.h"
#include "core/save_codec.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

std::string SaveData::fileName = "player10.cat";
std::string SaveData::libraryName(kDefaultSaveLibrary);

std::string SaveData::Path() {
    return eng::Device::DataFolder() + "//" + fileName;
}

bool SaveData::SavePlayer(const PlayerState& player) {
    return SavePData(PlayerSaveData(player));
}

bool SaveData::SavePData(const PlayerSaveData& data) {
    std::string path = Path();
    std::string_view library = data.saveLibrary.empty() ? libraryName : data.saveLibrary;
    if (!eng::Files::WriteAtomic(path, EncodeSave(data, library))) {
        eng::Log::Error("Falha ao salvar " + path);
        return false;
    }
    eng::Log::Info("Salvou");
    return true;
}

std::optional<PlayerSaveData> SaveData::LoadPlayer() {
    std::string path = Path();
    if (!eng::Files::Exists(path)) {
        eng::Log::Error("Arquivo não existe");
        return PlayerSaveData();
    }
    auto bytes = eng::Files::Read(path);
    if (!bytes) throw SaveLoadError("cannot read " + path);
    auto decoded = DecodeSave(*bytes);
    if (!decoded) throw SaveLoadError(decoded.error().Describe());
    return std::move(decoded.value().data);
}

PlayerSaveData SaveData::LoadPlayerOrRecover() {
    std::string reason;
    try {
        if (auto data = LoadPlayer()) return std::move(*data);
        reason = "the file holds no PlayerSaveData";
    } catch (const SaveLoadError& e) {
        reason = e.what();
    }
    // Keep the unusable file under the first free name, so the next save cannot overwrite it.
    std::string path = Path();
    std::string kept;
    for (int n = 1;; ++n) {
        std::string candidate = path + ".unreadable-" + std::to_string(n);
        if (eng::Files::Exists(candidate)) continue;
        // Renaming needs hard links; where the file system has none, a copy keeps it too.
        if (eng::Files::RenameNoReplace(path, candidate)) {
            kept = candidate;
        } else if (auto bytes = eng::Files::Read(path);
                   bytes && eng::Files::WriteAtomic(candidate, *bytes)) {
            kept = candidate;
        }
        break;
    }
    if (kept.empty())
        eng::Log::Error("Arquivo ilegível (" + reason + "), não foi possível guardá-lo: " + path);
    else
        eng::Log::Error("Arquivo ilegível (" + reason + "), guardado como " + kept);
    return PlayerSaveData();
}

void SaveData::DeletePlayerData() {
    std::string path = Path();
    if (eng::Files::Exists(path)) {
        eng::Files::Delete(path);
        eng::Log::Info("PlayerData Deletado");
    } else {
        eng::Log::Error("Arquivo não existe");
    }
}
