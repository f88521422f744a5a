/*
 * Builds a normal stage and adds three things to it: waves of extra enemies beside a poison
 * breath, a component that gathers ground materials and tiles, and a stop zone. The first two are
 * components on the stage's controller and do their work in OnStart, once the scene runs. The
 * extra enemies take their strength from the stage's RespawnEnemy and are added to its count.
 */
#include "scenes/debug/special_stage.h"

#include "game/core/database.h"
#include "game/enemies/attacks/attack.h"
#include "game/layers.h"
#include "game/run/field.h"
#include "platform/visual/model.h"
#include "scenes/stage/grounds.h"
#include "scenes/stage/stage.h"

namespace sb {
namespace {

constexpr Kind kStrays[] = {Kind::Bloom,      Kind::Gloom,        Kind::GolemEarth,
                            Kind::GrimReaper, Kind::SkeletonMage, Kind::WindMage};
constexpr const char* kThemes[] = {"Gold", "Gem", "Soul"};
constexpr float kSecondsBetweenWaves = 20;

// Tougher than the stage's own, so that they live to show their attacks.
void ReleaseStrays() {
  RespawnEnemy& director = TheController<RespawnEnemy>();
  // The index starts at 0 in each wave, so a kind keeps its theme: Bloom gets Gold, Gloom Gem,
  // GolemEarth Soul, and GrimReaper starts over with Gold.
  for (size_t index = 0; const Kind kind : kStrays) {
    EnemyAI& stray = Take<EnemyAI>(kind, PointAroundPlayer(6));
    // Both values are set so that a stray starts at full health: with enemy_MaxHp at 50 it has 500
    // of 500. The director is read at each release, so later waves follow its current values.
    stray.CurHp = stray.MaxHp = director.enemy_MaxHp * 10;
    stray.Damage = director.enemy_Damage;
    stray.exp = director.baseExp;
    stray.nav->speed = director.speed;
    stray.Stage_Type = kThemes[index++ % std::size(kThemes)];
    // Each stray is entered in the director's count, six per wave.
    ++director.summon_count;
  }
}

void LayPoisonBreath() {
  const Vec3 mouth(4, 0.5f, -4);
  for (const Kind part : {Kind::PoisonBreathStart, Kind::PoisonBreath, Kind::PoisonBreathBeam})
    Take(part).SetPosition(mouth);
  // The impact lies three units in front of the mouth, where the other three parts share one
  // position.
  Lay(Kind::PoisonBreathImpact, 1, mouth + kForward * 3.f);
}

class Menagerie final : public Component {
  void OnStart() override { Run(Waves()); }

  static Routine Waves() {
    co_await Seconds(1);
    LayPoisonBreath();
    // The pause is the loop's step, so it follows each wave: the waves come about 1, 21 and 41
    // seconds after the start, and so on without end.
    for (;; co_await Seconds(kSecondsBetweenWaves)) ReleaseStrays();
  }
};

// The stage is played on the ground of the furthest stage reached, which the field's tiles know by the time
// the scene starts.
class FurthestGround final : public Component {
  void OnStart() override {
    GroundManager& dresser = Object::Create("GroundManager").Add<GroundManager>();
    // Materials are appended from stage 1 upwards, so that of stage n stands at index n - 1.
    for (int stage = 1; stage <= kFinalStage; ++stage)
      dresser.Stage_Mat.push_back(
          std::make_shared<GroundMaterial>(GroundMaterial{GroundsOf(stage).firstGroundTex}));
    for (GroundTile* tile : GroundTile::All()) dresser.Ground.emplace_back(tile);
  }
};

void AddStopZone(Vec3 at, float radius) {
  Object& zone = Object::Create("StopZone");
  zone.localPosition = at;
  zone.Add<Inside_Col>();
  zone.Add<Collider>(Collider::Circle(radius), layer::kZone, layer::kEnemy);
  // The decal takes a full width and the collider a radius, hence the doubling: radius 2 gives a
  // rune of 4 by 4 that matches the circle.
  zone.Add<Decal>(Decal::Form::Rune, Hex(0x3FA7FF), Vec2(radius * 2));
}

}  // namespace

void BuildSpecialStage() {
  const Stage stage = BuildStage(std::clamp(Database::data.Stage, 1, 4));
  stage.controller.Add<Menagerie>();
  stage.controller.Add<FurthestGround>();
  AddStopZone({-3, 0, 3}, 2);
}

}  // namespace sb
