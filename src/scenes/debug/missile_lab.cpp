#include "scenes/debug/missile_lab.h"

#include "game/core/database.h"
#include "game/run/spells/tracking_missile.h"
#include "scenes/kit/widgets.h"
#include "scenes/stage/stage.h"

namespace sb {
namespace {

constexpr float kSecondsEach = 0.7f;

// Gives the caster its next pair whenever it has thrown one, and tells which one that was.
class MissileParade final : public Component {
 public:
  explicit MissileParade(Cast_TrackingMissile& caster) : caster_(caster) {}

  std::string thrown;

 private:
  void OnStart() override { Next(); }
  void OnUpdate() override {
    if (caster_->Magic_CurTime < std::exchange(counted_, caster_->Magic_CurTime)) Next();
  }

  void Next() {
    thrown = caster_->MagicType + " " + caster_->Magicstr;
    caster_->MagicType = kMissileElements[turn_ / std::size(kMissileSizes) % std::size(kMissileElements)];
    caster_->Magicstr = kMissileSizes[turn_ % std::size(kMissileSizes)];
    ++turn_;
  }

  Ref<Cast_TrackingMissile> caster_;
  float counted_ = 0;
  size_t turn_ = 0;
};

}  // namespace

void BuildMissileLab() {
  const int number = std::clamp(Database::data.Stage, 1, 4);
  const Stage stage = BuildStage(number);
  // The director knows its stage by the scene's name, which this one lacks.
  stage.director.Stage_Setting(number);
  auto& missiles = stage.player.Add<Cast_TrackingMissile>();
  missiles.damage = 3;
  missiles.Magic_CoolTime = kSecondsEach;
  auto& parade = stage.player.Add<MissileParade>(missiles);
  kit::Live(
      stage.hud, Top(300, 64), [parade = Ref(parade)] { return parade->thrown; }, kit::kOnField.Sized(48));
}

}  // namespace sb
