/*
 * Builds a complete engine without a window and drives it by hand. The constructor settles the
 * data folder first, then fills the services with storage, seed, virtual clock and scripted ads,
 * and only then creates the engine on them. After that the caller alternates ProcessEvent, which
 * feeds Input, with NewFrame, which runs one fixed step and then moves the clock.
 */
#include "platform/backends/headless/headless_backend.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/services.h"

namespace eng {
namespace {

std::string MakeTemporaryFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // mkdtemp overwrites the X's in place, so the pattern ends up as the name of the folder made.
    std::string pattern = (base / "gatolar-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options) {
    dataDir_ = std::move(options.dataDir);
    if (dataDir_.empty()) {
        dataDir_ = MakeTemporaryFolder();
        // Only a folder made here is deleted by the destructor; one the caller named is left in
        // place.
        ownsDataDir_ = !dataDir_.empty();
        // Without one the game runs with no data folder: nothing is saved, and each attempt
        // says so.
        if (!ownsDataDir_) Log::Error("Headless: no temporary data folder; nothing will be saved");
    } else if (!Files::MakeDirs(dataDir_)) {
        Log::Error("Headless: cannot make the data folder " + dataDir_);
    }

    auto services = std::make_shared<Services>();
    services->storage = std::make_shared<Storage>(dataDir_);
    services->systemLanguage = std::move(options.language);
    services->random.Seed(options.seed);
    clockBase_ = options.clockStart ? *options.clockStart : SystemClock().Now();
    // Changes the kind and not the ticks, whichever source the start time came from.
    clockBase_.kind = DateTimeKind::Local;
    clock_ = std::make_shared<VirtualClock>(clockBase_);
    services->clock = clock_;
    ads_ = std::make_shared<ScriptedAdsSdk>();
    services->ads = ads_;
    // Copied before the move below, so services() and the engine share one object.
    services_ = services;
    engine_ = std::make_unique<Engine>(std::move(services));
}

HeadlessBackend::~HeadlessBackend() {
    // The engine goes first: tearing the scene down may still write preferences into the folder.
    engine_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void HeadlessBackend::NewFrame() {
    engine_->Frame(kFrameTime);
    ++framesRun_;
    ++framesSinceClockSet_;
    UpdateClock();
}

void HeadlessBackend::ProcessEvent(const HeadlessEvent& e) {
    using K = HeadlessEvent::Kind;
    switch (e.kind) {
        case K::TouchBegin:
            Input::InjectTouchBegin(e.fingerId, e.position);
            break;
        case K::TouchMove:
            Input::InjectTouchMove(e.fingerId, e.position);
            break;
        case K::TouchEnd:
            Input::InjectTouchEnd(e.fingerId, e.position);
            break;
        case K::MouseMove:
            Input::InjectMouseMove(e.position);
            break;
        case K::MouseDown:
            Input::InjectMouseDown(e.position);
            break;
        case K::MouseUp:
            Input::InjectMouseUp(e.position);
            break;
        case K::KeyDown:
            Input::InjectKeyDown(e.key);
            break;
        case K::KeyUp:
            Input::InjectKeyUp(e.key);
            break;
        case K::Text:
            Input::InjectText(e.text);
            break;
    }
}

void HeadlessBackend::SetClock(DateTime localTime) {
    clockBase_ = {localTime.ticks, DateTimeKind::Local};
    framesSinceClockSet_ = 0;
    UpdateClock();
}

void HeadlessBackend::AdvanceClock(TimeSpan by) {
    // The frame count is kept, so the jump adds to the time the frames have already built up.
    clockBase_.ticks += by.ticks;
    UpdateClock();
}

void HeadlessBackend::UpdateClock() {
    // Multiplying before dividing makes 60 frames exactly kTicksPerSecond; the remainder dropped
    // at one frame is not carried into the next.
    int64_t ticks = framesSinceClockSet_ * TimeSpan::kTicksPerSecond / kFramesPerSecond;
    clock_->Set(clockBase_ + TimeSpan{ticks});
}

}  // namespace eng
