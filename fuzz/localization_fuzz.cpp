// The localization asset's parser on arbitrary text: it must never crash or hang, and whatever it
// accepts must be written back in the storage form and read again as the same store. Seeds:
//   fuzz_localization -dict=fuzz/localization.dict CORPUS_DIR assets/Quillane
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "localization/localization_asset.h"
#include "localization/localization_manager.h"
#include "platform/log.h"

using Quillane::LocalizationManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::Log::SetEcho(false), true);
    (void)quiet;
    auto store = Quillane::ParseLocalizationAsset(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (!store) return 0;
    const std::string written = Quillane::WriteLocalizationAsset(*store);
    auto again = Quillane::ParseLocalizationAsset(written);
    if (!again || Quillane::WriteLocalizationAsset(*again) != written) __builtin_trap();

    // Lookups over what was read; picture and sound values are left alone, since reading them
    // would look for fuzzed paths on disk.
    LocalizationManager::instance = std::move(store);
    for (const Quillane::Language& l : LocalizationManager::Languages()) {
        if (!LocalizationManager::ExistLanguage(*l.code)) __builtin_trap();
        for (const Quillane::LocalizationKey& k : LocalizationManager::LocalizationKeys()) {
            if (LocalizationManager::GetLocalizationKeyByUId(k.uId) == nullptr) __builtin_trap();
            if (k.Type() == Quillane::ValueKind::Text)
                (void)LocalizationManager::GetTranslation(k.name, *l.code);
        }
    }
    LocalizationManager::instance.reset();
    return 0;
}
