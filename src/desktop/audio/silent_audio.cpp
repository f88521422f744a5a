/*
 * Keeps the timing of sounds without producing any. Play works out a clip's length from its score
 * and notes when the voice will end, and Poll moves the clock and drops the voices whose time has
 * come. The clock stands still between polls, so a voice counts as playing until a poll reaches
 * its end.
 */
#include <limits>
#include <unordered_map>

#include "desktop/audio/clip_library.h"
#include "desktop/audio/mixer.h"

namespace sb {
namespace {

class SilentAudio final : public Audio {
 public:
  explicit SilentAudio(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void Poll(float realSeconds) override {
    now_ += realSeconds;
    std::erase_if(ends_, [this](const auto& voice) { return voice.second <= now_; });
  }

  Voice Play(std::string_view clip, Group /*group*/, float /*volume*/, bool loop) override {
    const float seconds = SecondsOf(clip);
    // A length of 0 marks a broken clip. Real voices are numbered from 1, so the 0 returned here
    // matches none of them.
    if (seconds == 0) return 0;
    // No poll reaches infinity, so a looping voice lasts until Stop.
    ends_[++lastVoice_] = loop ? std::numeric_limits<double>::infinity() : now_ + seconds;
    return lastVoice_;
  }
  void Stop(Voice voice) override { ends_.erase(voice); }
  void SetVolume(Voice /*voice*/, float /*volume*/) override {}
  bool IsPlaying(Voice voice) const override { return ends_.contains(voice); }
  void SetDecibels(Group /*group*/, float /*decibels*/) override {}
  void SetListenerVolume(float /*volume*/) override {}

 private:
  float SecondsOf(std::string_view clip) {
    if (const auto known = seconds_.find(clip); known != seconds_.end()) return known->second;
    // The entry is made before the file is read and starts at 0. A failure leaves it so, and later
    // requests find it without reading or logging again.
    float& seconds = seconds_[std::string(clip)];
    try {
      seconds = ReadScore(FindScore(folder_, clip)).Seconds();
    } catch (const ScoreError& error) {
      LogError(error.what());
    }
    return seconds;
  }

  std::filesystem::path folder_;
  std::map<std::string, float, std::less<>> seconds_;  // 0 for a broken clip
  std::unordered_map<Voice, double> ends_;
  Voice lastVoice_ = 0;
  // A double, since a float grown large over a long session would swallow short frame times.
  double now_ = 0;
};

}  // namespace

std::unique_ptr<Audio> MakeSilentAudio(const std::filesystem::path& soundsFolder) {
  return std::make_unique<SilentAudio>(soundsFolder);
}

}  // namespace sb
