/*
 * Lays nine square tiles in a grid of three by three and registers each with both the FieldCtrl
 * and the navigation surface. The player gets a tiny detector that responds to the tile layer.
 */
#include "scenes/stage/field.h"

#include "game/layers.h"
#include "game/run/field.h"

namespace sb {
namespace {

constexpr float kTileSide = 30;
constexpr float kDetectorRadius = 0.05f;

// In the plain grid, with tile 4 under the player.
Vec3 HomeOf(int tile) {
  // Columns run along x and rows down z: tile 0 is at (-30, 0, 30), tile 4 at the origin and tile
  // 5 at (30, 0, 0).
  return {static_cast<float>(tile % 3 - 1) * kTileSide, 0, static_cast<float>(1 - tile / 3) * kTileSide};
}

Object& AddTile(Object& field, int tile, const Stage& stage) {
  const std::string name = "Plane" + std::to_string(tile);
  Object& plane = field.AddChild(name).SetTag(Symbol(name));
  plane.localPosition = HomeOf(tile);
  plane.Add<GroundTile>(stage.manager.Groundmat, kTileSide);
  plane.Add<Collider>(Collider::Box(kTileSide, kTileSide), layer::kTile);
  plane.Add<CenterField>();
  return plane;
}

void AddDetector(Object& player) {
  Object& detector = player.AddChild("Detector").SetTag("Detector");
  // The radius is tiny beside a side of 30, so it seldom touches two tiles at once.
  detector.Add<Collider>(Collider::Circle(kDetectorRadius), 0, layer::kTile);
}

}  // namespace

void AddField(const Stage& stage) {
  Object& field = Object::Create("Field");
  FieldCtrl& control = field.Add<FieldCtrl>();
  NavSurface& surface = field.Add<NavSurface>();
  surface.tileSide = kTileSide;
  for (int tile = 0; tile < FieldCtrl::kTiles; ++tile) {
    control.field[tile] = AddTile(field, tile, stage);
    surface.tiles.emplace_back(control.field[tile]);
  }
  // Set after the loop, when the surface lists all nine tiles.
  control.field[0]->Add<NavigationBaker>().surfaces = surface;
  AddDetector(stage.player);
}

}  // namespace sb
