/*
 * Finds the installed typefaces through Fontconfig, opens them with FreeType and turns characters
 * into glyphs and glyphs into distance fields. The constructor opens every face up front. Find
 * then picks a face for a character and remembers the answer, and Render draws the glyph that Find
 * gave.
 */
#include "desktop/text/fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <stdexcept>

namespace sb {
namespace {

struct Typeface {
  const char* family;
  const char* package;
};

// The order is fixed: after Comfortaa, the entries follow the values of CjkStyle, because Find
// takes face 1 + style. Simplified is 2, so it uses entry 3, the SC face.
constexpr Typeface kTypefaces[] = {
    {"Comfortaa", "fonts-comfortaa"},       {"Noto Sans CJK KR", "fonts-noto-cjk"},
    {"Noto Sans CJK JP", "fonts-noto-cjk"}, {"Noto Sans CJK SC", "fonts-noto-cjk"},
    {"Noto Sans CJK TC", "fonts-noto-cjk"},
};

template <auto Destroy, class T>
std::unique_ptr<T, decltype(Destroy)> Own(T* resource) {
  return {resource, Destroy};
}

// Lists rather than matches, since a match falls back on any font at all.
std::shared_ptr<FT_FaceRec_> Open(FT_Library library, FcConfig* config, const Typeface& typeface) {
  const auto wanted = Own<FcPatternDestroy>(FcPatternBuild(
      nullptr, FC_FAMILY, FcTypeString, typeface.family, FC_WEIGHT, FcTypeInteger, FC_WEIGHT_BOLD, nullptr));
  const auto fields = Own<FcObjectSetDestroy>(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const auto found = Own<FcFontSetDestroy>(FcFontList(config, wanted.get(), fields.get()));
  // This will point into memory that the font set owns, so the face has to be opened before
  // `found` goes out of scope.
  FcChar8* file = nullptr;
  int index = 0;
  if (found && found->nfont > 0) {
    FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
  }
  FT_Face face = nullptr;
  if (!file || FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0)
    throw std::runtime_error(
        fmt::format("the font {} Bold is missing; install {}", typeface.family, typeface.package));
  return {face, FT_Done_Face};
}

}  // namespace

// Every other language, English included, gets the Korean forms.
CjkStyle CjkStyleOf(std::string_view language) {
  if (language == "Japanese") return CjkStyle::Japanese;
  if (language == "Chinese") return CjkStyle::Simplified;
  if (language == "Chinese (Taiwan)") return CjkStyle::Traditional;
  return CjkStyle::Korean;
}

Fonts::Fonts() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  // The library must outlive its faces. It is declared before them in the class, so it is
  // destroyed after them, also when a missing font throws below.
  library_ = {library, FT_Done_FreeType};
  const auto config = Own<FcConfigDestroy>(FcInitLoadConfigAndFonts());
  for (const Typeface& typeface : kTypefaces) faces_.push_back(Open(library, config.get(), typeface));
}

Glyph Fonts::Find(char32_t character, CjkStyle style) {
  // Each style has its own cache, since one ideograph comes from a different face in each. A
  // character that no face has is remembered too, with index 0.
  const auto [entry, isNew] = found_[static_cast<int>(style)].try_emplace(character);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;
  if (!FT_Get_Char_Index(faces_[0].get(), character)) glyph.face = 1 + static_cast<int>(style);
  const FT_Face face = faces_[glyph.face].get();
  glyph.index = FT_Get_Char_Index(face, character);
  FT_Fixed advance = 0;
  // Unscaled, the advance is in font units, so dividing by the em gives a width for any size: 500
  // units of 1000 are 0.5 em.
  FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
  glyph.advance = static_cast<float>(advance) / face->units_per_EM;
  return glyph;
}

DistanceField Fonts::Render(Glyph glyph, int pixelsPerEm, int spread) {
  const FT_Face face = faces_[glyph.face].get();
  // The size is state of the shared face, so it is set anew for each glyph.
  FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0)
    return {};
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // A space has no pixels, so it gives an empty field, as a failed load does.
  if (bitmap.rows == 0) return {};
  // FreeType measures the top upwards from the baseline and the field's y grows downwards, hence
  // the minus: a glyph that rises 30 pixels starts at -30.
  return MakeDistanceField({bitmap.buffer, bitmap.pitch * bitmap.rows}, {bitmap.pitch, bitmap.rows},
                           {face->glyph->bitmap_left, -face->glyph->bitmap_top}, spread);
}

}  // namespace sb
