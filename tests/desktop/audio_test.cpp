/*
 * Checks sound on its way from score text to mixed samples. The shipped clips are read and
 * synthesised directly; small scores written to a temporary folder test the parser, the silent
 * audio and the mixer; and the mixing desk is recorded into memory, where loudness is measured in
 * decibels. No test needs a sound device. Recording also moves a desk's time forward, so the order
 * of `Play` and `Record` is part of what a test says.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "desktop/audio/clip_library.h"
#include "desktop/audio/mixer.h"
#include "scenes/sounds.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using Group = Audio::Group;
using testing::ElementsAre;
using testing::HasSubstr;

// Finds the assets beside the test's own binary, whatever the working directory is. /proc ties
// this to Linux.
fs::path SoundsFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "assets/sounds"; }

// Mean power against full scale: a steady 0.1 gives 10 * log10(0.01) = -20. Pure silence gives
// exactly minus infinity, which tests below compare with; an empty range would give no number at
// all.
template <class Range>
double Decibels(const Range& samples, double fullScale = 1) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / static_cast<double>(samples.size()) / (fullScale * fullScale));
}

TEST(Sounds, EveryClipIsAudibleWithHeadroomAndEndsWithoutAClick) {
  int tunes = 0;
  for (const fs::path& file : fs::directory_iterator(SoundsFolder())) {
    if (file.extension() != ".sound" && file.extension() != ".tune") continue;
    SCOPED_TRACE(file.filename());
    const Score score = ReadScore(file);
    const Samples samples = Synthesise(score);
    EXPECT_GT(Decibels(samples, kFullScale), -36);
    EXPECT_LT(std::ranges::max(samples), kFullScale / 2);
    // A loop must run on smoothly into its beginning, while a clip that plays once must end near
    // zero. A step of more than 4% of full scale counts as a click.
    const int next = score.loopLength > 0 ? samples[1] : 0;
    EXPECT_NEAR(samples.back(), next, 0.04 * kFullScale);
    if (file.extension() != ".tune" || score.loopLength == 0) continue;
    EXPECT_GE(score.Seconds(), 30);
    ++tunes;
  }
  // Without this, a folder with no looping tunes would pass unnoticed.
  EXPECT_GT(tunes, 0);
}

class SoundFiles : public testing::Test {
 protected:
  // Keeps the errors so that tests can count them, and drops the information.
  struct ErrorLog : Log {
    void Info(std::string_view /*line*/) override {}
    void Error(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
  };

  SoundFiles() {
    fs::create_directories(folder_);
    // The tunes below play "pipe", so the folder must define it before any of them is read.
    Write("band.instruments", "instrument pipe\nsine 1");
    services_.log = std::make_unique<ErrorLog>();
  }
  ~SoundFiles() override { fs::remove_all(folder_); }

  fs::path Write(const char* name, const char* text) {
    std::ofstream(folder_ / name) << text;
    return folder_ / name;
  }
  // The cast holds because the constructor puts an `ErrorLog` there and nothing here replaces it.
  const std::vector<std::string>& errors() const { return static_cast<ErrorLog&>(*services_.log).lines; }

  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path folder_ = fs::temp_directory_path() / fmt::format("spellbloom-sounds-{}", getpid());
  Services services_;
};

TEST_F(SoundFiles, MistakesNameTheFileAndLine) {
  const std::array<const char*, 3> cases[] = {
      {"a.sound", "# comment\nwhistle 440 for=1", "a.sound:2: unknown wave 'whistle'"},
      {"a.sound", "sine 440 for=soon", "a.sound:1: 'soon' is not a number"},
      {"a.sound", "sine 440", "a.sound:1: a layer of an effect needs for="},
      {"a.sound", "level", "a.sound:1: a value is missing"},
      {"a.sound", "", "a.sound: there are no layers"},
      {"a.tune", "chords C H", "a.tune:1: 'H' is not a chord"},
      {"a.tune", "chords C\npart kazoo", "a.tune:2: unknown instrument 'kazoo'"},
      {"a.tune", "chords C\npart pipe\n| C4 Q4 |", "a.tune:3: 'Q4' is not a note"},
      {"a.tune", "chords C F G\npart pipe\n| 1 | 5 |", "a.tune:2: 2 written bars do not fill"},
      {"a.tune", "chords C\npart pipe to=2\n| 1 |", "a.tune:2: the part lies outside"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { ReadScore(Write(mistake[0], mistake[1])); },
                testing::ThrowsMessage<ScoreError>(HasSubstr(mistake[2])));
  }
}

