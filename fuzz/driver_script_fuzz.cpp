// The driver's script reading on arbitrary text: every line is read into a command, and every
// PATH in it into an object path, without running anything. It must never crash or hang, and what
// it accepts must be a command that can run: counts within their limit, points that are numbers.
//   fuzz_driver_script -dict=fuzz/driver_script.dict CORPUS_DIR tests/fixtures/driver
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/driver/path.h"
#include "platform/driver/script.h"

namespace {

void ReadPath(const std::string& text) {
    if (text.empty()) return;
    std::string error;
    auto path = eng::ParseObjectPath(text, error);
    if (!path && error.empty()) __builtin_trap();
    if (path && path->index && *path->index < 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);

        std::string error;
        auto command = eng::ParseScriptLine(line, error);
        if (!command) {
            if (error.empty()) __builtin_trap();
            continue;
        }
        const eng::ScriptCommand& c = *command;
        if (c.frames < 0 || c.frames > eng::kMaxScriptFrames) __builtin_trap();
        if (c.name == "drag" && c.frames < 1) __builtin_trap();
        if (!std::isfinite(c.seconds)) __builtin_trap();
        for (const eng::TouchTarget* t : {&c.from, &c.to}) {
            if (!std::isfinite(t->point.x) || !std::isfinite(t->point.y)) __builtin_trap();
            ReadPath(t->path);
        }
        if (c.name != "type" && c.name != "screenshot" && c.name != "ads") ReadPath(c.text);
    }
    return 0;
}
