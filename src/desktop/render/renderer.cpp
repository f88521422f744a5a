/*
 * Paints a frame into an offscreen picture, which `Draw` copies to the window between bars and
 * `Capture` reads back. Both go through `Passes::Paint`, which layers the back of the interface,
 * the world and the front of the interface.
 */
#include "desktop/render/renderer.h"

#include "desktop/render/interface_pass.h"
#include "desktop/render/model_pass.h"
#include "desktop/render/world_renderer.h"
#include "platform/visual/camera.h"
#include "platform/visual/ground.h"

namespace sb {
namespace {

constexpr Color kInk = Hex(0x1B1533), kBars = Hex(0x0E0B1C);
constexpr int kSamples = 4;

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Without a GPU multisampling doubles the cost of a frame, which only a few models over a backdrop can
// afford.
bool IsLightScene(glm::ivec2 size) { return GroundTile::All().empty() && size.y <= 1200; }

}  // namespace

Box Letterbox(glm::ivec2 windowSize) {
  const Vec2 scale = Vec2(windowSize) / kCanvasSize;
  // The smaller scale makes the whole canvas fit. At least one pixel remains, so a window of no
  // size still yields a picture that can be created.
  const Vec2 size = glm::max(glm::round(kCanvasSize * std::min(scale.x, scale.y)), 1.f);
  const Vec2 corner = glm::floor((Vec2(windowSize) - size) / 2.f);
  return {corner, corner + size};
}

class Renderer::Passes {
 public:
  Passes(const std::string& assetFolder, bool alwaysSmooth)
      : library_(assetFolder + "/models"),
        models_(library_),
        world_(models_, assetFolder),
        interface_(assetFolder + "/icons", models_, problems),
        alwaysSmooth_(alwaysSmooth) {}

  // Leaves the finished picture bound.
  const gl::Framebuffer& Paint(glm::ivec2 size) {
    if (!picture_ || picture_->size() != size) Resize(size);
    // Comes before the target is bound, because it may bind another framebuffer.
    interface_.Prepare(size);
    const Camera* camera = Camera::Main();
    const bool multisample = camera && (alwaysSmooth_ || IsLightScene(size));
    // Made when first needed and kept until the size changes.
    if (multisample && !multisampled_) multisampled_.emplace(size, kSamples);
    (multisample ? multisampled_ : picture_)->Bind();
    Clear(camera ? camera->background : kInk);
    interface_.DrawBehindWorld();
    if (camera) world_.Draw(*camera);
    // Resolves the samples before the front of the interface is drawn, which therefore goes
    // straight into the plain picture. Nothing binds that again, so this must leave it bound.
    if (multisample) multisampled_->CopyTo(picture_->id());
    interface_.DrawOverWorld();
    return *picture_;
  }

  bool warming() const { return interface_.warming(); }

  // Declared before `interface_`, which keeps a reference to it.
  Problems problems;

 private:
  void Resize(glm::ivec2 size) {
    picture_.emplace(size);
    // It has the old size; `Paint` makes a new one if a frame needs it.
    multisampled_.reset();
  }

  // The order matters: `models_` refers to `library_`, and the two passes after it are handed
  // `models_`. Members are built downwards and destroyed upwards.
  ModelLibrary library_;
  ModelPass models_;
  WorldRenderer world_;
  InterfacePass interface_;
  bool alwaysSmooth_;
  std::optional<gl::Framebuffer> picture_, multisampled_;
};

Renderer::Renderer(const std::string& assetFolder, Edges edges)
    : passes_(std::make_unique<Passes>(assetFolder, edges == Edges::Smooth || !gl::IsSoftware())) {}

Renderer::~Renderer() = default;

void Renderer::Draw(glm::ivec2 windowSize) {
  const Box box = Letterbox(windowSize);
  const glm::ivec2 size = box.size(), from = box.min, to = box.max;
  passes_->Paint(size);
  // Rebinds the drawing side alone, so the picture stays bound as the source of the blit.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (size != windowSize) Clear(kBars);
  // Source and target have equal size, so pixels are copied one to one.
  glBlitFramebuffer(0, 0, size.x, size.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Renderer::Capture(glm::ivec2 size) {
  passes_->Paint(size);
  // Reads from the picture that `Paint` left bound.
  return ReadPixels(size);
}

bool Renderer::warming() const { return passes_->warming(); }

std::set<std::string> Renderer::TakeProblems() { return passes_->problems.Take(); }

}  // namespace sb
