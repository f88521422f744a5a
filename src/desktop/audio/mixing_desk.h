// Sums the playing voices into the stream for the sound device. The effects have a limiter of their own, so
// that however many play they neither clip nor push the music down. One thread may call `Mix` while another
// does the rest.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <span>

#include "desktop/audio/synth.h"
#include "platform/services/services.h"

namespace sb {

struct Clip {
  Samples samples;  // written once, before `ready` is set
  std::atomic<bool> ready = false;
};

class MixingDesk {
 public:
  // The voice waits until the clip is ready. It may take the place of an older one that does not loop.
  Audio::Voice Play(std::shared_ptr<const Clip> clip, Audio::Group group, float volume, bool loop);
  void Stop(Audio::Voice id);
  void SetVolume(Audio::Voice id, float volume);
  bool IsPlaying(Audio::Voice id) const;
  void SetDecibels(Audio::Group group, float decibels);
  void SetListenerVolume(float volume);

  // Overwrites `out`, left and right in turn. Neither allocates nor frees.
  void Mix(std::span<float> out);

 private:
  struct Voice {
    Audio::Voice id;
    std::shared_ptr<const Clip> clip;
    Audio::Group group;
    float volume;
    bool loop;
    float share = 1;  // less in a crowd of the same clip
    float gain = 0;   // glides after the volume, since a jump would click
    size_t position = 0;
    bool started = false;
    bool stopped = false;

    bool finished() const;
    void AddTo(std::span<float> out);
  };

  struct Bus {
    float ceiling;
    float level = 1;
    float gain = 1;
    float peak = 0;

    void AddLimited(std::span<const float> in, float listenerVolume, std::span<float> out);
  };

  bool TakeOverTwin(const Voice& newcomer);
  void MakeRoomFor(Voice& newcomer);
  void MixBlock(std::span<float> out);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;  // oldest first
  // By group. The ceilings add up to less than full scale.
  std::array<Bus, 2> buses_ = {Bus{0.42f}, Bus{0.55f}};
  float listenerVolume_ = 1;
  Audio::Voice lastId_ = 0;
};

}  // namespace sb
