/*
 * Turns written scores into MP3 jobs. readSounds plans one job for each member of a line, and the
 * work happens in play: each part of the score is added to one mix from time zero, so parts sound
 * together, and mp3Of then squashes and encodes the mix. Within a part, playPart keeps the time
 * and calls sound for each tone. Notes are summed into the samples, so chords, ringing tails and
 * parts may overlap freely.
 */
#include "tools/bake/sources/Sounds.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace bake {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kKilobitsPerSecond = 48;
constexpr double kLoudness = 0.3;
constexpr double kRelease = 0.04;  // seconds over which every note dies away, so that none clicks

using Samples = std::vector<float>;

struct Voice {
    std::string_view name;
    // The first number is the strength of the pitch itself, the second that of twice the pitch,
    // and so on; a zero leaves that overtone out.
    std::vector<double> harmonics;  // none: noise, which a higher note makes brighter
    double attack;                  // seconds
    double decay;                   // per second
    double ring;                    // seconds that it sounds beyond its beats
    double vibrato;                 // share of the pitch
};

const Voice kVoices[] = {
    {"bell", {1, 0, 0.12, 0.2}, 0.002, 6, 0.35, 0},
    {"pluck", {1, 0.45, 0.2, 0.08}, 0.003, 9, 0.1, 0},
    {"flute", {1, 0.18, 0.06}, 0.03, 0.9, 0.03, 0.004},
    {"chip", {0.8, 0, 0.27, 0, 0.16}, 0.002, 4, 0.02, 0},
    {"bass", {1, 0.4, 0.1}, 0.008, 3, 0.03, 0},
    {"voice", {0.5, 0.6, 0.4, 0.15}, 0.03, 1.5, 0.03, 0.02},
    {"noise", {}, 0.002, 14, 0.05, 0},
};

double frequencyOf(std::string_view note) {
    // A letter's index is its semitones above C, the spaces standing for the black keys. A4 gives
    // 4 * 12 + 9 = 57, which is the concert step and so 440 Hz; C4 gives 48, nine steps lower, or
    // about 261.6 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr double kConcertPitch = 440, kConcertStep = 57, kOctave = 12;
    const size_t letter = note.empty() ? kScale.npos : kScale.find(note.front());
    const int accidental = note.size() < 2 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const auto octave = letter == kScale.npos ? std::nullopt : numberOf(note.substr(accidental ? 2 : 1));
    if (!octave) throw Error(std::string(note) + " is not a note");
    return kConcertPitch * std::exp2((*octave * kOctave + double(letter) + accidental - kConcertStep) / kOctave);
}

// Adds one note or slide to the mix.
void sound(Samples& mix, const Voice& voice, const std::string& note, double start, double seconds, double volume) {
    constexpr double kTurn = 2 * std::numbers::pi, kVibratoRate = 6;
    const auto ends = split(note, '>');
    // A plain note has the same first and last end, so its pitch stays level. Of a longer chain
    // only the two outer notes count.
    const double from = frequencyOf(ends.front()), to = frequencyOf(ends.back()), length = seconds + voice.ring;
    const size_t first = size_t(start * kSampleRate), count = size_t(length * kSampleRate);
    // Only ever grows the mix, as a ringing tail or another part may already reach further.
    mix.resize(std::max(mix.size(), first + count));
    double angle = 0, hiss = 0;
    uint32_t chance = 1;
    for (size_t index = 0; index < count; ++index) {
        const double t = double(index) / kSampleRate;
        // The angle turned in one sample. The slide is even to the ear: from 220 to 880 Hz it
        // passes 440 halfway. After the note's beats the pitch stays at the last note while it
        // rings.
        const double step = from * std::pow(to / from, std::min(1.0, t / seconds)) * kTurn / kSampleRate;
        // The angle is summed up rather than worked out from t, so a changing pitch makes no jump
        // in the wave.
        angle += step * (1 + voice.vibrato * std::sin(t * kVibratoRate * kTurn));
        double wave = 0, overtone = 0;
        for (const double strength : voice.harmonics)
            if (step * ++overtone < kTurn / 2) wave += strength * std::sin(angle * overtone);
        if (voice.harmonics.empty()) {
            // Unsigned overflow wraps here by design. Each note starts from the same number, so a
            // score gives the same noise each time.
            chance = chance * 1664525u + 1013904223u;
            // The hiss moves towards each random value by a share that grows with the pitch, so
            // low notes smooth the noise more. From about 3500 Hz the share is 1 and nothing is
            // smoothed.
            wave = 2 * (hiss = std::lerp(hiss, int32_t(chance) / double(INT32_MAX), std::min(1.0, step)));
        }
        // The smallest of full level, the rise and the final fall, times the decay. A flute rings
        // for 0.03 seconds and releases over 0.04, so its fall starts 0.01 before its beats end.
        const double envelope = std::min({1.0, t / voice.attack, (length - t) / kRelease}) * std::exp(-voice.decay * t);
        mix[first + index] += float(wave * envelope * volume * kLoudness);
    }
}

