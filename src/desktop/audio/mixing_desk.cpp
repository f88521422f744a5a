/*
 * Plays voices by summing them per group and passing each sum through that group's limiter. Play
 * either renews a young copy of the same sound or adds a voice, and Mix works through the output
 * in blocks. Positions and sizes count single samples, two to a frame. The public methods share
 * one mutex. Finished voices stay listed until the next Play removes them, which keeps the freeing
 * of clips off the thread that mixes.
 */
#include "desktop/audio/mixing_desk.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sb {
namespace {

constexpr int kVoicesPerClip = 3;
constexpr int kMostVoices = 32;
// A clip played again within 60 ms goes on as it was; for each copy younger than 250 ms, a new one is softer.
constexpr size_t kTwinSamples = 2 * kSampleRate * 60 / 1000;
constexpr size_t kCrowdSamples = 2 * kSampleRate * 250 / 1000;
// Applied once for each young copy: two of them leave the newcomer 0.75 * 0.75, about 0.56 of its
// volume.
constexpr float kCrowdedShare = 0.75f;
// Has to be even, or a block would split a left and right pair.
constexpr size_t kBlockSize = 256;
// Per frame: a gain takes 8 ms over its whole range, and a limiter lets go in about 0.15 s.
constexpr float kGlide = 1 / (0.008f * kSampleRate);
constexpr float kLimiterRelease = 1 - 1 / (0.15f * kSampleRate);
// The limiter turns down to this share of the ceiling; what gets past it while it does is bent under the
// ceiling.
constexpr float kKnee = 0.85f;
constexpr float kLimiterAttack = 0.1f;

// Moves at most one step towards the target, and lands on it exactly, which the test for a gain of
// 0 in finished() needs.
float Glide(float gain, float target) { return std::clamp(target, gain - kGlide, gain + kGlide); }

// Leaves samples up to the knee alone and squeezes the rest into the space below the ceiling. With
// a ceiling of 1 the knee is 0.85, and a sample of 1 comes out as 0.85 + 0.15 * 0.15 / 0.3 =
// 0.925.
float Bent(float sample, float ceiling) {
  const float knee = kKnee * ceiling, over = std::abs(sample) - knee;
  if (over <= 0) return sample;
  return std::copysign(knee + (ceiling - knee) * over / (over + ceiling - knee), sample);
}

}  // namespace

bool MixingDesk::Voice::finished() const {
  // A stopped voice lives on until it has faded out. If its clip was not ready its gain is still
  // 0, so it is finished at once. A looping voice gets here only by being stopped or by having an
  // empty clip.
  return (stopped && gain == 0) || (clip->ready && position >= clip->samples.size());
}

void MixingDesk::Voice::AddTo(std::span<float> out) {
  if (!clip->ready || finished()) return;
  // The first moment starts at full gain, since gliding up from 0 would blunt the attack of a
  // sound.
  if (!std::exchange(started, true)) gain = volume * share;
  const Samples& samples = clip->samples;
  for (size_t i = 0; i < out.size() && position < samples.size(); i += 2) {
    gain = Glide(gain, stopped ? 0 : volume * share);
    out[i] += samples[position++] * (gain / kFullScale);
    out[i + 1] += samples[position++] * (gain / kFullScale);
    if (loop && position == samples.size()) position = 0;
  }
}

void MixingDesk::Bus::AddLimited(std::span<const float> in, float listenerVolume, std::span<float> out) {
  const float knee = kKnee * ceiling;
  for (size_t i = 0; i < in.size(); i += 2) {
    const float loudest = std::max(std::abs(in[i]), std::abs(in[i + 1]));
    // The peak climbs a tenth of the way to a louder frame and sinks slowly after it. It does not
    // fall below the knee, so quiet sound is multiplied by 1. With a ceiling of 0.55 the knee is
    // 0.4675, and a steady 0.935 is halved to just that.
    peak = std::max(knee, loudest > peak ? std::lerp(peak, loudest, kLimiterAttack) : peak * kLimiterRelease);
    // Volume is applied after the limiter, so turning a slider down does not change how hard the
    // limiter works.
    gain = Glide(gain, level * listenerVolume);
    out[i] += gain * Bent(in[i] * knee / peak, ceiling);
    out[i + 1] += gain * Bent(in[i + 1] * knee / peak, ceiling);
  }
}

