// gatolar-save: look into save files and make them.
//   gatolar-save dump FILE         the snapshot as JSON (exit 0); 1 when FILE is missing or
//                                  cannot be decoded; 3 when its root is another class
//   gatolar-save write IN.json OUT the snapshot of IN.json written to OUT as the game writes it
#include <cstdio>
#include <string>
#include <string_view>

#include "core/save_codec.h"
#include "core/save_json.h"
#include "platform/files.h"
#include "platform/json.h"

namespace {

int Usage() {
    std::fputs("usage: gatolar-save dump FILE\n       gatolar-save write IN.json OUT\n", stderr);
    return 2;
}

int Error(const std::string& message) {
    std::fprintf(stderr, "gatolar-save: %s\n", message.c_str());
    return 1;
}

int Dump(const std::string& path) {
    auto bytes = eng::Files::Read(path);
    if (!bytes || !eng::Files::Exists(path)) return Error(path + ": cannot read the file");
    auto decoded = DecodeSave(*bytes);
    if (!decoded) return Error(path + ": " + decoded.error().Describe());
    if (!decoded.value().data) {
        std::printf("%s\n", OtherRootJson().Dump().c_str());
        return 3;
    }
    std::printf("%s\n", SaveToJson(*decoded.value().data).Dump().c_str());
    return 0;
}

int Write(const std::string& in, const std::string& out) {
    auto text = eng::Files::Read(in);
    if (!text || !eng::Files::Exists(in)) return Error(in + ": cannot read the file");
    eng::Json::ParseError pe;
    auto json = eng::Json::Parse(*text, &pe);
    if (!json) return Error(in + ": offset " + std::to_string(pe.offset) + ": " + pe.message);
    std::string why;
    auto data = SaveFromJson(*json, &why);
    if (!data) return Error(in + ": " + why);
    if (!eng::Files::WriteAtomic(out, EncodeSave(*data))) return Error(out + ": cannot write");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string_view cmd = argv[1];
    if (cmd == "dump" && argc == 3) return Dump(argv[2]);
    if (cmd == "write" && argc == 4) return Write(argv[2], argv[3]);
    return Usage();
}
