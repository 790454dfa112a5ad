// The save file reader on arbitrary bytes: it must never crash, hang or blow up; whatever its fast
// path reads, the graph reader must read alike; whatever it accepts as a save must survive being
// written and read again unchanged; and what we write must go the fast path.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/save_codec.h"
#include "core/save_compare.h"
#include "core/save_json.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (eng::Log::SetEcho(false), true);
    (void)quiet;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto fast = DecodeSaveFast(bytes);
    auto graph = DecodeSaveGraph(bytes);
    if (fast && (!graph.ok() || !SaveDifference(*fast, graph.value()).empty())) __builtin_trap();
    if (!graph.ok() || !graph.value().data) return 0;
    const PlayerSaveData& first = *graph.value().data;
    std::string written = EncodeSave(first);
    auto again = DecodeSave(written);
    if (!again.ok() || !again.value().data) __builtin_trap();
    // Compared as text: a NaN in the file is not equal to itself as a number.
    if (SaveToJson(*again.value().data).Dump() != SaveToJson(first).Dump()) __builtin_trap();
    if (!DecodeSaveFast(written)) __builtin_trap();
    return 0;
}
