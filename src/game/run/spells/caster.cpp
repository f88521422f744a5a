#include "game/run/spells/caster.h"

#include "game/run/lookup.h"
#include "game/run/movement.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"

namespace sb {

float Caster::CoolTime() const { return std::max(Magic_CoolTime, kShortestCoolDown); }

float Caster::CoolDown() const {
  return std::max(CoolTime() * object().Need<PlayerCtrl>().BaseAttackSpeed, kShortestCoolDown);
}

SearchingTarget& Caster::aim() const { return object().Need<SearchingTarget>(); }

void Caster::ResetData() {
  Magic_CurTime = 0;
  isSummonMagic = isMagic_Launched = false;
}

// Nothing is cast while time stands still: a cool-down of zero would otherwise fire in every frame of a
// pause.
void Caster::OnUpdate() {
  if (Time::delta > 0 && !PlayerIsDead()) Cycle();
}

void Caster::Cycle() {
  if (!Ready()) {
    Magic_CurTime += Time::delta;
  } else if (aim().existTarget) {
    Cast_Magic();
    isSummonMagic = true;
  }
  if ((isSummonMagic && isMagic_Launched) || Magic_CurTime >= StuckLimit()) ResetData();
}

Caster* CasterOf(Spell spell) {
  Caster* found = nullptr;
  ThePlayer().ForEach<Caster>([&](Caster& caster) {
    if (caster.spell == spell) found = &caster;
  });
  return found;
}

}  // namespace sb
