// The translations as the game ships them. Every language file has exactly the English terms, with the same
// parameters and colour tags; the game's fonts draw every character of every language; and in every language
// the real scenes, built and played, show no term without text and no text too long for its box.
#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "desktop/app.h"
#include "desktop/text/text_layout.h"
#include "game/core/control_panel.h"
#include "game/run/lookup.h"
#include "playtest/autoplay.h"
#include "playtest/text_check.h"
#include "support/game_test.h"

namespace sb {
namespace {

using testing::IsEmpty;

std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> languages;
  for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "text"))
    if (entry.path().extension() == ".json") languages.push_back(entry.path().stem());
  std::ranges::sort(languages);
  return languages;
}

Text::Terms TermsOf(std::string_view language) {
  std::ifstream file(AssetFolder() / "text" / (std::string(language) + ".json"));
  return nlohmann::json::parse(file).get<Text::Terms>();
}

// What a translation must carry over untouched: its parameters and its colour tags, in any order.
std::multiset<std::string> Markers(const std::string& text) {
  static const std::regex marker(R"(\{[^{}]*\}|<color=#[0-9A-Fa-f]+>|</color>)");
  std::multiset<std::string> markers;
  for (auto found = std::sregex_iterator(text.begin(), text.end(), marker); found != std::sregex_iterator();
       ++found)
    markers.insert(found->str());
  return markers;
}

Fonts& GameFonts() {
  static Fonts fonts;
  return fonts;
}

std::string Quoted(std::string_view language, std::string_view term) {
  return fmt::format("{}: \"{}\"", language, term);
}

TEST(Translations, EveryLanguageOfTheChooserAndNoOtherShips) {
  const std::vector<std::string> shipped = ShippedLanguages();
  for (const std::string& language : shipped)
    EXPECT_NE(std::ranges::find(kLanguages, language), kLanguages.end())
        << language << " is not in the chooser";
  for (const std::string_view language : kLanguages) {
    const bool ships = std::ranges::find(shipped, language) != shipped.end();
    EXPECT_TRUE(ships) << language << " has no texts";
  }
}

TEST(Translations, EveryLanguageHasEveryTermWithItsParametersAndNoOther) {
  const Text::Terms english = TermsOf("English");
  for (const std::string& language : ShippedLanguages()) {
    const Text::Terms terms = TermsOf(language);
    for (const auto& [term, text] : english) {
      const auto found = terms.find(term);
      if (found == terms.end()) {
        ADD_FAILURE() << Quoted(language, term) << " has no text";
        continue;
      }
      EXPECT_EQ(Markers(found->second), Markers(text)) << Quoted(language, term);
      EXPECT_EQ(found->second.empty(), text.empty()) << Quoted(language, term);
    }
    for (const auto& [term, text] : terms)
      EXPECT_TRUE(english.contains(term)) << Quoted(language, term) << " is not a term of the game";
  }
}

TEST(Translations, TheGameFontsDrawEveryCharacterOfEveryLanguage) {
  for (const std::string& language : ShippedLanguages()) {
    for (const auto& [term, text] : TermsOf(language)) {
      const TextRequest request{.text = text, .style = CjkStyleOf(language), .box = {1e6f, 1e6f}};
      for (const PlacedGlyph& letter : LayOutText(request, GameFonts()).glyphs)
        EXPECT_NE(letter.glyph.index, 0)
            << Quoted(language, term) << fmt::format(" U+{:04X}", uint32_t{letter.character});
    }
  }
}

// The real game, started on a system in that language, looked at as the renderer would.
class TranslationsInPlay : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  TranslationsInPlay() { device.language = GetParam(); }

  void Look() { check_.Look(); }
  const std::set<std::string>& problems() const { return check_.problems(); }

 private:
  TextCheck check_;
};

// Opens whatever the home scene offers, and whatever that offers in turn, each from a fresh home scene.
TEST_P(TranslationsInPlay, EveryHomePanelHasItsTermsAndFitsItsBoxes) {
  Launch(Regular());
  const auto home = [&](const std::vector<std::string>& taps) {
    Scene("HomeScene");
    Wait(1);
    for (const std::string& control : taps) {
      if (!CanTap(control)) return false;
      Tap(control);
      Wait(1);
    }
    Look();
    return true;
  };
  home({});
  const std::vector<std::string> first = Controls();
  for (const std::string& control : first) {
    if (control.find("Quit") != std::string::npos || !home({control})) continue;
    for (const std::string& next : Controls())
      if (next.find("Quit") == std::string::npos && std::ranges::find(first, next) == first.end())
        home({control, next});
  }
  EXPECT_THAT(problems(), IsEmpty());
  EXPECT_THAT(services().text->missing(), IsEmpty());
}

TEST_P(TranslationsInPlay, EveryStageHasItsTermsAndItsFirstFightFitsItsBoxes) {
  Launch(Regular());
  ASSERT_EQ(services().text->language(), GetParam());
  for (const char* scene : {"Start", "Logo", "Intro", "Opening", "HomeScene"}) {
    Scene(scene);
    Look();
  }
  for (int stage = kEndlessStage; stage >= 1; --stage) {
    Scene("Stage" + std::to_string(stage));
    Look();
  }
  int frames = 0;
  const Subscription watch = onFrame.Subscribe([&] {
    if (++frames % 20 == 0) Look();
  });
  Autoplay(*this).Play(90);

  EXPECT_THAT(problems(), IsEmpty());
  EXPECT_THAT(services().text->missing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TranslationsInPlay, testing::ValuesIn(ShippedLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::erase_if(name,
                                         [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

}  // namespace
}  // namespace sb
