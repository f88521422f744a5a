/*
 * Lays out short texts in small boxes and checks where lines break, how far letters shrink, and
 * which colour and glyph each one gets. LayOut runs the real layout with real fonts, and LinesOf
 * turns the placed glyphs back into lines that can be compared as text. The expected breaks and
 * sizes rest on the widths of those fonts' letters, so another font can move them.
 */
#include "desktop/text/text_layout.h"

#include <gmock/gmock.h>

namespace sb {
namespace {

using ::testing::ElementsAre;

// The fonts are built on the first call and shared by all later ones.
TextLayout LayOut(const TextRequest& request) {
  static Fonts fonts;
  return LayOutText(request, fonts);
}

// Glyphs belong to one line only if their pen heights are exactly equal. The map sorts by height,
// and y grows downwards, so the top line comes first.
std::vector<std::u32string> LinesOf(const TextLayout& layout) {
  std::map<float, std::u32string> byHeight;
  for (const PlacedGlyph& glyph : layout.glyphs) byHeight[glyph.pen.y] += glyph.character;
  std::vector<std::u32string> lines;
  lines.reserve(byHeight.size());
  for (const auto& [height, line] : byHeight) lines.push_back(line);
  return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  const auto lines = [](const char* text) {
    return LinesOf(LayOut({.text = text, .size = 40, .box = {170, 400}}));
  };
  EXPECT_THAT(lines("Magic ball\nup"), ElementsAre(U"Magic", U"ball", U"up"));
  EXPECT_THAT(lines("마법 구슬을 던져"), ElementsAre(U"마법", U"구슬을", U"던져"));
  EXPECT_THAT(lines("魔法の玉を投げる"), ElementsAre(U"魔法の玉", U"を投げる"));
  // The full stop would be the fifth character of the first line, but it may not begin a line, so
  // 玉 moves down with it.
  EXPECT_THAT(lines("魔法の玉。はい「玉」"), ElementsAre(U"魔法の", U"玉。はい", U"「玉」"));
}

TEST(TextLayout, ShrinksBeforeItSplitsAWordAndOwnsUpWhenNothingHelps) {
  const TextLayout shrunk = LayOut({.text = "Spellbloom", .size = 40, .box = {180, 400}});
  EXPECT_THAT(LinesOf(shrunk), ElementsAre(U"Spellbloom"));
  EXPECT_LT(shrunk.size, 40);
  EXPECT_FALSE(shrunk.overflows);

  EXPECT_EQ(LinesOf(LayOut({.text = "Spellbloom", .size = 40, .box = {100, 400}})).size(), 2u);

  // Without wrapping, shrinking is all that is left. It stops at 24, which is 0.6 of the 40 asked
  // for, and the text is reported as too wide.
  const TextLayout hopeless = LayOut({.text = "Spell bloom", .size = 40, .box = {100, 400}, .wrap = false});
  EXPECT_EQ(LinesOf(hopeless).size(), 1u);
  EXPECT_FLOAT_EQ(hopeless.size, 24);
  EXPECT_TRUE(hopeless.overflows);
}

TEST(TextLayout, ColourTagsNestAndBrokenOnesShowAsText) {
  const TextLayout layout =
      LayOut({.text = "a<color=#FF0000>b<color=#000000>c</color>d</color>e<color=#12", .box = {900, 100}});
  // This has to hold before the loop indexes the glyphs: whole tags leave none behind, so glyphs 0
  // to 4 are the letters a to e.
  ASSERT_THAT(LinesOf(layout), ElementsAre(U"abcde<color=#12"));
  const std::optional<Color> expected[] = {std::nullopt, kRed, kBlack, kRed, std::nullopt};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(layout.glyphs[i].color, expected[i]) << i;
}

TEST(TextLayout, FindsAGlyphForEveryScriptAndSurvivesBrokenUtf8) {
  for (const PlacedGlyph& glyph : LayOut({.text = "Ñã Ёж Đượ 한 あ 简 體", .box = {900, 100}}).glyphs)
    EXPECT_NE(glyph.glyph.index, 0) << uint32_t{glyph.character};
  EXPECT_EQ(LayOut({.text = "🧙", .box = {900, 100}}).glyphs.at(0).glyph.index, 0);
  // The byte E3 opens a three-byte character that never comes, and becomes one replacement
  // character.
  EXPECT_THAT(LinesOf(LayOut({.text = "a\xE3", .box = {900, 100}})), ElementsAre(U"a\uFFFD"));
}

}  // namespace
}  // namespace sb
