/*
 * Renders a score into interleaved stereo samples, working in floats until the last step. Each
 * track's notes become mono sounds, built layer by layer by an oscillator that adds into a shared
 * buffer, then panned into one mix. Reverb, the closing fade, the fold into the loop and the
 * scaling to 16 bits follow in that order, each working on the whole mix. Phases are counted in
 * turns, from 0 up to 1, and steps in turns per sample.
 */
#include "desktop/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <span>

namespace sb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
// Envelopes, sweeps and filters are worked out afresh after this many samples.
constexpr size_t kControlBlock = 16;
constexpr size_t kClosingFadeFrames = 2000;

size_t Frames(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }
float Sine(float turns) { return std::sin(2 * kPi * turns); }
float Wrapped(float phase) { return phase >= 1 ? phase - std::floor(phase) : phase; }

// Rounds off the jump of a saw or square wave, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
  // The corrections reach one step either side of the wrap and meet in the middle of the jump: at
  // phase 0 a saw gives -1 + 1 = 0. They must not overlap, so step has to stay below half a turn.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - EdgeCorrection(phase, step); }

// A state-variable filter, which stays stable while it is swept.
class Filter {
 public:
  struct Output {
    float low, band;
  };

  void Tune(float frequency, float resonance) {
    // The tangent runs to infinity at half the sample rate, so the cap at 0.45 keeps the gain
    // finite. Resonance divides on the next line and must not be 0.
    gain_ = std::tan(kPi * std::min(frequency / kRate, 0.45f));
    scale_ = 1 / (1 + gain_ * (gain_ + 1 / resonance));
  }

  Output Pass(float input) {
    const float band = scale_ * (band_ + gain_ * (input - low_));
    const float low = low_ + gain_ * band;
    // These are the states of two integrators, not the last outputs. Both outputs must be worked
    // out from the old states before either is replaced.
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return {low, band};
  }

 private:
  float gain_ = 0, scale_ = 0, band_ = 0, low_ = 0;
};

// One layer of one note.
class Oscillator {
 public:
  // Keeps a reference to the layer, which must outlive the oscillator.
  Oscillator(const Layer& layer, const Note& note, unsigned seed)
      : layer_(layer), frequency_(note.frequency), seconds_(layer.Seconds(note.held)), random_(seed) {
    lowPass_.Tune(layer.lowPass, 0.7f);
  }

  void AddTo(std::vector<float>& sound) {
    const size_t start = Frames(layer_.start), length = Frames(seconds_);
    // Layers of different lengths share the buffer, so it only ever grows and keeps what earlier
    // layers added.
    sound.resize(std::max(sound.size(), start + length));
    float loudness = 0;
    for (size_t at = 0; at < length; at += kControlBlock) {
      const size_t count = std::min(kControlBlock, length - at);
      const float time = static_cast<float>(at + count) / kRate;
      // Loudness runs in a straight line to the envelope's value at the block's end, so there are
      // no steps to click. A full block lasts 16 / 32000 s, or 0.5 ms; a length of 40 gives blocks
      // of 16, 16 and 8.
      const float slope = (Loudness(time) - loudness) / static_cast<float>(count);
      Steer(time);
      for (float& sample : std::span(sound).subspan(start + at, count))
        sample += Next() * (loudness += slope);
    }
  }

 private:
  float Loudness(float time) const {
    // A layer with its own length fades over all that follows its attack; the others fade over
    // their release at the end.
    const float release = layer_.length > 0 ? layer_.length - layer_.attack : layer_.release;
    const float rise = std::min(time / layer_.attack, 1.f);
    const float fall = std::clamp((seconds_ - time) / release, 0.f, 1.f);
    const float decay = layer_.decay > 0 ? std::exp(-time / layer_.decay) : 1;
    // The quarter turn starts the tremolo at full loudness. A depth of 0.4 swings between 1 and
    // 0.6.
    const float tremolo = 1 - layer_.tremolo.depth * (1 - Sine(layer_.tremolo.rate * time + 0.25f)) / 2;
    return layer_.gain * rise * fall * fall * decay * tremolo;
  }

  void Steer(float time) {
    // The sweep moves by equal ratios: from 1 to 4, it is at 2 halfway through.
    const float swept = layer_.pitch.from * std::pow(layer_.pitch.to / layer_.pitch.from, time / seconds_);
    const float hertz = frequency_ * swept * (1 + layer_.vibrato.depth * Sine(layer_.vibrato.rate * time));
    // The cap keeps the pitch under half the sample rate, and the step small enough for
    // EdgeCorrection.
    step_ = std::min(hertz / kRate, 0.45f);
    // Struck things mellow as they ring.
    fmTurns_ = layer_.fm.depth / (2 * kPi) / (1 + 6 * time);
    if (layer_.wave != Wave::Noise) return;
    band_.Tune(hertz, layer_.resonance);
    // A narrow or low band lets little through; this makes every noise about as loud as a sine.
    noiseGain_ = 0.6f / std::sqrt(step_ * layer_.resonance);
  }

  float Next() {
    const float sample = Shape();
    phase_ = Wrapped(phase_ + step_);
    fmPhase_ = Wrapped(fmPhase_ + step_ * layer_.fm.rate);
    return layer_.lowPass > 0 ? lowPass_.Pass(sample).low : sample;
  }

