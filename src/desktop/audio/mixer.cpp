/*
 * Joins the game's audio interface to SDL. The device is opened first, and a Mixer is built only
 * if that worked. Play takes a clip from the library and gives it to the desk, while SDL calls
 * Fill on its own audio thread to draw the mixed samples. The two sides meet in the desk, which
 * does its own locking.
 */
#include "desktop/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/audio/clip_library.h"
#include "desktop/quiet.h"

namespace sb {
namespace {

constexpr int kDeviceFrames = 512;

bool OpenDevice() {
  const Quiet quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // The final 0 allows no change of format, so SDL converts for the device and Fill can count on
  // stereo floats at kSampleRate.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kDeviceFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Takes over the open device. The desk stands in for SDL_mixer's channels, whose 128 volume steps cannot
// follow a decibel slider down to -40 and whose groups cannot be limited separately.
class Mixer final : public Audio {
 public:
  // The hook is set in the body, when both members exist, since Fill may run at once.
  explicit Mixer(const std::filesystem::path& folder) : library_(folder) { Mix_HookMusic(Fill, &desk_); }

  ~Mixer() override {
    // Unhooked first, so that no callback can reach the desk while it is being destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Poll(float /*realSeconds*/) override {
    // The worker's errors are collected here, so logging happens on the polling thread.
    for (const std::string& error : library_.TakeErrors()) LogError(error);
  }

  Voice Play(std::string_view clip, Group group, float volume, bool loop) override {
    return desk_.Play(library_.Get(clip), group, volume, loop);
  }
  void Stop(Voice voice) override { desk_.Stop(voice); }
  void SetVolume(Voice voice, float volume) override { desk_.SetVolume(voice, volume); }
  bool IsPlaying(Voice voice) const override { return desk_.IsPlaying(voice); }
  void SetDecibels(Group group, float decibels) override { desk_.SetDecibels(group, decibels); }
  void SetListenerVolume(float volume) override { desk_.SetListenerVolume(volume); }
  // Without the hook the desk is not asked to mix, so voices hold their positions and resume
  // there.
  void SetPaused(bool paused) override { Mix_HookMusic(paused ? nullptr : Fill, &desk_); }

 private:
  static void Fill(void* desk, Uint8* stream, int bytes) {
    static_cast<MixingDesk*>(desk)->Mix(
        {reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
  }

  ClipLibrary library_;
  MixingDesk desk_;
};

}  // namespace

std::unique_ptr<Audio> MakeMixer(const std::filesystem::path& soundsFolder) {
  if (!OpenDevice()) return MakeSilentAudio(soundsFolder);
  return std::make_unique<Mixer>(soundsFolder);
}

}  // namespace sb
