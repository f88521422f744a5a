// The settings file when the disk fills up and frees again.
#include "desktop/services/settings_file.h"

#include <gmock/gmock.h>

#include "support/fakes.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(SettingsFile, AFullDiskIsLoggedOnceAndNothingSetIsLostWhenItFreesAgain) {
  FakeFiles disk;
  FakeLog log;
  SettingsFile settings(disk, log);
  disk.full = true;
  settings.Set("BGM_Mute", 1);
  for (int flush = 0; flush < 3; ++flush) settings.Flush();
  settings.Set("Language", std::string("Korean"));
  settings.Flush();
  EXPECT_THAT(log.errors, ElementsAre("Cannot write the settings : no space left"));

  disk.full = false;
  settings.Flush();
  FakeLog quiet;
  const SettingsFile reread(disk, quiet);
  EXPECT_EQ(reread.Get("BGM_Mute", 0), 1);
  EXPECT_EQ(reread.Get("Language", std::string()), "Korean");

  // Once written, a new failure is news again.
  disk.full = true;
  settings.Set("BGM_Mute", 0);
  settings.Flush();
  settings.Flush();
  EXPECT_THAT(log.errors, SizeIs(2));
}

TEST(SettingsFile, AValueTheGameCannotUseIsNamedAndLeftOut) {
  FakeFiles disk;
  disk.files["settings.json"] = R"({"BGsound_volume": "loud", "EffectSound_Volume": 1e30, "BGM_Mute": true,
      "Effect_Mute": 1, "[AdsDisable]": 2, "Language": 7, "bought.product": 9223372036854775807,
      "other.product": 1})";
  FakeLog log;
  SettingsFile settings(disk, log);
  EXPECT_THAT(
      log.errors,
      testing::UnorderedElementsAre(
          R"(settings.json: "BGsound_volume" must be a number of decibels, so it is left out)",
          R"(settings.json: "EffectSound_Volume" was 1e+30, now 0)",
          R"(settings.json: "BGM_Mute" must be 0 or 1, so it is left out)",
          R"(settings.json: "[AdsDisable]" must be 0 or 1, so it is left out)",
          R"(settings.json: "Language" must be a text, so it is left out)",
          R"(settings.json: "bought.product" must be a whole number, a number or a text, so it is left out)"));
  EXPECT_EQ(settings.Find("BGsound_volume"), std::nullopt);
  EXPECT_EQ(settings.Get("EffectSound_Volume", -1.f), 0);
  EXPECT_EQ(settings.Get("Effect_Mute", 0), 1);
  EXPECT_EQ(settings.Get("other.product", 0), 1);

  // What it writes, it reads back without a word.
  settings.Flush();
  FakeLog quiet;
  const SettingsFile reread(disk, quiet);
  EXPECT_THAT(quiet.errors, testing::IsEmpty());
  EXPECT_EQ(reread.Get("Effect_Mute", 0), 1);
}

}  // namespace
}  // namespace sb
