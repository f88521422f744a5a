// Pictures in main memory, and the ways they come and go.
#pragma once

#include <string>
#include <vector>

#include "platform/world/math.h"

namespace sb {

struct Bitmap {
  using Pixel = glm::u8vec4;

  explicit Bitmap(glm::ivec2 bitmapSize = {0, 0}) : size(bitmapSize), pixels(size.x * size.y, Pixel(0)) {}

  Pixel& at(int x, int y) { return pixels[y * size.x + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * size.x + x]; }

  glm::ivec2 size;
  // RGBA, the top row first.
  std::vector<Pixel> pixels;
};

// The lower left part of the bound framebuffer, which must not be multisampled.
Bitmap ReadPixels(glm::ivec2 size);

// The drawing in an SVG file, as large as fits in `box` without stretching. Empty if it cannot be read.
Bitmap RasterizeSvg(const std::string& path, glm::ivec2 box);

// Leaves alpha out. Throws if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace sb
