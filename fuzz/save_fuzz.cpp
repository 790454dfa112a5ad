// The save file reader on arbitrary bytes: it must never crash, hang or blow up, and whatever it
// accepts as a save must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/save_codec.h"
#include "core/save_json.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::Log::SetEcho(false), true);
    (void)quiet;
    auto decoded = DecodeSave(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.ok() || !decoded.value().data) return 0;
    const PlayerSaveData& first = *decoded.value().data;
    auto again = DecodeSave(EncodeSave(first));
    if (!again.ok() || !again.value().data) __builtin_trap();
    // Compared as text: a NaN in the file is not equal to itself as a number.
    if (SaveToJson(*again.value().data).Dump() != SaveToJson(first).Dump()) __builtin_trap();
    return 0;
}
