// The runner of timed sequences.
#include "platform/sequence.h"

#include "platform/clock.h"
#include "platform/engine_state.h"
#include "platform/log.h"

namespace eng {
namespace {
// Game time compares with this slack, so that sixty frames of 1/60 s make one second.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

void Wait::await_suspend(Sequence::Handle h) const noexcept {
    // The frame bound below makes even Wait(0) resume in the next frame at the earliest, not in
    // the one that asked for it.
    h.promise().wakeAt = Time::time() + seconds;
    h.promise().wakeFrame = Time::frameCount() + 1;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    // Zero lets the time test in RunSequences pass, so only the frame decides.
    h.promise().wakeAt = 0;
    h.promise().wakeFrame = Time::frameCount() + 1;
}

namespace {

// Resumes entry `index` once; entries are only appended while sequences run, so the index holds.
void ResumeAt(Engine::State& s, size_t index) {
    Sequence::Handle h = s.sequences[index].handle;
    s.sequences[index].running = true;
    ++s.sequenceDepth;
    h.resume();
    --s.sequenceDepth;
    // Looked up again: the sequence may have started others, and the push_back can move the
    // entries.
    SequenceEntry& e = s.sequences[index];
    e.running = false;
    // A finished coroutine stays suspended at its end, because final_suspend suspends, so its
    // frame must be destroyed here.
    if (h.done() || e.stopped) {
        h.destroy();
        e.handle = nullptr;
        e.dead = true;
    }
}

// Dead entries go only when no sequence is running, as removing one shifts the indexes ResumeAt
// still uses.
void Squeeze(Engine::State& s) {
    if (s.sequenceDepth == 0)
        std::erase_if(s.sequences, [](const SequenceEntry& e) { return e.dead; });
}

}  // namespace

void Component::StartSequence(std::string name, Sequence sequence) {
    if (!IsActiveAndEnabled()) {
        Log::Error("Sequence " + name + " not started: " + std::string(TypeName()) +
                   " is not active");
        return;
    }
    Sequence::Handle h = sequence.Release();
    if (!h) return;
    auto& s = detail::S();
    SequenceEntry e;
    e.id = ++s.nextSequenceId;
    e.owner = this;
    e.name = std::move(name);
    e.handle = h;
    s.sequences.push_back(std::move(e));
    hasSequences_ = true;
    // Runs the body up to its first co_await, inside this call.
    ResumeAt(s, s.sequences.size() - 1);
    Squeeze(s);
}

void Engine::State::StopSequences(Component* c, std::string_view name, bool all) {
    for (SequenceEntry& e : sequences) {
        if (e.dead || e.owner != c || (!all && e.name != name)) continue;
        // A coroutine cannot be destroyed while it runs; the mark makes ResumeAt destroy it once
        // it suspends.
        if (e.running) {
            e.stopped = true;
        } else {
            e.handle.destroy();
            e.handle = nullptr;
            e.dead = true;
        }
    }
    Squeeze(*this);
}

void Component::StopSequence(std::string_view name) {
    if (hasSequences_) detail::S().StopSequences(this, name, false);
}

void Component::StopAllSequences() {
    if (hasSequences_) detail::S().StopSequences(this, {}, true);
}

bool Component::IsSequenceRunning(std::string_view name) const {
    if (!hasSequences_) return false;
    for (const SequenceEntry& e : detail::S().sequences)
        if (!e.dead && !e.stopped && e.owner == this && e.name == name) return true;
    return false;
}

void Engine::State::RunSequences() {
    if (sequences.empty()) return;
    // The count is taken first, so sequences started during this walk, which have already run to
    // their first co_await, are not visited until the next one.
    const size_t n = sequences.size();
    for (size_t i = 0; i < n; ++i) {
        const SequenceEntry& e = sequences[i];
        if (e.dead || e.stopped || e.running) continue;
        const auto& p = e.handle.promise();
        // A Wait(1) begun at time 0 has wakeAt 1; if rounding leaves time at 0.9999999, the slack
        // of 0.000001 carries it past 1 and it resumes.
        if (p.wakeFrame > frame || time + kTimeSlack < p.wakeAt) continue;
        ResumeAt(*this, i);
    }
    Squeeze(*this);
}

}  // namespace eng