void playPart(Samples& mix, const Words& part) {
    constexpr double kSecondsAMinute = 60;
    const auto voice = std::ranges::find(kVoices, part.empty() ? "" : part[0].text, &Voice::name);
    const double tempo = part.size() < 2 ? 0 : numberOf(part[1].text).value_or(0);
    // A part of fewer than two words has tempo 0 and ends here, which keeps begin() + 2 below
    // within range.
    if (voice == std::end(kVoices) || tempo <= 0) throw Error("a part starts with its voice and its beats a minute");
    std::map<std::string, double> options{{"volume", 1}, {"repeat", 1}};
    std::vector<std::string> notes;
    for (auto word = part.begin() + 2; word != part.end(); ++word) {
        const auto halves = split(word->text, '=');
        // Options are gathered before anything is played, so they hold for the whole part wherever
        // they stand in it.
        if (options.contains(halves.front()))
            options[halves.front()] = numberOf(halves.back()).value_or(1);
        else
            notes.push_back(word->text);
    }
    double time = 0;
    for (int pass = 0; pass < options["repeat"]; ++pass) {
        for (const std::string& note : notes) {
            const auto halves = split(note, ':');
            const double beats = halves.size() > 1 ? numberOf(halves[1]).value_or(0) : 1;
            if (beats <= 0) throw Error(note + " has no length");
            // At 120 beats a minute, "C4:0.5" lasts a quarter of a second.
            const double seconds = beats * kSecondsAMinute / tempo;
            if (halves[0] != "-")
                for (const std::string& tone : split(halves[0], '+'))
                    sound(mix, *voice, tone, time, seconds, options["volume"]);
            // Moves on by the beats alone, so a voice's ring overlaps the next note.
            time += seconds;
        }
    }
    // Keeps the length of rests at the end, which add no samples themselves.
    mix.resize(std::max(mix.size(), size_t(time * kSampleRate)));
}

Bytes mp3Of(Samples mix) {
    constexpr size_t kEncoderSlack = 7200;
    // Summed voices can pass 1; tanh bends them back below it without a hard edge, so 1.5 becomes
    // about 0.91.
    for (float& sample : mix) sample = std::tanh(sample);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw Error("the MP3 encoder does not start");
    // The body and the flush write to the same buffer, so there is slack for both.
    std::vector<unsigned char> out(2 * mix.size() + 2 * kEncoderSlack);
    const int body =
        lame_encode_buffer_ieee_float(lame.get(), mix.data(), mix.data(), int(mix.size()), out.data(), int(out.size()));
    // A failed body is passed on as the tail, so the one test below catches both failures and the
    // flush is not called with a negative offset.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), out.data() + body, int(out.size()) - body);
    if (tail < 0) throw Error("the MP3 encoder failed");
    return {out.begin(), out.begin() + body + tail};
}

Bytes play(const std::string& score) {
    Samples mix;
    for (const Words& part : partsOf(score)) playPart(mix, part);
    return mp3Of(std::move(mix));
}

}  // namespace

void readSounds(const std::vector<Source>& lists, Plan& plan) {
    for (const Source& list : lists) {
        for (const Line& line : linesOf(list)) {
            plan.attempt(line.origin, [&] {
                for (const std::string& member : expandFamily(line.text)) {
                    const auto [path, score] = splitFirstWord(member);
                    plan.add(path + ".mp3", {line.origin, score, [score] { return play(score); }});
                }
            });
        }
    }
}

}  // namespace bake
