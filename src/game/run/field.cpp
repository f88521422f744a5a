/*
 * Keeps the ground under the player by moving tiles instead of making new ones. A CenterField that
 * the detector enters or stays in names its tile as the centre and raises isMoveField; FieldCtrl
 * lays out the other tiles in its late update and then asks the NavigationBaker for a rebuild.
 * GroundManager stands apart and sets the ground's material once, at creation.
 */
#include "game/run/field.h"

#include "game/core/database.h"

namespace sb {
namespace {

constexpr float kTileSide = 30;
constexpr float kSettleSeconds = 1.5f;

const std::array<Symbol, FieldCtrl::kTiles>& PlaneTags() {
  static const auto tags = [] {
    std::array<Symbol, FieldCtrl::kTiles> made;
    for (int k = 0; k < FieldCtrl::kTiles; ++k) made[k] = Symbol("Plane" + std::to_string(k));
    return made;
  }();
  return tags;
}

std::optional<int> GridIndexOf(const Object& tile) {
  const auto& tags = PlaneTags();
  const auto found = std::ranges::find_if(tags, [&](Symbol tag) { return tile.HasTag(tag); });
  return found == tags.end() ? std::nullopt : std::optional(static_cast<int>(found - tags.begin()));
}

// How many steps, 0 to 2, from `from` to `to` in a wrapping line of three.
int StepsAcross(int from, int to) { return ((to - from) % 3 + 3) % 3; }

}  // namespace

void FieldCtrl::OnCreate() { field_x = field_z = kTileSide; }

void FieldCtrl::OnLateUpdate() {
  if (!isMoveField) return;
  MoveField(*CenterObj);
  // False means out of date, so the baker rebuilds at its next update, when the tiles are already
  // in place.
  field[0]->Need<NavigationBaker>().ReNavField = false;
  isMoveField = false;
}

void FieldCtrl::MoveField(const Object& centre) {
  const std::optional<int> c = GridIndexOf(centre);
  if (!c) return;
  // Indexed by steps: none, one forward, or two, which in a line of three is the same as one back.
  // Rows run towards -z, hence the opposite signs. With tile 0 as the centre, tile 8 is two steps
  // off both ways and goes to x - 30, z + 30.
  const float offsetX[] = {0, field_x, -field_x}, offsetZ[] = {0, -field_z, field_z};
  const Vec3 middle = centre.position();
  for (int j = 0; j < kTiles; ++j) {
    if (j == *c) continue;
    const int dc = StepsAcross(*c % 3, j % 3), dr = StepsAcross(*c / 3, j / 3);
    field[j]->SetPosition({middle.x + offsetX[dc], 0, middle.z + offsetZ[dr]});
  }
}

void CenterField::OnContactBegin(Object& other) {
  if (other.HasTag("Detector")) BecomeCentre();
}

void CenterField::OnContactStay(Object& other) {
  if (other.HasTag("Detector") && !IsCentre()) checkfield = true;
}

void CenterField::OnContactEnd(Object& other) {
  if (!other.HasTag("Detector")) return;
  checkfield = false;
  curTime = 0;
}

void CenterField::OnUpdate() {
  // Time adds up only while `checkfield` is set, because the second test is not reached otherwise.
  if (!checkfield || (curTime += Time::delta) <= kSettleSeconds) return;
  // The tile may have become the centre while the timer ran; then only the timer is stopped, and
  // no new layout is asked for.
  if (IsCentre()) {
    checkfield = false;
  } else {
    BecomeCentre();
  }
  curTime = 0;
}

void CenterField::BecomeCentre() {
  fieldCtrl->CenterObj = object();
  fieldCtrl->isMoveField = true;
}

void NavigationBaker::OnUpdate() {
  // Sets the flag and tests its old value in one step, so several requests before an update cost a
  // single build.
  if (std::exchange(ReNavField, true)) return;
  NavBaker();
}

void GroundManager::OnCreate() {
  const int stage = Database::data.Stage;
  if (stage < 1 || stage > std::ssize(Stage_Mat)) return;
  for (GroundTile* ground : Ground) ground->material = Stage_Mat[stage - 1];
}

}  // namespace sb