// At tempo 60 a beat is a second. The 1 is held by its tie for two beats, the dot rests, and the 3
// falls on beat 3. The single bar repeats over both chords: the third above A at 440 is 554 in A
// major and 523 in A minor.
TEST_F(SoundFiles, APartFollowsTheChordsAndHoldsItsTies) {
  const Score score = ReadScore(Write("a.tune", "tempo 60\nchords A Am\npart pipe octave=1\n| 1 - . 3 |"));
  std::vector<std::array<long, 3>> notes;
  for (const Note& note : score.tracks.at(0).notes) {
    // Rounding to whole seconds and hertz lets the lists be compared exactly.
    notes.push_back({std::lround(note.start), std::lround(note.held), std::lround(note.frequency)});
  }
  EXPECT_EQ(notes, (decltype(notes){{0, 2, 440}, {3, 1, 554}, {4, 2, 440}, {7, 1, 523}}));
}

TEST_F(SoundFiles, SilentVoicesLastTheirClipAndAnUnknownClipIsLoggedOnce) {
  Write("beep.sound", "sine 440 for=1");
  const auto audio = MakeSilentAudio(folder_);
  const Audio::Voice once = audio->Play("beep", Group::Effect, 1, false);
  const Audio::Voice loop = audio->Play("beep", Group::Effect, 1, true);
  audio->Poll(0.9f);
  EXPECT_TRUE(audio->IsPlaying(once));
  // Comes to 1.1 seconds in all, past the clip's one second; the looping voice has to survive it.
  audio->Poll(0.2f);
  EXPECT_FALSE(audio->IsPlaying(once));
  EXPECT_TRUE(audio->IsPlaying(loop));
  for (int i = 0; i < 2; ++i) audio->Play("boop", Group::Effect, 1, false);
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("boop")));
}

