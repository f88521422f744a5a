// The endless plain: nine square tiles in a three by three grid around the player. Whenever she settles on
// another tile, that one becomes the centre and the other eight move round it, so she never reaches an edge.
// Each move costs one rebuild of the walkable area, in the next frame.
#pragma once

#include <array>

#include "platform/physics/navigation.h"
#include "platform/visual/ground.h"

namespace sb {

// On the parent of the nine tiles. Tile k is tagged "Plane" and k, and lies in column k mod 3 (towards +x)
// and row k div 3 (towards -z).
class FieldCtrl final : public Component {
 public:
  static constexpr int kTiles = 9;

  Ref<Object> CenterObj;
  // A re-layout is due in this frame's late update.
  bool isMoveField = false;
  std::array<Ref<Object>, kTiles> field;
  float field_x = 0, field_z = 0;

  // Lays the others round `centre`; a tile of no grid tag moves nothing.
  void MoveField(const Object& centre);

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
};

// On each tile, whose trigger covers it. Entering a tile makes it the centre at once; one that the "Detector"
// has stayed in for more than a second and a half without being the centre becomes it then, which settles a
// player who stands on a border.
class CenterField final : public Component {
 public:
  // The settle timer runs.
  bool checkfield = false;
  float curTime = 0;

 private:
  void OnCreate() override { fieldCtrl = object().parent()->Need<FieldCtrl>(); }
  void OnContactBegin(Object& other) override;
  void OnContactStay(Object& other) override;
  void OnContactEnd(Object& other) override;
  void OnUpdate() override;

  bool IsCentre() const { return fieldCtrl->CenterObj.get() == &object(); }
  void BecomeCentre();

  Ref<FieldCtrl> fieldCtrl;
};

// On tile 0: builds the walkable area at creation and again in any frame that finds it out of date.
class NavigationBaker final : public Component {
 public:
  Ref<NavSurface> surfaces;
  // The area is up to date.
  bool ReNavField = false;

  void NavBaker() { surfaces->Build(); }

 private:
  void OnCreate() override { NavBaker(); }
  void OnUpdate() override;
};

// Dresses ground in the look of the furthest stage reached, from the first to the fifth; after that it leaves
// the ground as it is.
class GroundManager final : public Component {
 public:
  std::vector<Ref<GroundTile>> Ground;
  std::vector<std::shared_ptr<GroundMaterial>> Stage_Mat;

 private:
  void OnCreate() override;
};

}  // namespace sb
