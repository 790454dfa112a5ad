#pragma once
// A component that writes every hook it receives into one shared journal, so tests can compare
// the order of calls across objects.
#include <string>
#include <vector>

#include "platform/object.h"

struct Journal {
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Clear() { Lines().clear(); }
    static void Add(std::string line) { Lines().push_back(std::move(line)); }
};

class Recorder : public eng::ComponentOf<Recorder> {
  public:
    std::string label;
    explicit Recorder(std::string l = "R") : label(std::move(l)) {}

    void OnCreate() override { Add("Create"); }
    void OnEnable() override { Add("Enable"); }
    void OnStart() override { Add("Start"); }
    void OnFrame() override { Add("Frame"); }
    void OnDisable() override { Add("Disable"); }
    void OnDestroy() override { Add("Destroy"); }
    void OnPause(bool paused) override { Add(paused ? "Pause(true)" : "Pause(false)"); }
    void OnQuit() override { Add("Quit"); }

  private:
    void Add(const char* hook) { Journal::Add(label + "." + hook); }
};
