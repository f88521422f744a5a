#include "game/core/control_panel.h"

#include "support/game_test.h"

namespace sb {
namespace {

using SettingsPanel = GameTest;

// Muting silences the effects and keeps the store's level as it was; unmuting stores the slider's level and
// plays at it again.
TEST_F(SettingsPanel, MutingTheEffectsLeavesTheirLevelAloneAndUnmutingStoresTheSliders) {
  Launch(Regular());
  Scene("HomeScene");
  Tap("OpenControlPanel::Open_ControlPanel");
  // The opening stores the slider's level; gone, any later write would show.
  settings.values.erase("EffectSound_Volume");

  Tap("ControlPanel::Effect_Mute");
  EXPECT_EQ(audio.decibels[Audio::Group::Effect], Audio::kSilence);
  EXPECT_EQ(settings.flushed.at("Effect_Mute"), Settings::Value(1));
  EXPECT_FALSE(settings.values.contains("EffectSound_Volume"));

  Tap("ControlPanel::Effect_Mute");
  EXPECT_EQ(settings.flushed.at("Effect_Mute"), Settings::Value(0));
  const float level = The<ControlPanel>().EffectSound_Slider->value();
  EXPECT_EQ(settings.flushed.at("EffectSound_Volume"), Settings::Value(level));
  EXPECT_EQ(audio.decibels[Audio::Group::Effect], level);
}

}  // namespace
}  // namespace sb
