// Our JSON reading on arbitrary text (the preferences, the remote configuration, the save tool's
// input and the driver's JSON strings all come through it): it must never crash or hang, and
// whatever it accepts must be written and read back as the same value, byte for byte.
//   fuzz_json -dict=fuzz/json.dict CORPUS_DIR
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::Json::ParseError error{};
    auto value = eng::Json::Parse(text, &error);
    if (!value) {
        if (error.offset > size || error.message.empty()) __builtin_trap();
        return 0;
    }
    const std::string written = value->Dump();
    auto again = eng::Json::Parse(written);
    if (!again || !(*again == *value) || again->Dump() != written) __builtin_trap();
    return 0;
}
