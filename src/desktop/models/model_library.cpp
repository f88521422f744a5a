/*
 * Loads a folder of model texts into toys, measures the bounds of each one and indexes them by the
 * hash of their names. The constructor does all of this, so the lookups afterwards only read. An
 * index entry holds a position in the toy list, which therefore must keep its order.
 */
#include "desktop/models/model_library.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "desktop/models/model_text.h"
#include "desktop/models/surface.h"

namespace sb {
namespace {

std::vector<ModelFile> ReadFolder(const std::string& folder) {
  // The iterator's order is unspecified; the set sorts the paths, which fixes the order of the
  // toys.
  std::set<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".model") paths.insert(entry.path());
  }
  std::vector<ModelFile> files;
  for (const auto& path : paths) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    files.push_back({path.filename().string(), text.str()});
  }
  return files;
}

void Measure(Toy& toy) {
  constexpr float kPixelsPerUnit = 50;
  // Starts inside out, so that the first point sets both corners.
  toy.low = Vec3(std::numeric_limits<float>::max());
  toy.high = -toy.low;
  for (const ToyPart& part : toy.parts) {
    // Spots have a host and hug its surface, so the bounds do without them.
    if (part.host) continue;
    for (const Surface::Point& point : Tessellate(part, kPixelsPerUnit).points) {
      toy.low = glm::min(toy.low, point.position);
      toy.high = glm::max(toy.high, point.position);
    }
  }
}

}  // namespace

ModelLibrary::ModelLibrary(const std::string& folder) : toys_(ReadToys(ReadFolder(folder))) {
  for (size_t i = 0; i < toys_.size(); ++i) {
    Measure(toys_[i]);
    places_[Symbol(toys_[i].name).hash()] = i;
  }
}

const Toy* ModelLibrary::Find(Symbol id) const {
  const auto place = places_.find(id.hash());
  return place != places_.end() ? &toys_[place->second] : nullptr;
}

std::vector<std::string> ModelLibrary::Names() const {
  std::vector<std::string> names;
  for (const Toy& toy : toys_) names.push_back(toy.name);
  return names;
}

}  // namespace sb
