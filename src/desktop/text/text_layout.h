// Sets a label's text in its box: colour tags, line breaks, shrinking to fit and alignment. Needs no GL.
#pragma once

#include <optional>
#include <string>

#include "desktop/text/fonts.h"

namespace sb {

struct TextRequest {
  std::string text;
  CjkStyle style = CjkStyle::Korean;
  float size = 40;  // of an em
  Vec2 box{0};
  // On each axis, 0 is the start of the box and 1 its end.
  Vec2 align{0.5f};
  bool wrap = true;

  bool operator==(const TextRequest&) const = default;
};

struct PlacedGlyph {
  char32_t character;
  Glyph glyph;
  Vec2 pen;                    // on the baseline, from the top left corner of the box
  std::optional<Color> color;  // from a tag
};

struct TextLayout {
  // Spaces are left out.
  std::vector<PlacedGlyph> glyphs;
  float size = 0;
  // Even at the smallest size allowed.
  bool overflows = false;
};

TextLayout LayOutText(const TextRequest& request, Fonts& fonts);

}  // namespace sb
