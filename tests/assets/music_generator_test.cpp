// The committed tunes are the music generator's output: regenerating them gives the same bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kMusic = fs::path(GATOLAR_ASSETS_DIR) / "Music";
const fs::path kMusicgen = fs::path(GATOLAR_BINARY_DIR) / "tools" / "musicgen" / "musicgen";

// Binary mode keeps the bytes unchanged on every platform. A missing file reads as an empty
// string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(MusicGenerator, RegeneratesTheCommittedTunesByteForByte) {
    ASSERT_TRUE(fs::exists(kMusicgen)) << kMusicgen;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path tmp = fs::temp_directory_path() /
                         ("gatolar-musicgen-" + std::to_string(static_cast<long>(::getpid())));
    fs::create_directories(tmp);
    struct Tune {
        const char* flag;
        const char* file;
    };
    // The flag is pasted straight in front of the quoted output path, so "--duel " needs its
    // trailing space.
    for (const Tune& t : {Tune{"", "Theme.wav"}, Tune{"--duel ", "Duel.wav"}}) {
        const fs::path out = tmp / t.file;
        const std::string cmd =
            "'" + kMusicgen.string() + "' " + t.flag + "'" + out.string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const std::string fresh = Slurp(out);
        EXPECT_GT(fresh.size(), 44u) << t.file;  // more than a WAV header
        // EXPECT_TRUE on the comparison keeps the bytes of two whole sound files out of the
        // failure message, where EXPECT_EQ would print them.
        EXPECT_TRUE(fresh == Slurp(kMusic / t.file))
            << t.file << " differs from the generator; run musicgen on assets/Music/";
    }
    fs::remove_all(tmp);
}

}  // namespace
