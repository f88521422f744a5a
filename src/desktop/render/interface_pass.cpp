/*
 * Turns the laid-out interface into a batch of quads, with icons and letters drawn from a sprite
 * atlas. `Prepare` runs the frame: it remakes the sprites if the picture changed size, collects
 * the widgets, uploads the batch, and spends a little time on sprites that may be needed later.
 * `Collect` passes the widgets to `AddWidget`, which works out a pose in pixels and hands images
 * and labels to their own methods. Layouts are cached across frames, and `LayOut` serves both
 * drawing and warming.
 */
#include "desktop/render/interface_pass.h"

#include <fmt/core.h>

#include "desktop/text/label_text.h"
#include "platform/world/world.h"

namespace sb {
namespace {

using Kind = Quad::Kind;

constexpr Color kOutline = Hex(0x1B1533);
// Past this many entries in either cache both are emptied, so text that keeps changing cannot fill
// memory.
constexpr size_t kMostLayouts = 2000;
// Room around a shape for its soft edge, in pixels.
constexpr float kFringe = 1;

glm::vec4 Paint(Color color, float alpha, const Widget& widget) {
  Vec3 rgb(color.r, color.g, color.b);
  if (widget.greyed) rgb = Vec3(glm::dot(rgb, Vec3(0.26f, 0.51f, 0.1f)));
  return glm::vec4(rgb, 1) * std::clamp(alpha * widget.opacity, 0.f, 1.f);
}

Box Around(Vec2 half) { return {-half, half}; }

// A quad 200 wide with a fill of 0.25 loses 150 on the right. `Upwards` keeps the end at `max.y`,
// and `Clockwise` leaves the area whole and passes the share on as a sweep.
void ApplyFill(Quad& quad, const Image& image) {
  if (image.fill >= 1) return;
  const Vec2 hidden = quad.area.size() * (1 - image.fill);
  switch (image.fillMode) {
    case Image::FillMode::Rightwards: quad.area.max.x -= hidden.x; break;
    case Image::FillMode::Upwards: quad.area.min.y += hidden.y; break;
    case Image::FillMode::Clockwise: quad.sweep = image.fill; break;
  }
}

// Shows the sprite over `place`, in local space.
void Map(Quad& quad, const Sprite& sprite, const Box& place) {
  const Vec2 textureSize = sprite.texture->size();
  quad.texture = sprite.texture;
  // Chosen so that local position * scale + origin is the texture coordinate. A sprite 64 wide at
  // 128 in a texture of 2048, shown over -32..32, gets scale 1/2048 and origin 160/2048, so -32
  // lands on 128/2048. The mapping does not depend on the quad's area, which may therefore be
  // trimmed later without squeezing the picture.
  quad.scale = sprite.size / place.size() / textureSize;
  quad.origin = sprite.corner / textureSize - place.min * quad.scale;
}

// Icons are made for their resting size, so that a pop or a pulse makes no new ones.
float Enlargement(Vec2 scale) {
  // Coarse steps keep the number of sizes small: 1.4 still gives 1, 1.5 gives 2 and 3 gives 4.
  const float largest = std::max(std::abs(scale.x), std::abs(scale.y));
  return largest > 2.8f ? 4 : largest > 1.4f ? 2 : 1;
}

// The scale an object rests at within its canvas. A factor near nought is a panel shrunk away, which will
// grow back to its own size.
Vec2 RestingScale(const Object& object) {
  Vec2 scale(1);
  // The canvas's own scale is still counted before the walk ends.
  for (const Object* at = &object; at; at = at->Get<Canvas>() ? nullptr : at->parent()) {
    const Vec2 own = glm::abs(Vec2(at->localScale));
    if (own.x > 0.01f && own.y > 0.01f) scale *= own;
  }
  return scale;
}

// In canvas units: a size of 40 gives 4.8.
float OutlineWidth(float size) { return 2.2f + 0.065f * size; }

}  // namespace

size_t InterfacePass::RequestHash::operator()(const TextRequest& request) const {
  // The hash covers a few of the fields. Requests that differ in the others may share a bucket and
  // are told apart by comparison.
  return std::hash<std::string>()(request.text) ^ std::hash<float>()(request.size + request.box.x);
}

InterfacePass::InterfacePass(std::string iconFolder, ModelPass& models, Problems& problems)
    : iconFolder_(std::move(iconFolder)), models_(models), problems_(problems) {}

// The sprites do not exist until the first resize, so that step must come before anything touches
// them.
void InterfacePass::Prepare(glm::ivec2 pictureSize) {
  if (pictureSize != pictureSize_) Resize(pictureSize);
  if (layouts_.size() > kMostLayouts || labelLayouts_.size() > kMostLayouts) {
    // `labelLayouts_` points into `layouts_`, so neither may be cleared without the other. It
    // happens before collecting, while no layout is in use.
    labelLayouts_.clear();
    layouts_.clear();
  }
  const std::vector<Widget> widgets = LayOutInterface();
  sprites_->BeginFrame();
  Collect(widgets);
  // The atlas may have filled up with sprites of earlier frames. Clearing it makes the quads
  // collected so far point at the wrong places, so all are collected again, once; what still does
  // not fit is left out of this frame.
  if (sprites_->full()) {
    sprites_->Clear();
    Collect(widgets);
  }
  batch_.Upload();
  Warm();
}

// A few of what the hidden panels will show are made each frame, so that a panel's first opening finds them
// ready. Objects of a scene are visited once, oldest first.
void InterfacePass::Warm() {
  constexpr auto kBudget = std::chrono::milliseconds(2);
  const World& world = World::Current();
  // A new world or scene starts again from its first object.
  if (&world != warmedWorld_ || world.sceneName() != warmedScene_) {
    warmedWorld_ = &world;
    warmedScene_ = world.sceneName();
    warmNext_ = 0;
  }
  const auto& objects = world.objects();
  warmEnd_ = objects.size();
  const auto until = std::chrono::steady_clock::now() + kBudget;
  while (warming() && sprites_->roomy() && std::chrono::steady_clock::now() < until) {
    // On false the index stays put, and the next frame comes back to this same object.
    if (!WarmObject(*objects[warmNext_], until)) return;
    ++warmNext_;
  }
}

// False when time ran out before the object's last glyph.
bool InterfacePass::WarmObject(const Object& object, std::chrono::steady_clock::time_point until) {
  // True here means that there is nothing to make, so that `Warm` moves on instead of trying the
  // object for ever.
  if (!object.Get<Rect>() || !object.GetInParents<Canvas>()) return true;
  const Vec2 size = RestingBox(object).size();
  if (!(size.x > 0 && size.y > 0)) return true;
  if (const Image* image = object.Get<Image>();
      image && image->enabled() && image->form == Image::Form::Icon && !image->icon.empty()) {
    // The size must be worked out as in `AddIcon`, and that of the letters below as in
    // `AddLetter`, or the sprites made here would not be the ones asked for later.
    sprites_->Icon(image->icon, glm::round(size * zoom_ * Enlargement(RestingScale(object))));
  }
  const Label* label = object.Get<Label>();
  if (!label || !label->enabled() || label->size <= 0) return true;
  const Layouts::value_type* laidOut = LayOut(*label, size);
  if (!laidOut) return true;
  const TextLayout& layout = laidOut->second;
  for (const PlacedGlyph& letter : layout.glyphs) {
    if (std::chrono::steady_clock::now() >= until) return false;
    sprites_->Letter(letter.glyph, layout.size * zoom_.y);
  }
  return true;
}

void InterfacePass::Resize(glm::ivec2 pictureSize) {
  pictureSize_ = pictureSize;
  zoom_ = Vec2(pictureSize) / kCanvasSize;
  // Sprites are made for one zoom, so a new picture size discards them all. Pictures up to 1200
  // pixels high get the smaller atlas.
  sprites_.emplace(iconFolder_, fonts_, models_, pictureSize.y <= 1200 ? 2048 : 4096);
}

void InterfacePass::Collect(const std::vector<Widget>& widgets) {
  batch_.Begin(pictureSize_, sprites_->atlas());
  // The split relies on the widgets being sorted by canvas order: those before the first order of
  // 0 or more go behind. The two marks record where each group ends in the batch.
  const auto over =
      std::ranges::find_if(widgets, [](const Widget& widget) { return widget.canvas->order >= 0; });
  for (const Widget& widget : std::span(widgets.begin(), over)) AddWidget(widget);
  behindEnd_ = batch_.Mark();
  for (const Widget& widget : std::span(over, widgets.end())) AddWidget(widget);
  end_ = batch_.Mark();
}

void InterfacePass::AddWidget(const Widget& widget) {
  const Vec2 half = widget.size * glm::abs(widget.scale) / 2.f;
  const Box clip = widget.clip.Intersect({Vec2(0), kCanvasSize});
  // A turned widget may reach as far as its half diagonal: halves of 30 and 40 give 50. That is
  // generous, but it does not drop a widget whose corner still shows.
  const Vec2 reach = widget.angle == 0 ? half : Vec2(glm::length(half));
  if (widget.opacity <= 0 || !(half.x > 0 && half.y > 0)) return;
  if (clip.Intersect({widget.center - reach, widget.center + reach}).empty()) return;

  const Vec2 across(std::cos(glm::radians(widget.angle)), std::sin(glm::radians(widget.angle)));
  const Vec2 mirror = glm::sign(widget.scale);
  // The axes carry just the turn and the mirroring. Quads are built with the absolute scale
  // already in their size, so putting it here as well would apply it twice.
  const Pose pose{widget.center * zoom_,
                  {across * mirror.x, Vec2(-across.y, across.x) * mirror.y},
                  {clip.min * zoom_, clip.max * zoom_}};
  if (const Image* image = widget.object->Get<Image>(); image && image->enabled())
    AddImage(*image, widget, pose);
  if (const Label* label = widget.object->Get<Label>(); label && label->enabled())
    AddLabel(*label, widget, pose);
}

void InterfacePass::AddImage(const Image& image, const Widget& widget, const Pose& pose) {
  // Written as a negation so that a fill that is not a number is skipped too.
  if (image.color.a <= 0 || !(image.fill > 0)) return;
  const Vec2 half = widget.size * PixelsPerUnit(widget) / 2.f;
  Quad quad{.area = Around(half)};
  quad.top = quad.bottom = Paint(image.color, image.color.a, widget);
  if (image.form == Image::Form::Panel) return AddPanel(quad, image, widget, pose);
  if (image.form == Image::Form::Icon) return AddIcon(quad, image, widget, pose);
  quad.kind = image.form == Image::Form::Glow ? Kind::Glow : Kind::Vignette;
  // Brings local positions to -1..1 over the full size. The fill is applied afterwards, so it cuts
  // the glow instead of squeezing it.
  quad.scale = 1.f / half;
  ApplyFill(quad, image);
  batch_.Add(quad, pose);
}

void InterfacePass::AddPanel(Quad quad, const Image& image, const Widget& widget, const Pose& pose) {
  Vec2 half = quad.area.max;
  const float unit = std::min(PixelsPerUnit(widget).x, PixelsPerUnit(widget).y);
  // Held to half the shorter side, beyond which opposite corners would overlap.
  const float radius = std::min({image.radius * unit, half.x, half.y});
  const float border = image.border * unit;
  if (image.bottomColor)
    quad.bottom = Paint(*image.bottomColor, image.bottomColor->a * image.color.a, widget);
  quad.border = Paint(image.borderColor, image.borderColor.a * image.color.a, widget);
  // Taken before the fill, so that a partly filled panel keeps its full height here.
  quad.height = 2 * half.y;
  ApplyFill(quad, image);
  // Square panels keep hard edges, so that two that meet show no seam.
  if (radius <= 0 && border <= 0 && widget.angle == 0) return batch_.Add(quad, pose);

  if (image.fillMode == Image::FillMode::Rightwards) {
    // A bar is narrowed rather than cut, which keeps its end round.
    half.x = quad.area.size().x / 2;
    // A panel 200 wide and half full covers -100..0, so `half.x` becomes 50 and the origin 50,
    // which moves the centre of the shape to the middle of what is left.
    quad.origin.x = -quad.area.center().x;
  }
  quad.kind = Kind::Panel;
  quad.shape = {half, radius, border};
  // The inner box must stay clear of border, soft edge and round corners. A corner's arc passes
  // its diagonal at 1 - 1/√2, about 0.293, of the radius from either side, hence 0.3. A border of
  // 4 and a radius of 24 give 4 + 1 + 6 = 11.
  const float rim = border + kFringe + std::max(radius - border, 0.f) * 0.3f;
  const Box inner{quad.area.min + rim, quad.area.max - rim};
  const Box outer{quad.area.min - kFringe, quad.area.max + kFringe};
  const auto add = [&](const Box& area) {
    quad.area = area;
    batch_.Add(quad, pose);
  };
  if (widget.angle != 0 || inner.empty() || !batch_.IsLarge(inner.size())) return add(outer);

  // Two strips span the full width and two fit between them. They meet without overlapping, since
  // a translucent panel would show any part drawn twice.
  add({outer.min, {outer.max.x, inner.min.y}});
  add({{outer.min.x, inner.max.y}, outer.max});
  add({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}});
  add({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}});
  quad.kind = Kind::Plain;
  add(inner);
}

