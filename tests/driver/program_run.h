#pragma once
// The built game program run as a player's device would start it, for the tests that play it.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/files.h"

namespace drivertest {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Runs the built program with the arguments, standard input from /dev/null.
// `env` goes before the program: "env -u DISPLAY " runs it as on a machine without a display,
// "cd DIR && " runs it in that folder.
inline ProgramRun RunProgram(const std::string& args, const std::string& env = "") {
    // ctest runs tests side by side: each run has its own file for standard error.
    static int runs = 0;
    std::string errFile =
        std::filesystem::temp_directory_path() /
        ("gatolar-driver-test-" + std::to_string(getpid()) + "-" + std::to_string(++runs) + ".err");
    std::string command =
        env + std::string(GATOLAR_BINARY_DIR) + "/gatolar " + args + " </dev/null 2>" + errFile;
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = eng::Files::Read(errFile).value_or("");
    std::filesystem::remove(errFile);
    return run;
}

}  // namespace drivertest
