// Draws the interface: the images and labels of `LayOutInterface()`, in its order.
#pragma once

#include <chrono>
#include <optional>

#include "desktop/render/problems.h"
#include "desktop/render/quad_batch.h"
#include "desktop/render/sprites.h"
#include "desktop/text/text_layout.h"
#include "platform/ui/layout.h"

namespace sb {

class World;

class InterfacePass {
 public:
  InterfacePass(std::string iconFolder, ModelPass& models, Problems& problems);

  // Reads the world for the two calls that follow. May change the bound framebuffer.
  void Prepare(glm::ivec2 pictureSize);
  void DrawBehindWorld() const { batch_.Draw(0, behindEnd_); }
  void DrawOverWorld() const { batch_.Draw(behindEnd_, end_); }
  // The scene's hidden panels still have pictures or glyphs to be made ahead of time.
  bool warming() const { return warmNext_ < warmEnd_; }

 private:
  struct RequestHash {
    size_t operator()(const TextRequest& request) const;
  };
  using Layouts = std::unordered_map<TextRequest, TextLayout, RequestHash>;
  // What a label's text was last laid out as, kept while neither its text nor its box changes.
  struct LabelLayout {
    uint64_t revision;
    TextRequest setting;  // without the text
    const Layouts::value_type* layout;
  };

  void Resize(glm::ivec2 pictureSize);
  void Collect(const std::vector<Widget>& widgets);
  void AddWidget(const Widget& widget);
  void AddImage(const Image& image, const Widget& widget, const Pose& pose);
  void AddPanel(Quad quad, const Image& image, const Widget& widget, const Pose& pose);
  void AddIcon(Quad quad, const Image& image, const Widget& widget, Pose pose);
  void AddLabel(const Label& label, const Widget& widget, const Pose& pose);
  void AddLetter(const PlacedGlyph& letter, float size, float swell, glm::vec4 color, const Widget& widget,
                 const Pose& pose);
  // Null for a label with nothing to show.
  const Layouts::value_type* LayOut(const Label& label, Vec2 box);
  void Warm();
  bool WarmObject(const Object& object, std::chrono::steady_clock::time_point until);
  Vec2 PixelsPerUnit(const Widget& widget) const { return zoom_ * glm::abs(widget.scale); }

  std::string iconFolder_;
  ModelPass& models_;
  Problems& problems_;
  Fonts fonts_;
  std::optional<Sprites> sprites_;
  Layouts layouts_;
  std::unordered_map<const Label*, LabelLayout> labelLayouts_;
  QuadBatch batch_;

  glm::ivec2 pictureSize_{0};
  Vec2 zoom_{1};
  size_t behindEnd_ = 0, end_ = 0;

  // How far the warming has gone through the objects of the scene it began in.
  const World* warmedWorld_ = nullptr;
  std::string warmedScene_;
  size_t warmNext_ = 0, warmEnd_ = 0;
};

}  // namespace sb