TEST_F(SoundFiles, TheMixerPlaysClipsAskedForEarlyAndLogsABrokenOneOnce) {
  Write("beep.tune", "tempo 300\nbeats 1\nchords C\npart pipe\n| 1 |");
  Write("bad.sound", "sine");
  // Selects SDL's driver without a device, and has to be set before the mixer opens its audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto audio = MakeMixer(folder_);
  const Audio::Voice bad = audio->Play("bad", Group::Effect, 1, true);
  const Audio::Voice beep = audio->Play("beep", Group::BGM, 1, false);
  // A clip just asked for counts as playing even if it isn't loaded yet, so a caller needn't wait
  // for it.
  EXPECT_TRUE(audio->IsPlaying(beep));
  // Waits in real time for the 0.2-second tune and for the broken clip to be given up, for about
  // 10 seconds at least before it lets the checks fail.
  for (int i = 0; i < 2000 && (audio->IsPlaying(beep) || audio->IsPlaying(bad)); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(audio->IsPlaying(beep));
  // Asked for again, the broken clip isn't playing even as a loop, and adds no second line to the
  // log.
  EXPECT_FALSE(audio->IsPlaying(audio->Play("bad", Group::Effect, 1, true)));
  audio->Poll(0);
  EXPECT_THAT(errors(), ElementsAre(HasSubstr("bad.sound:1")));
}

std::shared_ptr<Clip> Load(std::string_view name) {
  auto clip = std::make_shared<Clip>();
  clip->samples = Synthesise(ReadScore(FindScore(SoundsFolder(), name)));
  // Marks the clip as loaded, since no background loader does it here.
  clip->ready = true;
  return clip;
}

// Two floats for each moment, left and right. The desk moves on by the same time, so a call whose
// result is dropped simply skips ahead.
std::vector<float> Record(MixingDesk& desk, float seconds) {
  std::vector<float> out(2 * static_cast<size_t>(seconds * kSampleRate));
  desk.Mix(out);
  return out;
}

TEST(MixingDesk, LevelsMultiplyAndMutesAreTotal) {
  // Each hearing gets a fresh desk, with the music group silent to show that it doesn't touch the
  // effects.
  const auto hear = [clip = Load("coin")](float decibels, float listener, float volume) {
    MixingDesk desk;
    desk.SetDecibels(Group::BGM, Audio::kSilence);
    desk.SetDecibels(Group::Effect, decibels);
    desk.SetListenerVolume(listener);
    desk.SetVolume(desk.Play(clip, Group::Effect, 1, false), volume);
    return Decibels(Record(desk, 0.3f));
  };
  EXPECT_NEAR(hear(-40, 1, 1), hear(0, 1, 1) - 40, 0.1);
  // Halving takes off about 6.02 decibels, so -6 and two halves make -18.04, within the tolerance.
  EXPECT_NEAR(hear(-6, 0.5f, 0.5f), hear(0, 1, 1) - 18, 0.1);
  EXPECT_EQ(hear(Audio::kSilence, 1, 1), -INFINITY);
  EXPECT_EQ(hear(0, 0, 1), -INFINITY);
}

TEST(MixingDesk, ALoopOutlastsAFloodOfEffectsWhichNeverClips) {
  MixingDesk desk;
  const Audio::Voice wheel = desk.Play(Load("roulette"), Group::Effect, 1, true);
  float peak = 0;
  // Forty explosions start 2 milliseconds apart, so nearly all of them overlap.
  for (int i = 0; i < 40; ++i) {
    desk.Play(Load("explosion"), Group::Effect, 1, false);
    for (const float sample : Record(desk, 0.002f)) peak = std::max(peak, std::abs(sample));
  }
  EXPECT_LT(peak, 0.56f);
  // Long enough for the explosions to die away, so the silence checked at the end depends on the
  // wheel alone.
  Record(desk, 2);
  EXPECT_TRUE(desk.IsPlaying(wheel));
  desk.Stop(wheel);
  // Leaves 20 milliseconds for the stopped voice to fade before silence is demanded.
  Record(desk, 0.02f);
  EXPECT_EQ(Decibels(Record(desk, 0.2f)), -INFINITY);
}

TEST(MixingDesk, AShowerOfCoinsIsAudibleButNoLouderThanOne) {
  const auto hear = [clip = Load("coin")](int coinsAFrame, int frames) {
    MixingDesk desk;
    for (int frame = 0; frame < frames; ++frame) {
      // Records before the coins are played, so the last handful starts right where the measured
      // stretch begins.
      Record(desk, 0.016f);
      for (int i = 0; i < coinsAFrame; ++i) desk.Play(clip, Group::Effect, 1, false);
    }
    return Decibels(Record(desk, 0.1f));
  };
  EXPECT_NEAR(hear(40, 1), hear(1, 1), 0.1);
  // After 41 frames of 40 coins the sound may be up to 12 decibels weaker than one coin, but not
  // louder.
  EXPECT_THAT(hear(40, 41) - hear(1, 1), testing::AllOf(testing::Gt(-12), testing::Le(0)));
}

double Peak(const std::vector<float>& samples) {
  return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
}

// The music of every scene, recorded from the desk under all the shared effects at once: heard, never
// clipped, and following its slider and its mute while the effects follow theirs.
TEST(MixingDesk, EveryScenesMusicUnderAllTheEffectsIsHeardNeverClipsAndObeysSlidersAndMutes) {
  constexpr const char* kTunes[] = {"music_logo",   "music_home",   "music_opening", "music_story",
                                    "music_ending", "music_stage1", "music_stage2",  "music_stage3",
                                    "music_stage4", "music_stage5", "music_stage6"};
  std::vector<std::shared_ptr<Clip>> effects;
  for (const std::string& clip : SharedSoundClips()) effects.push_back(Load(clip));
  // Builds a new desk each time, so no voice or level carries over from one measurement to the
  // next.
  const auto record = [&](std::string_view tune, float music, float effect, bool withEffects) {
    MixingDesk desk;
    desk.SetDecibels(Group::BGM, music);
    desk.SetDecibels(Group::Effect, effect);
    desk.Play(Load(tune), Group::BGM, 1, true);
    if (withEffects) {
      for (const auto& clip : effects) desk.Play(clip, Group::Effect, 1, false);
    }
    return Record(desk, 1.5f);
  };
  for (const char* tune : kTunes) {
    SCOPED_TRACE(tune);
    const std::vector<float> all = record(tune, 0, 0, true);
    EXPECT_LT(Peak(all), 1);
    EXPECT_GT(Decibels(all), -30);
    // The effects still play but their group is silent, so this measures the music inside the same
    // mix.
    const double music = Decibels(record(tune, 0, Audio::kSilence, true));
    EXPECT_GT(music, -36);
    // The slider has to act on the music in full: 20 decibels down must be heard as 20.
    EXPECT_NEAR(Decibels(record(tune, -20, Audio::kSilence, true)), music - 20, 0.1);
    EXPECT_EQ(Decibels(record(tune, Audio::kSilence, Audio::kSilence, true)), -INFINITY);
    EXPECT_GT(Decibels(record(tune, Audio::kSilence, 0, true)), -40) << "the effects alone";
  }
}

}  // namespace
}  // namespace sb
