// The game's typefaces: Comfortaa Bold, with Noto Sans CJK Bold behind it. Needs no GL.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desktop/text/distance_field.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace sb {

// The same ideograph is drawn differently from one country to the next.
enum class CjkStyle : uint8_t { Korean, Japanese, Simplified, Traditional };
CjkStyle CjkStyleOf(std::string_view language);

struct Glyph {
  uint16_t face = 0;
  uint16_t index = 0;  // 0 when no face has the character
  float advance = 0;   // in ems
};

class Fonts {
 public:
  // Throws if a typeface is not installed.
  Fonts();

  Glyph Find(char32_t character, CjkStyle style);
  DistanceField Render(Glyph glyph, int pixelsPerEm, int spread);

 private:
  std::shared_ptr<FT_LibraryRec_> library_;
  // Comfortaa, then one for each `CjkStyle`.
  std::vector<std::shared_ptr<FT_FaceRec_>> faces_;
  std::array<std::unordered_map<char32_t, Glyph>, 4> found_;
};

}  // namespace sb
