// Writes the game's music: the theme, a light sixteen-bar tune in C major (a plucked melody over a
// soft arpeggio, a round bass and a quiet tick on the off-beats), and the duel's tune, eight
// quicker bars in A minor over a driving bass. Both loop without a seam: every note's tail that
// runs past the end is folded onto the start. Deterministic: the same bytes on every run.
// Usage: musicgen [OUT.wav] (the theme), musicgen --duel [OUT.wav]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

double Hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Voice {
    double amplitude;
    double decay;           // seconds for the level to fall to 1/e
    double harmonics[3];    // levels of the 1st, 2nd and 3rd partials
    double release = 0.08;  // seconds of fade after the note's end
};

const Voice kMelody{0.30, 0.45, {1.0, 0.35, 0.12}};
const Voice kArp{0.10, 0.18, {1.0, 0.15, 0.0}};
const Voice kBass{0.34, 0.70, {1.0, 0.25, 0.05}};

class Track {
  public:
    Track(int bars, double bpm)
        : eighth_(60.0 / bpm / 2.0),
          mix_(static_cast<size_t>(bars * 8 * eighth_ * kRate + 0.5), 0.0) {}

    // A note from `start` eighths for `length` eighths.
    void Note(const Voice& v, double start, double length, int midi) {
        double f = Hz(midi);
        double t0 = start * eighth_, held = length * eighth_;
        size_t first = static_cast<size_t>(t0 * kRate);
        size_t count = static_cast<size_t>((held + v.release) * kRate);
        for (size_t i = 0; i < count; ++i) {
            double t = double(i) / kRate;
            double env = std::exp(-t / v.decay) * std::min(1.0, t / 0.006);
            if (t > held) env *= 1.0 - (t - held) / v.release;
            double s = 0;
            for (int h = 0; h < 3; ++h) s += v.harmonics[h] * std::sin(2 * kPi * f * (h + 1) * t);
            Add(first + i, v.amplitude * env * s);
        }
    }

    // A short burst of soft noise.
    void Tick(double start) {
        size_t first = static_cast<size_t>(start * eighth_ * kRate);
        size_t count = static_cast<size_t>(0.035 * kRate);
        double low = 0;
        for (size_t i = 0; i < count; ++i) {
            seed_ = seed_ * 1664525u + 1013904223u;
            double noise = (seed_ >> 8) / double(1 << 24) * 2 - 1;
            low += (noise - low) * 0.35;  // a little darker than white noise
            double t = double(i) / kRate;
            Add(first + i, 0.05 * std::exp(-t / 0.010) * (noise - low));
        }
    }

    std::vector<int16_t> Samples() const {
        std::vector<int16_t> out;
        out.reserve(mix_.size());
        for (double s : mix_)
            out.push_back(static_cast<int16_t>(std::lround(std::tanh(s) * 30000)));
        return out;
    }

  private:
    void Add(size_t at, double s) { mix_[at % mix_.size()] += s; }
    double eighth_;
    std::vector<double> mix_;
    uint32_t seed_ = 12345;
};

struct Chord {
    int root;  // bass note
    int tones[3];
};

// C Am F G | C Am F G | F G Em Am | F G C G
const Chord kChords[16] = {
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
    {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {55, 59, 64}}, {45, {57, 60, 64}},
    {41, {57, 60, 65}}, {43, {55, 59, 62}}, {48, {60, 64, 67}}, {43, {55, 59, 62}},
};

struct MelodyNote {
    int bar;
    double start;   // eighths into the bar
    double length;  // eighths
    int midi;
};

const MelodyNote kTune[] = {
    {0, 0, 2, 76},  {0, 2, 2, 79},  {0, 4, 1, 76},  {0, 5, 1, 74},  {0, 6, 2, 72},  {1, 0, 2, 69},
    {1, 2, 2, 72},  {1, 4, 4, 76},  {2, 0, 2, 77},  {2, 2, 1, 76},  {2, 3, 1, 74},  {2, 4, 2, 72},
    {2, 6, 2, 69},  {3, 0, 2, 71},  {3, 2, 2, 74},  {3, 4, 4, 79},  {4, 0, 2, 76},  {4, 2, 2, 79},
    {4, 4, 2, 84},  {4, 6, 1, 83},  {4, 7, 1, 81},  {5, 0, 2, 81},  {5, 2, 2, 76},  {5, 4, 4, 72},
    {6, 0, 2, 74},  {6, 2, 1, 77},  {6, 3, 1, 76},  {6, 4, 2, 74},  {6, 6, 2, 72},  {7, 0, 6, 74},
    {8, 0, 2, 81},  {8, 2, 1, 79},  {8, 3, 1, 77},  {8, 4, 2, 77},  {8, 6, 2, 81},  {9, 0, 2, 79},
    {9, 2, 1, 77},  {9, 3, 1, 76},  {9, 4, 4, 74},  {10, 0, 2, 76}, {10, 2, 2, 79}, {10, 4, 2, 83},
    {10, 6, 2, 79}, {11, 0, 4, 81}, {11, 4, 4, 76}, {12, 0, 2, 77}, {12, 2, 2, 81}, {12, 4, 2, 84},
    {12, 6, 2, 81}, {13, 0, 2, 79}, {13, 2, 1, 83}, {13, 3, 1, 81}, {13, 4, 2, 79}, {13, 6, 2, 74},
    {14, 0, 2, 76}, {14, 2, 1, 74}, {14, 3, 1, 72}, {14, 4, 2, 76}, {14, 6, 2, 79}, {15, 0, 4, 74},
    {15, 4, 2, 71}, {15, 6, 2, 74},
};

