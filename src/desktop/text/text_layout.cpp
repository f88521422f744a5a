/*
 * Lays out text in three stages: the string is spelled into coloured letters, the letters are
 * broken into lines, and the lines are placed in the box. Spelling happens once, while breaking is
 * repeated at ever smaller sizes until the lines fit. Letters and lines are measured in ems, and
 * only placing turns them into the units of the box. Lines are views into the letters, which must
 * therefore outlive them.
 */
#include "desktop/text/text_layout.h"

#include <charconv>
#include <span>

namespace sb {
namespace {

// In ems. A line is one em high, with its capitals in the middle.
constexpr float kLineStep = 1.25f;
constexpr float kBaseline = 0.87f;
// Added to the room on both axes, so that rounding in a sum of advances does not push out a line
// that fits exactly.
constexpr float kSlack = 0.01f;

// Ten steps of 4% end at 60% of the size asked for, so 40 shrinks to 24 at the least.
constexpr float kShrinkStep = 0.04f;
constexpr int kShrinkSteps = 10;

constexpr std::u32string_view kNeverStartsLine =
    U"!%),.:;?]}…、。，．：；！？％）］｝」』】〉》〕”’・ー～〜々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr std::u32string_view kNeverEndsLine = U"([{（［｛「『【〈《〔“‘";

struct Letter {
  char32_t character;
  Glyph glyph;
  std::optional<Color> color;
};

using Line = std::span<const Letter>;

// Decodes one UTF-8 character and removes it from the text, which must not be empty. A bad lead
// byte or a cut-off sequence gives U+FFFD and removes a single byte, so the caller's loop always
// moves on.
char32_t TakeCharacter(std::string_view& text) {
  const uint8_t lead = text[0];
  // The leading one bits count the bytes: 0xE3 has three. With 0x81 and 0x82 after it, its low
  // bits 3 grow to 0xC1 and then to 0x3042.
  const size_t length = lead < 0x80 ? 1 : std::countl_one(lead);
  const bool valid = lead < 0x80 || (length >= 2 && length <= 4 && length <= text.size());
  char32_t character = lead < 0x80 ? lead : lead & (0xFF >> length);
  for (size_t i = 1; valid && i < length; ++i) character = character << 6 | (text[i] & 0x3F);
  text.remove_prefix(valid ? length : 1);
  return valid ? character : U'\uFFFD';
}

// Anything that is not a well-formed tag stays in the text.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
  if (text.starts_with(kClose)) {
    // Tags nest, so closing one brings back the colour around it. A closing tag with none open is
    // still removed.
    if (!colors.empty()) colors.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  uint32_t value = 0;
  const char* digits = text.data() + kOpen.size();
  // Counts the digits, even when there are too many for 32 bits, so a run of nine or more is
  // refused below.
  const size_t count = std::from_chars(digits, text.data() + text.size(), value, 16).ptr - digits;
  if ((count != 6 && count != 8) || !text.substr(kOpen.size() + count).starts_with('>')) return false;
  // Eight digits end in the alpha: FF000080 is the colour FF0000 with alpha 128 / 255, about a
  // half.
  colors.push_back(count == 6 ? Hex(value) : Hex(value >> 8).WithAlpha((value & 255) / 255.f));
  text.remove_prefix(kOpen.size() + count + 1);
  return true;
}

std::vector<Letter> Spell(std::string_view text, CjkStyle style, Fonts& fonts) {
  std::vector<Letter> letters;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (TakeTag(text, colors)) continue;
    const char32_t character = TakeCharacter(text);
    // Leaves just the line feed of a Windows line ending.
    if (character == '\r') continue;
    letters.push_back({character, fonts.Find(character, style)});
    if (!colors.empty()) letters.back().color = colors.back();
  }
  return letters;
}

bool IsSpace(char32_t c) { return c == ' ' || c == U'\u3000'; }

// Chinese and Japanese; Korean has spaces between its words.
bool IsWrittenWithoutSpaces(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Forbidding a break before a space keeps spaces at the end of a line, where BreakLines trims
  // them.
  if (IsSpace(after) || kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  // "well-known" may break after its hyphen, but "-5" may not, as digits come before 'A'.
  const bool hyphenated = before == '-' && after >= 'A';
  return IsSpace(before) || hyphenated || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

float WidthOf(Line line) {
  float width = 0;
  for (const Letter& letter : line) width += letter.glyph.advance;
  return width;
}

// How many letters go on the first line, its line feed included.
size_t FirstLineLength(Line text, float room, bool splitWords) {
  // Index of the letter that would start the next line; 0 means no break has been found yet.
  size_t lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i].character == '\n') return i + 1;
    if (i > 0 && MayBreakBetween(text[i - 1].character, text[i].character)) lastBreak = i;
    width += text[i].glyph.advance;
    // Spaces may hang over the edge. With every advance 0.5 and room for 1.6, "ab cd" passes the
    // edge at 'c' and breaks there, leaving "ab " to be trimmed.
    if (width <= room || IsSpace(text[i].character)) continue;
    if (lastBreak > 0) return lastBreak;
    // At least one letter stays on the line, or BreakLines would never finish. Without splitting,
    // a long word runs on to the next allowed break and the line fails to fit.
    if (splitWords && i > 0) return i;
  }
  return text.size();
}

std::vector<Line> BreakLines(Line text, float room, bool splitWords) {
  std::vector<Line> lines;
  while (!text.empty()) {
    Line line = text.first(FirstLineLength(text, room, splitWords));
    text = text.subspan(line.size());
    // An empty line between two line feeds is kept and takes up height, while a line feed at the
    // very end adds no line.
    while (!line.empty() && (IsSpace(line.back().character) || line.back().character == '\n'))
      line = line.first(line.size() - 1);
    lines.push_back(line);
  }
  return lines;
}

// Three lines take 1 + 2 * 1.25 = 3.5 ems. The cast comes before the subtraction so that no lines
// at all cannot wrap around to a huge number.
float HeightOf(size_t lines) { return 1 + (static_cast<float>(lines) - 1) * kLineStep; }

bool Fits(const std::vector<Line>& lines, Vec2 room) {
  return HeightOf(lines.size()) <= room.y &&
         std::ranges::all_of(lines, [&](Line line) { return WidthOf(line) <= room.x; });
}

std::vector<PlacedGlyph> PlaceLines(const std::vector<Line>& lines, const TextRequest& request, float size) {
  std::vector<PlacedGlyph> glyphs;
  // One line of size 40 centred in a height of 100 has its baseline at 30 + 34.8 = 64.8. If the
  // text is too tall, the free space is negative and centred text sticks out equally at both ends.
  Vec2 pen(0, (request.box.y - HeightOf(lines.size()) * size) * request.align.y + kBaseline * size);
  for (Line line : lines) {
    pen.x = (request.box.x - WidthOf(line) * size) * request.align.x;
    for (const Letter& letter : line) {
      if (!IsSpace(letter.character)) glyphs.push_back({letter.character, letter.glyph, pen, letter.color});
      pen.x += letter.glyph.advance * size;
    }
    pen.y += kLineStep * size;
  }
  return glyphs;
}

}  // namespace

TextLayout LayOutText(const TextRequest& request, Fonts& fonts) {
  const std::vector<Letter> letters = Spell(request.text, request.style, fonts);
  for (int step = 0;; ++step) {
    const bool smallest = step == kShrinkSteps;
    const float size = request.size * (1 - step * kShrinkStep);
    // The box shrinks into ems instead of the letters growing: 200 wide at size 40 is room for 5
    // ems.
    const Vec2 room = request.box / size + kSlack;
    // A word is split only when no size keeps it whole.
    const std::vector<Line> lines = BreakLines(letters, request.wrap ? room.x : INFINITY, smallest);
    const bool fits = Fits(lines, room);
    // The last step returns whether or not the text fits, which ends the loop.
    if (fits || smallest) return {PlaceLines(lines, request, size), size, !fits};
  }
}

}  // namespace sb
