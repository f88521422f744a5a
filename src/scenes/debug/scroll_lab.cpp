#include "scenes/debug/scroll_lab.h"

#include "game/core/database.h"
#include "game/pools/pool.h"
#include "game/progression/magnetic_item.h"
#include "scenes/stage/stage.h"

namespace sb {
namespace {

constexpr float kAhead = 2;

// Lays the next scroll once the last one is gone.
class ScrollSupply final : public Component {
  void OnUpdate() override {
    if (scroll_ && scroll_->active() && scroll_->life() == life_) return;
    MagneticItem& laid = LayPickup(Kind::MagicScroll, ThePlayer().position() + kForward * kAhead);
    scroll_ = laid.object();
    life_ = scroll_->life();
  }

  Ref<Object> scroll_;
  uint32_t life_ = 0;
};

}  // namespace

void BuildScrollLab() {
  const int number = std::clamp(Database::data.Stage, 1, 4);
  const Stage stage = BuildStage(number);
  // The director knows its stage by the scene's name, which this one lacks.
  stage.director.Stage_Setting(number);
  AddScrollSupply(stage);
}

void AddScrollSupply(const Stage& stage) { stage.controller.Add<ScrollSupply>(); }

}  // namespace sb
