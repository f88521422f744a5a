/*
 * Draws models into offscreen framebuffers, reads the pixels back and saves them as numbered PNG
 * pages beside a text index. The portrait sheet gives each model a viewport of its own, while the
 * field sheet gathers props in the pass and draws them in one go. WriteModelSheets runs both over
 * the library's names with one shared pass.
 */
#include "playtest/model_sheet.h"

#include <fmt/core.h>

#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "desktop/render/gl.h"

namespace sb {
namespace {

constexpr int kSamples = 4;
constexpr int kFieldColumns = 3, kFieldRows = 5;
constexpr int kPortraitColumns = 8, kPortraitRows = 5, kPortraitCell = 220;

// Paints with several samples per pixel, then resolves into a single-sample framebuffer, since GL
// cannot read pixels straight from a multisampled one.
template <class Paint>
Bitmap Picture(glm::ivec2 size, Paint paint) {
  const gl::Framebuffer smooth(size, kSamples), plain(size);
  smooth.Bind();
  paint();
  smooth.CopyTo(plain.id());
  return ReadPixels(size);
}

void Clear(Color color) {
  // glClear obeys the depth mask: if an earlier draw had left depth writes off, the old depths
  // would stay.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

template <class Sheet>
void WritePages(std::span<const std::string> names, size_t perPage, const std::string& folder,
                const char* kind, std::ostream& index, Sheet sheet) {
  for (size_t first = 0; first < names.size(); first += perPage) {
    // The last page takes what is left: 47 names at 40 a page give pages of 40 and 7.
    const auto page = names.subspan(first, std::min(perPage, names.size() - first));
    const std::string file = fmt::format("models_{}_{}.png", kind, first / perPage + 1);
    SavePng(sheet(page), fmt::format("{}/{}", folder, file));
    index << file << ':';
    for (const std::string& name : page) index << ' ' << name;
    index << '\n';
  }
}

}  // namespace

Bitmap PortraitSheet(ModelPass& pass, std::span<const std::string> names, int columns, int cell) {
  const int count = static_cast<int>(names.size());
  // Rounded up, so that 9 names in 8 columns get (9 + 7) / 8 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  Bitmap sheet = Picture(glm::ivec2(columns, rows) * cell, [&] {
    Clear(kClear);
    for (int i = 0; i < count; ++i) {
      // GL measures a viewport from the lower left corner, so rows are turned over: of 5 rows,
      // name 0 lands at y = 4 * cell.
      glViewport(i % columns * cell, (rows - 1 - i / columns) * cell, cell, cell);
      pass.DrawPortrait(Symbol(names[i]));
    }
  });
  const glm::vec4 backdrop(150, 160, 190, 255);
  // Takes the colour as already multiplied by alpha: a pixel of alpha 255 stays as it is, one of
  // alpha 0 gets the whole backdrop, and the alpha comes to 255.
  for (Bitmap::Pixel& pixel : sheet.pixels) pixel = glm::vec4(pixel) + backdrop * (1 - pixel.a / 255.f);
  return sheet;
}

Bitmap FieldSheet(ModelPass& pass, std::span<const std::string> names) {
  const Vec3 eye(0, 13, -8);
  const glm::mat4 view = glm::lookAtLH(eye, eye + Euler(60, 0, 0) * kForward, kUp);
  return Picture({540, 960}, [&] {
    Clear(Hex(0xE3BB78));
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
      // The first names stand farthest away. Name 0 gets rowsUp 4, a spread of 3.8 and z = -7 + 4
      // * 3.6 = 7.4; the nearest row has a spread of 2.6 at z = -7.
      const int rowsUp = kFieldRows - 1 - i / kFieldColumns;
      const float spread = 2.6f + 0.3f * rowsUp;
      const Vec3 place((i % kFieldColumns - 1) * spread, 0, -7 + rowsUp * (2.6f + 0.25f * rowsUp));
      pass.AddProp({.model = Symbol(names[i]), .position = place - kRight * (spread / 4), .yaw = 180});
      pass.AddProp({.model = Symbol(names[i]), .position = place + kRight * (spread / 4), .yaw = 134});
    }
    pass.Draw(view, glm::perspectiveLH(glm::radians(60.f), 9.f / 16, 1.f, 100.f));
  });
}

void WriteModelSheets(const ModelLibrary& library, const std::string& folder) {
  ModelPass pass(library);
  const std::vector<std::string> names = library.Names();
  std::ofstream index(folder + "/models.txt");
  WritePages(names, kPortraitColumns * kPortraitRows, folder, "portraits", index,
             [&](auto page) { return PortraitSheet(pass, page, kPortraitColumns, kPortraitCell); });
  WritePages(names, kFieldColumns * kFieldRows, folder, "field", index,
             [&](auto page) { return FieldSheet(pass, page); });
  // A stream that failed to open or to take a line stays failed, so one check at the end covers
  // the whole index.
  if (!index.flush()) throw std::runtime_error("cannot write " + folder + "/models.txt");
}

}  // namespace sb