Audio::Voice MixingDesk::Play(std::shared_ptr<const Clip> clip, Audio::Group group, float volume, bool loop) {
  const std::lock_guard lock(mutex_);
  std::erase_if(voices_, [](const Voice& old) { return old.finished(); });
  Voice voice{++lastId_, std::move(clip), group, std::clamp(volume, 0.f, 1.f), loop};
  if (!TakeOverTwin(voice)) {
    MakeRoomFor(voice);
    voices_.push_back(std::move(voice));
  }
  return lastId_;
}

// Copies that start together would only be one sound, louder; restarted every frame, they would buzz.
bool MixingDesk::TakeOverTwin(const Voice& newcomer) {
  const auto twin = std::ranges::find_if(voices_, [&](const Voice& voice) {
    // A clip that is not ready keeps its voice at position 0, so repeated requests for it merge
    // into one voice however long it takes.
    return voice.clip == newcomer.clip && voice.group == newcomer.group && !voice.loop &&
           voice.position < kTwinSamples;
  });
  if (newcomer.loop || twin == voices_.end()) return false;
  // The older id stops matching anything: IsPlaying gives false for it, and Stop does nothing.
  twin->id = newcomer.id;
  // A voice that was fading out takes the newcomer's volume; one still sounding keeps the louder
  // of the two.
  twin->volume = twin->stopped ? newcomer.volume : std::max(twin->volume, newcomer.volume);
  twin->stopped = false;
  return true;
}

void MixingDesk::MakeRoomFor(Voice& newcomer) {
  int all = 1, alike = 1;
  // Goes from newest to oldest, so the oldest give way. Both counts start at 1 for the newcomer:
  // with three copies playing, alike reaches 2, 3 and then 4, and the third is stopped. A copy
  // stopped that way is not counted in all.
  for (auto voice = voices_.rbegin(); voice != voices_.rend(); ++voice) {
    if (voice->stopped || voice->loop || voice->group != Audio::Group::Effect) continue;
    const bool sameClip = voice->clip == newcomer.clip;
    if (sameClip && voice->position < kCrowdSamples) newcomer.share *= kCrowdedShare;
    voice->stopped = (sameClip && ++alike > kVoicesPerClip) || ++all > kMostVoices;
  }
}

void MixingDesk::Stop(Audio::Voice id) {
  const std::lock_guard lock(mutex_);
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  if (voice != voices_.end()) voice->stopped = true;
}

void MixingDesk::SetVolume(Audio::Voice id, float volume) {
  const std::lock_guard lock(mutex_);
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  if (voice != voices_.end()) voice->volume = std::clamp(volume, 0.f, 1.f);
}

bool MixingDesk::IsPlaying(Audio::Voice id) const {
  const std::lock_guard lock(mutex_);
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  // A stopped voice counts as not playing even while its fade can still be heard.
  return voice != voices_.end() && !voice->stopped && !voice->finished();
}

void MixingDesk::SetDecibels(Audio::Group group, float decibels) {
  const std::lock_guard lock(mutex_);
  // 0 dB gives 1, -20 dB gives 0.1, and anything above 0 is held at 1. At kSilence or below, the
  // level is exactly 0.
  buses_[static_cast<size_t>(group)].level =
      decibels > Audio::kSilence ? std::pow(10.f, std::min(decibels, 0.f) / 20) : 0;
}

void MixingDesk::SetListenerVolume(float volume) {
  const std::lock_guard lock(mutex_);
  listenerVolume_ = std::clamp(volume, 0.f, 1.f);
}

void MixingDesk::Mix(std::span<float> out) {
  const std::lock_guard lock(mutex_);
  std::ranges::fill(out, 0.f);
  for (size_t at = 0; at < out.size(); at += kBlockSize)
    MixBlock(out.subspan(at, std::min(kBlockSize, out.size() - at)));
}

void MixingDesk::MixBlock(std::span<float> out) {
  for (const Audio::Group group : {Audio::Group::BGM, Audio::Group::Effect}) {
    std::array<float, kBlockSize> block{};
    const std::span<float> sum(block.data(), out.size());
    Bus& bus = buses_[static_cast<size_t>(group)];
    bool heard = false;
    for (Voice& voice : voices_) {
      if (voice.group != group) continue;
      // Asked before AddTo, so it tells whether the voice sounded in an earlier block, not whether
      // it begins in this one.
      heard = heard || (voice.started && !voice.finished());
      voice.AddTo(sum);
    }
    // With nothing sounding there is nothing to click, and a muted clip must not leak its first moment.
    if (!heard) bus.gain = bus.level * listenerVolume_;
    // Runs for a silent group as well, so that its limiter goes on recovering.
    bus.AddLimited(sum, listenerVolume_, out);
  }
}

}  // namespace sb
