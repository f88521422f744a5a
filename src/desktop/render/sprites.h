// Icons, portraits and glyphs as textures, made when first asked for. Small ones share one atlas.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "desktop/render/bitmap.h"
#include "desktop/render/gl.h"
#include "desktop/text/fonts.h"
#include "platform/ui/graphics.h"

namespace sb {

class ModelPass;

// Premultiplied pixels, with a clear margin of one pixel around them.
struct Sprite {
  const gl::Texture* texture = nullptr;  // null when there is nothing to show
  Vec2 corner{0}, size{0};               // in the texture's pixels
};

// Its alpha is a distance field.
struct GlyphSprite {
  Sprite sprite;
  // In ems: its top left corner from the pen, its size, and how far the field reaches beyond the glyph.
  Vec2 corner{0}, size{0};
  float spread = 0;
};

class Sprites {
 public:
  Sprites(std::string iconFolder, Fonts& fonts, ModelPass& models, int atlasSide);

  // What was handed out stays good until the next call of either of these.
  void BeginFrame();
  void Clear();
  // Something was left out for want of room in the atlas.
  bool full() const { return full_; }
  // There is room to make things ahead of time without crowding out what will be shown.
  bool roomy() const;

  // As large as fits in `box`, or close to that. May change the bound framebuffer.
  const Sprite& Icon(const IconName& icon, glm::ivec2 box);
  const GlyphSprite& Letter(Glyph glyph, float pixelsPerEm);

  const gl::Texture& atlas() const { return atlas_; }

 private:
  struct Picture {
    glm::ivec2 box;
    Sprite sprite;
    std::unique_ptr<gl::Texture> ownTexture;
    uint64_t lastUsed = 0;
  };
  struct Shelf {
    int top, height, filled;
  };

  Picture MakePicture(const std::string& name, glm::ivec2 box);
  Bitmap Portrait(std::string_view model, int side);
  Sprite Shelve(const Bitmap& bitmap);
  Shelf* FindShelf(glm::ivec2 size);

  std::string iconFolder_;
  Fonts& fonts_;
  ModelPass& models_;

  gl::Texture atlas_;
  std::vector<Shelf> shelves_;
  bool full_ = false;

  // By the icon's id.
  std::unordered_map<uint64_t, std::vector<Picture>> pictures_;
  std::unordered_map<uint64_t, GlyphSprite> glyphs_;
  std::unordered_set<std::string> unreadable_;
  int64_t ownPixels_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace sb
