// The committed pictures are the generator's output: regenerating them must give the same bytes,
// and every listed picture must decode with the loader the game uses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = GATOLAR_ASSETS_DIR;
const fs::path kArtgen = fs::path(GATOLAR_BINARY_DIR) / "tools" / "artgen" / "artgen";

struct Result {
    int status = -1;
    std::string output;
};

Result run(const std::string& args) {
    Result r;
    std::string cmd = "'" + kArtgen.string() + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, got);
    r.status = pclose(p);
    return r;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Generated files: the pictures and the manifest (fonts and data are not generated).
std::set<std::string> generatedFiles(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::string rel = fs::relative(e.path(), dir).generic_string();
        if (e.path().extension() == ".svg" || rel == "manifest.txt") out.insert(rel);
    }
    return out;
}

TEST(Generator, RegeneratesTheCommittedAssetsByteForByte) {
    ASSERT_TRUE(fs::exists(kArtgen)) << kArtgen;
    fs::path tmp =
        fs::temp_directory_path() /
        ("gatolar-artgen-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(static_cast<long>(::getpid())));
    fs::remove_all(tmp);
    Result r = run("'" + tmp.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    std::set<std::string> fresh = generatedFiles(tmp), committed = generatedFiles(kAssets);
    EXPECT_EQ(fresh, committed)
        << "the generator and assets/ list different files; run artgen on assets/";
    int differing = 0;
    for (const auto& f : fresh) {
        if (!committed.count(f)) continue;
        if (slurp(tmp / f) != slurp(kAssets / f) && ++differing <= 10)
            ADD_FAILURE() << "differs from the generator: " << f;
    }
    EXPECT_EQ(differing, 0);
    fs::remove_all(tmp);
}

TEST(Generator, EveryListedPictureDecodesAndStaysWithinTheMemoryBudget) {
    ASSERT_TRUE(fs::exists(kArtgen)) << kArtgen;
    Result r = run("--check '" + kAssets.string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    // The summary line: "checked N pictures: F failures; decoded RGBA X MB (Y MiB)".
    size_t at = r.output.find("decoded RGBA ");
    ASSERT_NE(at, std::string::npos) << r.output;
    double mb = std::stod(r.output.substr(at + 13));
    EXPECT_GT(mb, 1.0);
    EXPECT_LT(mb, 110.0) << "all pictures decoded must fit the memory budget";
}

}  // namespace