void Put16(std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, uint16_t(v & 0xFFFF));
    Put16(s, uint16_t(v >> 16));
}

std::string Wav(const std::vector<int16_t>& samples) {
    uint32_t data = uint32_t(samples.size() * 2);
    std::string s = "RIFF";
    Put32(s, 36 + data);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, 1);  // mono
    Put32(s, kRate);
    Put32(s, kRate * 2);
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, data);
    for (int16_t v : samples) Put16(s, uint16_t(v));
    return s;
}

// The duel: Am Am F G | Am F E E, at 150 beats a minute.
const Chord kDuelChords[8] = {
    {45, {57, 60, 64}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
    {45, {57, 60, 64}}, {41, {57, 60, 65}}, {40, {56, 59, 64}}, {40, {56, 59, 64}},
};

const MelodyNote kDuelTune[] = {
    {0, 0, 3, 69}, {0, 3, 1, 72}, {0, 4, 2, 76}, {0, 6, 2, 72}, {1, 0, 3, 76},
    {1, 3, 1, 77}, {1, 4, 4, 79}, {2, 0, 2, 77}, {2, 2, 2, 76}, {2, 4, 2, 74},
    {2, 6, 2, 72}, {3, 0, 4, 74}, {3, 4, 4, 71}, {4, 0, 3, 81}, {4, 3, 1, 79},
    {4, 4, 2, 76}, {4, 6, 2, 72}, {5, 0, 3, 77}, {5, 3, 1, 76}, {5, 4, 4, 72},
    {6, 0, 2, 71}, {6, 2, 2, 74}, {6, 4, 2, 76}, {6, 6, 2, 80}, {7, 0, 8, 76},
};

Track Theme() {
    Track track(16, 120.0);
    for (int bar = 0; bar < 16; ++bar) {
        const Chord& c = kChords[bar];
        double b = bar * 8.0;
        track.Note(kBass, b, 4, c.root);
        track.Note(kBass, b + 4, 4, c.root + 7);
        static const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int e = 0; e < 8; ++e) track.Note(kArp, b + e, 1, c.tones[order[e]]);
        for (int e = 1; e < 8; e += 2) track.Tick(b + e);
    }
    for (const MelodyNote& n : kTune) track.Note(kMelody, n.bar * 8.0 + n.start, n.length, n.midi);
    return track;
}

Track Duel() {
    const Voice drive{0.26, 0.20, {1.0, 0.40, 0.15}};
    Track track(8, 150.0);
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = kDuelChords[bar];
        double b = bar * 8.0;
        // The bass runs in eighths, the root with its octave on the off-beats.
        for (int e = 0; e < 8; ++e) track.Note(drive, b + e, 1, c.root + (e % 2 ? 12 : 0));
        static const int order[8] = {0, 2, 1, 2, 0, 2, 1, 2};
        for (int e = 0; e < 8; ++e) track.Note(kArp, b + e, 1, c.tones[order[e]] + 12);
        for (int e = 0; e < 8; ++e) track.Tick(b + e);
    }
    for (const MelodyNote& n : kDuelTune)
        track.Note(kMelody, n.bar * 8.0 + n.start, n.length, n.midi);
    return track;
}

}  // namespace

int main(int argc, char** argv) {
    const bool duel = argc > 1 && std::string(argv[1]) == "--duel";
    const int rest = duel ? 2 : 1;
    std::string out = argc > rest ? argv[rest] : duel ? MUSICGEN_DUEL_OUT : MUSICGEN_OUT;
    Track track = duel ? Duel() : Theme();

    std::string bytes = Wav(track.Samples());
    std::ofstream file(out, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    if (!file) {
        std::fprintf(stderr, "musicgen: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("musicgen: wrote %s (%zu bytes, %.1f s)\n", out.c_str(), bytes.size(),
                double(bytes.size() - 44) / 2 / kRate);
    return 0;
}
