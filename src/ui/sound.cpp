/*
 * Synthesises a tune from a list of notes the first time it is played, and keeps the result.
 * `notesOf` gives pitches and times, `strike` adds one note to a buffer, and `synthesise` brings
 * the loudest sample of the whole to `peakLevel`. Note levels therefore matter only in relation to
 * each other within a tune.
 */
#include "ui/sound.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace verbolina {
namespace {

// Low enough that volume 3 does not clip.
constexpr float peakLevel = 0.26f;

struct Note {
  int pitch;  // semitones above middle C
  int startMs;
  int lengthMs;
  float level = 1;
};

// `run({14, 9}, 40, 80)` starts notes at 0 and 40 ms, which overlap for 40 ms.
std::vector<Note> run(std::initializer_list<int> pitches, int apartMs, int lengthMs) {
  std::vector<Note> notes;
  for (const int pitch : pitches)
    notes.push_back({pitch, apartMs * static_cast<int>(notes.size()), lengthMs});
  return notes;
}

// Four bars of broken chords over a bass. The last note ends with the bar, so that the loop has no seam.
std::vector<Note> music() {
  constexpr int beat = 260, total = 32 * beat;
  std::vector<Note> notes = run({12, 7, 16, 7, 19, 16, 14, 16, 12, 9, 16, 9, 21, 19, 16, 12,
                                 12, 9, 17, 9, 21, 17, 16, 12, 11, 7, 14, 7, 19, 17, 14, 11},
                                beat, 2 * beat);
  // Done before the bass joins, so the bass keeps its level of 1. Only the last melody note is
  // cut: it starts at 8060 and would end at 8580, past the total of 8320.
  for (Note& note : notes) {
    note.level = note.startMs % (2 * beat) == 0 ? 0.7f : 0.45f;
    note.lengthMs = std::min(note.lengthMs, total - note.startMs);
  }
  for (const Note& bass : run({-12, -5, -15, -8, -7, -12, -5, -10}, 4 * beat, 4 * beat))
    notes.push_back(bass);
  return notes;
}

std::vector<Note> notesOf(Tune tune) {
  switch (tune) {
    case Tune::click: return run({19}, 0, 70);
    case Tune::erase: return run({14, 9}, 40, 80);
    case Tune::place: return run({7, 12}, 45, 130);
    case Tune::tick: return run({24}, 0, 45);
    case Tune::ding: return run({24, 31}, 0, 550);
    case Tune::success: return run({12, 16, 19}, 65, 240);
    case Tune::combo: return run({16, 19, 24, 28}, 50, 220);
    case Tune::fail: return run({3, -2}, 110, 220);
    case Tune::explosion: return run({-5, 0, 7, 12, 16}, 22, 240);
    case Tune::bonus: return run({28}, 0, 60);
    case Tune::joker: return run({19, 24, 21, 28}, 60, 200);
    case Tune::level: return run({12, 16, 19, 24, 19, 24}, 95, 380);
    case Tune::over: return run({19, 16, 14, 12, 0}, 130, 600);
    case Tune::music: return music();
  }
  return {};
}

// Multiplies before it divides, since whole seconds would turn 70 ms into 0.
std::size_t samplesIn(int ms) { return static_cast<std::size_t>(ms) * Waveform::rate / 1000; }

// A soft mallet: the tone with a little of its octave, a quick attack and a decay to nothing.
void strike(const Note& note, float* samples) {
  const double hertz = 261.63 * std::exp2(note.pitch / 12.0),
               angle = 2 * std::numbers::pi * hertz / Waveform::rate;
  const double stepCos = std::cos(angle), stepSin = std::sin(angle);
  const std::size_t length = samplesIn(note.lengthMs);
  const auto attack = static_cast<double>(samplesIn(4));
  double cosine = 1, sine = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const double rest = 1 - static_cast<double>(i) / static_cast<double>(length);
    // Rises over 4 ms and falls with the cube of what is left, so halfway through the note it is
    // at an eighth.
    const double envelope = std::min(static_cast<double>(i) / attack, 1.0) * rest * rest * rest;
    // sin x cos x is half of sin 2x, so the octave starts near a quarter of the tone's strength
    // and fades sooner.
    samples[i] += static_cast<float>(note.level * envelope * sine * (1 + 0.5 * rest * cosine));
    // Turns the pair by one sample's angle, which spares a sine per sample. `turned` waits,
    // because the next line still needs the old cosine.
    const double turned = cosine * stepCos - sine * stepSin;
    sine = cosine * stepSin + sine * stepCos;
    cosine = turned;
  }
}

}  // namespace

Waveform synthesise(Tune tune, int leadMs) {
  std::vector<float> samples;
  for (const Note& note : notesOf(tune)) {
    const std::size_t start = samplesIn(leadMs + note.startMs);
    // A short late note may end before a long early one, so the buffer only grows, with zeros.
    // Growing may move it, so the address below is taken afterwards.
    samples.resize(std::max(samples.size(), start + samplesIn(note.lengthMs)));
    strike(note, &samples[start]);
  }
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  for (float& sample : samples) sample *= peakLevel / peak;
  return {std::move(samples)};
}

void Speaker::play(const Sound& sound, Playback playback) {
  // Shared by all speakers and keyed by tune and lead, not by name. A map's entries stay in place
  // as others are added, so references to them stay valid.
  static std::map<std::pair<Tune, int>, Waveform> waveforms;
  Waveform& waveform = waveforms[{sound.tune, sound.leadMs}];
  if (waveform.samples.empty()) waveform = synthesise(sound.tune, sound.leadMs);
  audio.play(sound.name, waveform, playback);
}

void Speaker::setVolume(double value) {
  volume = value;
  audio.setVolume(value);
}

}  // namespace verbolina
