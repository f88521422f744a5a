/*
 * Makes a texture region for an icon or a glyph when it is first asked for, and hands back the
 * stored one afterwards. Small pictures and glyph fields go through Shelve into one atlas packed
 * in rows, while larger pictures get a texture of their own, counted in ownPixels_. BeginFrame
 * evicts large pictures by the frame number that Icon stamps on them. Atlas room comes back only
 * through Clear, so full_ stays set until then.
 */
#include "desktop/render/sprites.h"

#include <fmt/core.h>

#include "desktop/render/first_use.h"
#include "desktop/render/model_pass.h"
#include "platform/services/services.h"

namespace sb {
namespace {

constexpr std::string_view kModelPrefix = "model:";
constexpr int kLargestPicture = 4000;
constexpr int kPortraitSamples = 4;
// An icon asked for in more sizes than this is probably growing or shrinking, and gets them in steps.
constexpr size_t kExactSizes = 6;
constexpr float kSizeStep = 1.25f;

struct FieldDetail {
  int pixelsPerEm, spread;
};
constexpr FieldDetail kTextDetail{48, 10}, kTitleDetail{96, 16};
constexpr float kSmallestTitle = 56;

glm::ivec2 RoundUpToStep(glm::ivec2 box) {
  // Each side goes up to a whole power of 1.25: for 100 the logarithms give 20.6, and 1.25 to the
  // 21st is 108.4, stored as 108. Sides must be at least 1.
  return glm::pow(Vec2(kSizeStep), glm::ceil(glm::log(Vec2(box)) / std::log(kSizeStep)));
}

Bitmap Premultiplied(Bitmap bitmap) {
  for (Bitmap::Pixel& pixel : bitmap.pixels)
    pixel = {(pixel.r * pixel.a + 127) / 255, (pixel.g * pixel.a + 127) / 255,
             (pixel.b * pixel.a + 127) / 255, pixel.a};
  return bitmap;
}

Bitmap WithMargin(const Bitmap& bitmap) {
  Bitmap framed(bitmap.size + 2);
  for (int y = 0; y < bitmap.size.y; ++y) std::copy_n(&bitmap.at(0, y), bitmap.size.x, &framed.at(1, y + 1));
  return framed;
}

int64_t PixelsOf(const gl::Texture& texture) { return texture.size().x * texture.size().y; }

}  // namespace

Sprites::Sprites(std::string iconFolder, Fonts& fonts, ModelPass& models, int atlasSide)
    : iconFolder_(std::move(iconFolder)), fonts_(fonts), models_(models), atlas_(glm::ivec2(atlasSide)) {}

void Sprites::BeginFrame() {
  // Large pictures may take up twice the atlas; beyond that, those no longer shown go.
  if (ownPixels_ > 2 * PixelsOf(atlas_)) {
    for (auto& [id, sizes] : pictures_) {
      // frame_ has not moved on yet, so a stamp equal to it means shown in the frame just ended.
      // Pictures on the atlas stay, as their room cannot be freed singly.
      std::erase_if(sizes, [&](const Picture& picture) {
        const bool stale = picture.ownTexture && picture.lastUsed != frame_;
        if (stale) ownPixels_ -= PixelsOf(*picture.ownTexture);
        return stale;
      });
    }
  }
  ++frame_;
}

void Sprites::Clear() {
  pictures_.clear();
  glyphs_.clear();
  // Forgetting the shelves is enough, since Shelve writes over the whole framed rectangle it
  // takes. unreadable_ is kept, so a broken file is not logged again.
  shelves_.clear();
  ownPixels_ = 0;
  full_ = false;
}

bool Sprites::roomy() const {
  // A quarter of the atlas and half the room for large pictures stay free for what is not foreseen.
  const int used = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  return used * 4 < atlas_.size().y * 3 && ownPixels_ < PixelsOf(atlas_);
}

const Sprite& Sprites::Icon(const IconName& icon, glm::ivec2 box) {
  std::vector<Picture>& sizes = pictures_[icon.id().hash()];
  box = glm::clamp(box, 1, kLargestPicture);
  auto found = std::ranges::find(sizes, box, &Picture::box);
  // Six sizes are kept exact. After that an icon growing from 90 to 108 pixels makes one picture
  // of 108 and finds it again for the sizes between.
  if (found == sizes.end() && sizes.size() >= kExactSizes) {
    box = glm::min(RoundUpToStep(box), kLargestPicture);
    found = std::ranges::find(sizes, box, &Picture::box);
  }
  Picture& picture = found != sizes.end() ? *found : sizes.emplace_back(MakePicture(icon.name(), box));
  picture.lastUsed = frame_;
  return picture.sprite;
}

Sprites::Picture Sprites::MakePicture(const std::string& name, glm::ivec2 box) {
  const FirstUse::Timer timer(&FirstUse::pictures);
  const Bitmap bitmap =
      name.starts_with(kModelPrefix)
          ? Portrait(std::string_view(name).substr(kModelPrefix.size()), std::min(box.x, box.y))
          : Premultiplied(RasterizeSvg(iconFolder_ + "/" + name + ".svg", box));
  if (bitmap.pixels.empty()) {
    // A missing or broken file leaves its place empty; said once, as the icon is asked for in many sizes.
    if (!name.starts_with(kModelPrefix) && unreadable_.insert(name).second)
      LogError(fmt::format("{}/{}.svg cannot be drawn, so its place stays empty", iconFolder_, name));
    // The empty picture is stored too, so the file is not tried again at this size before Clear.
    return {box};
  }
  if (std::max(bitmap.size.x, bitmap.size.y) <= atlas_.size().x / 8) return {box, Shelve(bitmap)};
  const Bitmap framed = WithMargin(bitmap);
  auto texture = std::make_unique<gl::Texture>(framed.size, GL_RGBA, framed.pixels.data());
  ownPixels_ += PixelsOf(*texture);
  // The sprite points at the texture on the heap, so it stays right when the Picture itself is
  // moved.
  Picture picture{box, {texture.get(), Vec2(1), bitmap.size}, std::move(texture)};
  return picture;
}

Bitmap Sprites::Portrait(std::string_view model, int side) {
  const glm::ivec2 size(side);
  const gl::Framebuffer smooth(size, kPortraitSamples), plain(size);
  smooth.Bind();
  if (!models_.DrawPortrait(Symbol(model))) return Bitmap();
  // Pixels cannot be read straight from a multisampled framebuffer, so its samples are first
  // merged into the plain one.
  smooth.CopyTo(plain.id());
  return ReadPixels(size);
}

const GlyphSprite& Sprites::Letter(Glyph glyph, float pixelsPerEm) {
  const FieldDetail detail = pixelsPerEm < kSmallestTitle ? kTextDetail : kTitleDetail;
  // The detail sits above bit 32, the face from bit 16 and the index below, so the index has to
  // fit in 16 bits.
  const uint64_t key = uint64_t(detail.pixelsPerEm) << 32 | glyph.face << 16 | glyph.index;
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (!isNew) return entry->second;
  const FirstUse::Timer timer(&FirstUse::glyphs);
  const DistanceField field = fonts_.Render(glyph, detail.pixelsPerEm, detail.spread);
  // A glyph without pixels keeps its blank entry and is not rendered again.
  if (field.values.empty()) return entry->second;
  Bitmap bitmap(field.size);
  std::ranges::transform(field.values, bitmap.pixels.begin(),
                         [](uint8_t value) { return Bitmap::Pixel(value); });
  const float em = detail.pixelsPerEm;
  return entry->second = {Shelve(bitmap), Vec2(field.corner) / em, Vec2(field.size) / em, detail.spread / em};
}

Sprite Sprites::Shelve(const Bitmap& bitmap) {
  const Bitmap framed = WithMargin(bitmap);
  Shelf* shelf = FindShelf(framed.size);
  if (!shelf) {
    full_ = true;
    return {};
  }
  const glm::ivec2 corner(shelf->filled, shelf->top);
  shelf->filled += framed.size.x;
  atlas_.Write(corner, framed.size, framed.pixels.data());
  return {&atlas_, corner + 1, bitmap.size};
}

Sprites::Shelf* Sprites::FindShelf(glm::ivec2 size) {
  constexpr int kHeightStep = 16;
  // A picture 34 pixels high with its margin asks for 48, and so accepts shelves of 48 or 64 but
  // not of 80.
  const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
  // The lowest shelf with room that wastes no more than half the picture's height above it.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits =
        shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.filled + size.x <= atlas_.size().x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best) return best;
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  // The pointer is good only until another shelf is added, which may move the vector.
  return top + height <= atlas_.size().y ? &shelves_.emplace_back(Shelf{top, height, 0}) : nullptr;
}

}  // namespace sb
