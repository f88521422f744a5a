/*
 * Moves pictures between OpenGL, image files and `Bitmap`, whose rows are tightly packed RGBA with
 * the top one first. SDL surfaces serve as go-betweens and are freed on every way out by the
 * `Surface` pointer.
 */
#include "desktop/render/bitmap.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace sb {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap ReadPixels(glm::ivec2 size) {
  Bitmap bitmap(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL delivers the bottom row first. Of five rows, 0 and 4 change places, then 1 and 3, and
  // the middle one stays.
  for (int y = 0; y < size.y / 2; ++y)
    std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + size.x, &bitmap.at(0, size.y - 1 - y));
  return bitmap;
}

Bitmap RasterizeSvg(const std::string& path, glm::ivec2 box) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return Bitmap();
  const Surface drawing(IMG_LoadSizedSVG_RW(file, box.x, box.y), SDL_FreeSurface);
  // The loader leaves the stream open, so it is closed here whether or not the drawing was read.
  SDL_RWclose(file);
  if (!drawing) return Bitmap();
  Bitmap bitmap({drawing->w, drawing->h});
  SDL_ConvertPixels(drawing->w, drawing->h, drawing->format->format, drawing->pixels, drawing->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), drawing->w * 4);
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
  // The surface below borrows these pixels instead of copying them, so the copy must outlive it.
  Bitmap opaque = bitmap;
  for (Bitmap::Pixel& pixel : opaque.pixels) pixel.a = 255;
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(opaque.pixels.data(), opaque.size.x, opaque.size.y,
                                                           32, opaque.size.x * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
}

}  // namespace sb
