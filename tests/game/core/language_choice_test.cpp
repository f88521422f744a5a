// Which language the game speaks: the system's at first, else English; then the player's, from the moment
// she taps it in the chooser and at every launch after.
#include "game/core/control_panel.h"
#include "support/game_test.h"

namespace sb {
namespace {

class LanguageChoice : public GameTest {
 protected:
  void OpenTheChooser() {
    Scene("HomeScene");
    Tap("OpenControlPanel::Open_ControlPanel");
    Tap("LanguageSetting::open_SelectLanguage_Panel");
  }

  static bool LampOn(std::string_view language) {
    const size_t index = std::ranges::find(kLanguages, language) - kLanguages.begin();
    return The<ControlPanel>().Light.at(index)->activeSelf();
  }
};

TEST_F(LanguageChoice, TheFirstLaunchSpeaksTheSystemsLanguageOrElseEnglish) {
  device.language = "Japanese";
  Launch(Regular(), "HomeScene");
  EXPECT_TRUE(Shows("ショップ"));

  settings.values.clear();
  device.language = "German";
  Launch(Regular(), "HomeScene");
  EXPECT_TRUE(Shows("Shop"));
}

TEST_F(LanguageChoice, AChoiceShowsAtOnceAndOutlivesTheLaunch) {
  device.language = "Japanese";
  Launch(Regular());
  OpenTheChooser();
  Tap("LanguageSetting::SetLanguage(Korean)");
  Frame();
  EXPECT_TRUE(Shows("언어"));
  EXPECT_TRUE(LampOn("Korean"));
  EXPECT_FALSE(LampOn("Japanese"));
  Tap("LanguageSetting::close_SelectLanguage_Panel");
  EXPECT_TRUE(Shows("한국어"));

  settings.values = settings.flushed;
  Launch();
  Scene("HomeScene");
  EXPECT_TRUE(Shows("상점"));
}

}  // namespace
}  // namespace sb