void InterfacePass::AddIcon(Quad quad, const Image& image, const Widget& widget, Pose pose) {
  if (image.icon.empty()) return;
  const Vec2 box = widget.size * zoom_;
  const Sprite sprite = sprites_->Icon(image.icon, glm::round(box * Enlargement(widget.scale)));
  if (!sprite.texture) {
    // With a full atlas an absent sprite says nothing about the icon, so it is not reported as
    // missing.
    if (!sprites_->full())
      problems_.Add(fmt::format("missing icon \"{}\" on {}", image.icon.name(), widget.object->name));
    return;
  }
  // The smaller ratio fits the icon into its box without stretching it.
  Vec2 size = sprite.size * std::min(box.x / sprite.size.x, box.y / sprite.size.y) * glm::abs(widget.scale);
  // An upright icon at its natural scale is shown pixel for pixel when the sizes differ by less
  // than 2. Rounding its corner rather than its centre suits odd sizes: centre 100.3 and width 33
  // put the corner at 84 and the centre at 100.5.
  if (widget.angle == 0 && glm::abs(widget.scale) == Vec2(1) && glm::distance(size, sprite.size) < 2) {
    size = sprite.size;
    pose.center = glm::round(pose.center - size / 2.f) + size / 2.f;
  }
  quad.kind = Kind::Picture;
  quad.area = Around(size / 2.f);
  // `Paint` can grey the tint but not the picture's own colours, so the quad carries the flag as
  // well.
  quad.shape.x = widget.greyed;
  Map(quad, sprite, quad.area);
  ApplyFill(quad, image);
  batch_.Add(quad, pose);
}

