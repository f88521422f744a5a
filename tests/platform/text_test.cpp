/*
 * Checks the translation of terms, the labels that show them, and the formatting of numbers, time
 * spans and dates. Text looks up the terms of a language through a function it is given, fills in
 * parameters by calling them, and keeps the chosen language in the settings. The label tests
 * change one of these sources at a time and read the label again.
 */
#include "support/game_test.h"

namespace sb {
namespace {

TEST(Translation, FallsBackFillsInAndKeepsTheChosenLanguage) {
  const Text::Terms english{{"hp", "Now: {hp}"}, {"only", "English only"}}, spanish{{"hp", "Ahora: {hp}"}};
  const auto library = [&](std::string_view language) {
    // Null stands for a language without terms. French gets it here, so the English terms are
    // used.
    return language == "English" ? &english : language == "Spanish" ? &spanish : nullptr;
  };
  FakeSettings settings;
  Text text(library, settings, "French");
  text.SetParameter("hp", [] { return "24"; });
  EXPECT_EQ(text.Translate("hp"), "Now: 24");

  text.SetLanguage("Spanish");
  EXPECT_EQ(text.Translate("hp"), "Ahora: 24");
  // A term missing in Spanish is taken from English, and one missing in both comes back as its own
  // key.
  EXPECT_EQ(text.Translate("only"), "English only");
  EXPECT_EQ(text.Translate("unknown"), "unknown");
  // The language saved in the settings wins over the one passed in.
  EXPECT_EQ(Text(library, settings, "English").language(), "Spanish");
}

// A label keeps its translation between looks, and must still show a new language or parameter at once.
class TermLabel : public WorldTest {
 protected:
  TermLabel() {
    // The lookup returns pointers to the fixture's own maps, so a test can change a term in place.
    fakes.text = std::make_unique<Text>(
        [this](std::string_view language) {
          return language == "English" ? &english : language == "Spanish" ? &spanish : nullptr;
        },
        settings, "English");
    fakes.text->SetParameter("hp", [this] { return std::to_string(hp); });
  }

  Text::Terms english{{"hp", "Now: {hp}"}, {"plain", "Plain"}},
      spanish{{"hp", "Ahora: {hp}"}, {"plain", "Llano"}};
  int hp = 24;
  Label& label = Object::Create("Label").Add<Label>();
};

TEST_F(TermLabel, FollowsItsParameterAndTheLanguageAtOnce) {
  label.SetTerm("hp");
  EXPECT_EQ(label.text(), "Now: 24");
  const uint64_t first = label.revision();
  EXPECT_EQ(label.text(), "Now: 24");
  EXPECT_EQ(label.revision(), first) << "nothing changed, so whoever draws it may keep what it made";
  // The label is not told of the change; it has to notice by itself on the next read.
  hp = 25;
  EXPECT_EQ(label.text(), "Now: 25");
  EXPECT_NE(label.revision(), first);
  fakes.text->SetLanguage("Spanish");
  EXPECT_EQ(label.text(), "Ahora: 25");
}

TEST_F(TermLabel, WithoutParametersFollowsTheLanguageAndANewTextService) {
  label.SetTerm("plain");
  EXPECT_EQ(label.text(), "Plain");
  fakes.text->SetLanguage("Spanish");
  EXPECT_EQ(label.text(), "Llano");
  // Changing the map and replacing the service leaves the label's term as it was, so a kept
  // translation must be dropped because the service is new. The new lookup returns English
  // whatever language the settings hold.
  english["plain"] = "Plain again";
  fakes.text = std::make_unique<Text>([this](std::string_view) { return &english; }, settings, "English");
  EXPECT_EQ(label.text(), "Plain again");
  // Plain text replaces the term, so a later change of language must not bring the translation
  // back.
  label.SetText("Set");
  EXPECT_EQ(label.text(), "Set");
  fakes.text->SetLanguage("Spanish");
  EXPECT_EQ(label.text(), "Set");
}

TEST(Formats, NumbersSpansAndDates) {
  EXPECT_EQ(N0(1234567.5), "1,234,568");
  EXPECT_EQ(N0(-999.4), "-999");
  // A value that rounds to zero must lose its minus sign.
  EXPECT_EQ(N1(-0.01), "0.0");
  EXPECT_EQ(Trimmed(1500.9f), "1,500.9");
  // 90061.5 seconds are one day, one hour, one minute and 1.5 seconds; the fraction is written
  // with seven digits.
  EXPECT_EQ(FormatSpan(FromSeconds(-90061.5)), "-1.01:01:01.5000000");
  EXPECT_EQ(FormatSpan(FromSeconds(600)), "00:10:00");
  EXPECT_EQ(ParseDate(FormatDate(kZeroDate + TimeSpan(1))), kZeroDate + TimeSpan(1));
  // Refused are an empty text, a day that does not exist, the hour 24 and a blank in place of the
  // "T".
  for (const char* bad : {"", "2026-02-30T00:00:00", "2026-01-01T24:00:00", "2026-01-01 00:00:00"}) {
    EXPECT_FALSE(ParseDate(bad)) << bad;
  }
}

}  // namespace
}  // namespace sb