  float Shape() {
    switch (layer_.wave) {
      case Wave::Sine: return Sine(fmTurns_ > 0 ? phase_ + fmTurns_ * Sine(fmPhase_) : phase_);
      case Wave::Triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
      case Wave::Saw: return Saw(phase_, step_);
      // Two saws half a turn apart cancel their slopes: at phase 0.25 this is -0.5 - 0.5 = -1, at
      // 0.75 it is 1.
      case Wave::Square: return Saw(phase_, step_) - Saw(Wrapped(phase_ + 0.5f), step_);
      case Wave::Noise: return noiseGain_ * band_.Pass(WhiteNoise()).band;
    }
    return 0;
  }

  float WhiteNoise() {
    return static_cast<float>(random_()) * (2.f / static_cast<float>(std::minstd_rand::max())) - 1;
  }

  const Layer& layer_;
  float frequency_, seconds_;
  std::minstd_rand random_;
  Filter lowPass_, band_;
  float phase_ = 0, step_ = 0, fmPhase_ = 0, fmTurns_ = 0, noiseGain_ = 0;
};

std::vector<float> Sound(const Instrument& instrument, const Note& note) {
  std::vector<float> sound;
  unsigned seed = 0;
  // Each layer gets its own seed, so two noise layers differ, yet a repeated note comes out the
  // same.
  for (const Layer& layer : instrument) Oscillator(layer, note, seed += 7919).AddTo(sound);
  return sound;
}

void AddTrack(const Track& track, std::span<float> mix) {
  // A tune plays the same few notes over and over, so each is synthesised once.
  std::map<std::pair<float, size_t>, std::vector<float>> sounds;
  for (const Note& note : track.notes) {
    // Gain and pan are left out of the key because they are applied only while mixing.
    std::vector<float>& sound = sounds[{note.frequency, Frames(note.held)}];
    if (sound.empty()) sound = Sound(track.instrument, note);
    // The squares of the two factors add up to 2 gain², so power stays even across the pan: 0
    // gives 1 and 1, 1 gives 0 and 1.41. Pan must lie within -1 to 1 for the roots to exist.
    const float left = note.gain * std::sqrt(1 - track.pan), right = note.gain * std::sqrt(1 + track.pan);
    const std::span<float> out = mix.subspan(2 * Frames(note.start));
    for (size_t i = 0, count = std::min(sound.size(), out.size() / 2); i < count; ++i) {
      out[2 * i] += sound[i] * left;
      out[2 * i + 1] += sound[i] * right;
    }
  }
}

// Four delay lines that feed one another through a Hadamard matrix, losing treble on every round.
void AddReverb(float amount, std::span<float> mix) {
  constexpr size_t kRing = 4096;
  constexpr std::array<size_t, 4> kDelays = {1049, 1427, 1867, 2333};
  // The matrix of plus and minus ones doubles the signal's magnitude, which the 0.5 undoes. What
  // remains is at most 0.86 a round, so the tail always dies away.
  const float feedback = 0.5f * std::min(0.5f + amount, 0.86f);
  std::vector<std::array<float, 4>> ring(kRing);
  std::array<float, 4> heard{};
  for (size_t at = 0; at < mix.size() / 2; ++at) {
    // Early on the subtraction wraps below zero, which still lands on the right slot because kRing
    // is a power of two; those slots hold silence. The ring must stay longer than the longest
    // delay.
    for (size_t i = 0; i < 4; ++i) heard[i] += 0.55f * (ring[(at - kDelays[i]) % kRing][i] - heard[i]);
    const auto [a, b, c, d] = heard;
    // The trace of an offset keeps a dying tail out of the slow subnormal range.
    const float input = (mix[2 * at] + mix[2 * at + 1]) / 7 + 1e-12f;
    ring[at % kRing] = {input + feedback * (a + b + c + d), input + feedback * (a - b + c - d),
                        input + feedback * (a + b - c - d), input + feedback * (a - b - c + d)};
    mix[2 * at] += amount * (a - c);
    mix[2 * at + 1] += amount * (b - d);
  }
}

void FadeEnd(std::span<float> mix) {
  // Counted in samples, two to a frame. A short mix fades over its last eighth only, and an empty
  // one skips the loop and its division.
  const size_t count = std::min(2 * kClosingFadeFrames, mix.size() / 8);
  for (size_t i = 0; i < count; ++i)
    mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

void FoldIntoLoop(std::vector<float>& mix, size_t loopSize) {
  // What rings on past the loop's end sounds over its beginning, as it would on a repeat: with a
  // loop of 100, sample 230 is added to 30.
  for (size_t i = loopSize; i < mix.size(); ++i) mix[i % loopSize] += mix[i];
  mix.resize(loopSize);
}

Samples Normalised(std::span<const float> mix, float level) {
  // The floor keeps a silent mix from dividing by zero.
  float peak = 1e-6f;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  const float scale = level * kFullScale / peak;
  Samples samples(mix.size());
  std::ranges::transform(mix, samples.begin(),
                         [scale](float sample) { return static_cast<int16_t>(sample * scale); });
  return samples;
}

}  // namespace

Samples Synthesise(const Score& score) {
  // The length includes the ringing after the last note, and AddTrack cuts off whatever would
  // still run past it.
  std::vector<float> mix(2 * Frames(score.RingingSeconds()));
  for (const Track& track : score.tracks) AddTrack(track, mix);
  if (score.reverb > 0) {
    AddReverb(score.reverb, mix);
    FadeEnd(mix);
  }
  if (score.loopLength > 0) FoldIntoLoop(mix, 2 * Frames(score.loopLength));
  return Normalised(mix, score.level);
}

}  // namespace sb
