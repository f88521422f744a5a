/*
 * Launches once on a regular record, then enters nine scenes in turn and checks that each has
 * started its expected tune within a fifth of a second.
 */
#include "support/game_test.h"

namespace sb {
namespace {

using Music = GameTest;

TEST_F(Music, EveryScenePlaysItsOwnTune) {
  const std::pair<const char*, const char*> kScenes[] = {
      {"Logo", "music_logo"},      {"Intro", "music_story"},       {"Opening", "music_opening"},
      {"HomeScene", "music_home"}, {"Stage1", "music_stage1"},     {"Stage3", "music_stage3"},
      {"Stage6", "music_stage6"},  {"After2Stage", "music_story"}, {"After5Stage", "music_ending"},
  };
  Launch(Regular());
  for (const auto& [scene, tune] : kScenes) {
    // Intro and After2Stage share music_story, so plays from an earlier scene must not count.
    audio.played.clear();
    Scene(scene);
    Wait(0.2f);
    EXPECT_THAT(audio.played, testing::Contains(tune)) << scene;
  }
}

}  // namespace
}  // namespace sb
