// The ground, and the weather over it.
#pragma once

#include "platform/world/object.h"

namespace sb {

// A pattern and its scattered props. Both are functions of the world position, so tiles show no seam however
// they move.
struct GroundTexture {
  enum class Pattern { Dunes, Meadow, Rock, Cobbles, Ash, Stars, Tiles };
  struct Prop {
    std::string model;
    float perHundredSquareUnits = 1;
    float size = 1;
    bool sways = false;
  };

  Pattern pattern = Pattern::Meadow;
  Color base, patch, accent;
  std::vector<Prop> props = {};
  // The natural size: world units from one repeat of the pattern to the next, across and along.
  Vec2 side{24};
  std::string name = {};
};

struct GroundMaterial {
  // Kept in a static by whoever defines it.
  const GroundTexture* texture = nullptr;
  // How often the pattern repeats, relative to its natural size, across and along.
  Vec2 textureScale{1};
};

// A flat square around its object.
class GroundTile final : public Listed<GroundTile> {
 public:
  GroundTile(std::shared_ptr<GroundMaterial> tileMaterial, float tileSide)
      : material(std::move(tileMaterial)), side(tileSide) {}

  std::shared_ptr<GroundMaterial> material;
  float side;
};

// Sways the props that can. Without one the air is still.
class Breeze final : public Listed<Breeze> {
 public:
  float WindPower = 0, WindSpeed = 0;
  float WindBurstsPower = 0, WindBurstsSpeed = 0, WindBurstsScale = 1;
  float MicroPower = 0, MicroSpeed = 0, MicroFrequency = 0;
  float GrassRenderDist = 30;
  // Paints the gusts on the ground.
  bool debugView = false;
};

// Drifting cloud, drawn as a stack of level sheets that is thickest at `position`.
class CloudLayers final : public Listed<CloudLayers> {
 public:
  std::vector<glm::mat4> layers;
  float position = 0;
  float height = 1;
  Color color = kWhite;
};

}  // namespace sb