void InterfacePass::AddLabel(const Label& label, const Widget& widget, const Pose& pose) {
  if (label.color.a <= 0 || label.size <= 0) return;
  const Layouts::value_type* laidOut = LayOut(label, widget.size);
  if (!laidOut) return;
  const auto& [request, layout] = *laidOut;
  for (std::string& fault : FaultsOf(request, layout, widget.object->name)) problems_.Add(std::move(fault));
  // All outlines go first, or each would bite into the letter before it.
  if (label.outline) {
    const glm::vec4 ink = Paint(kOutline, label.color.a, widget);
    for (const PlacedGlyph& letter : layout.glyphs)
      AddLetter(letter, layout.size, OutlineWidth(layout.size), ink, widget, pose);
  }
  for (const PlacedGlyph& letter : layout.glyphs) {
    // A letter's own alpha is multiplied by the label's, so coloured letters fade along with the
    // rest.
    const float alpha = label.color.a * (letter.color ? letter.color->a : 1);
    AddLetter(letter, layout.size, 0, Paint(letter.color.value_or(label.color), alpha, widget), widget, pose);
  }
}

// `swell` is how many canvas units the letter is fattened by.
void InterfacePass::AddLetter(const PlacedGlyph& letter, float size, float swell, glm::vec4 color,
                              const Widget& widget, const Pose& pose) {
  const GlyphSprite& glyph = sprites_->Letter(letter.glyph, size * zoom_.y);
  if (!glyph.sprite.texture) return;
  const Vec2 unit = PixelsPerUnit(widget);
  // The pen counts from the corner of the box, while quads count from its centre. The glyph's
  // measures are shares of the letter size.
  const Vec2 corner = (letter.pen - widget.size / 2.f + glyph.corner * size) * unit;
  const Box place{corner, corner + glyph.size * size * unit};
  const float spread = glyph.spread * size * std::min(unit.x, unit.y);
  // The sprite holds distances only as far as `spread`, so an outline can grow no further than
  // half a pixel short of that.
  const float edge = std::min(swell * std::min(unit.x, unit.y), spread - 0.5f);
  // Trims the margin that would stay empty: with a spread of 8 and no swell, 7 pixels go from each
  // side.
  const float unused = std::max(spread - edge - kFringe, 0.f);

  Quad quad{.kind = Kind::Letter, .area = {place.min + unused, place.max - unused}};
  // Read as a slope and an offset, these take a stored 128 of 255 to `edge` + 0.5, half covered
  // for a plain letter. A stored 0 gives `edge` + 0.5 - `spread`, which the limit on `edge` keeps
  // from rising above nought.
  quad.shape = {spread * 255 / 128, edge + 0.5f - spread, 0, 0};
  quad.top = quad.bottom = color;
  Map(quad, glyph.sprite, place);
  batch_.Add(quad, pose);
}

const InterfacePass::Layouts::value_type* InterfacePass::LayOut(const Label& label, Vec2 box) {
  const std::string& text = label.text();
  if (text.empty()) return nullptr;
  TextRequest setting = SettingOf(label, box);
  LabelLayout& known = labelLayouts_[&label];
  // The revision stands in for the text, so an unchanged label costs neither a copy nor a hash of
  // its string.
  if (known.layout && known.revision == label.revision() && known.setting == setting) return known.layout;
  TextRequest request = setting;
  request.text = text;
  // Labels with equal requests share one layout. The pointer kept below stays good while the map
  // grows, until `Prepare` empties both caches.
  const auto [entry, isNew] = layouts_.try_emplace(std::move(request));
  if (isNew) entry->second = LayOutText(entry->first, fonts_);
  known = {label.revision(), std::move(setting), &*entry};
  return known.layout;
}

}  // namespace sb
