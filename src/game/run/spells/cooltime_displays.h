// The seconds until each spell can be cast again, for the nine spells that have a display (the magic ball and
// the orbit spheres have none). A display shows exactly while its caster is switched on, and refreshes once a
// second of game time, so it stands still in a pause.
#pragma once

#include "game/run/spells/caster.h"
#include "platform/ui/graphics.h"

namespace sb {

struct CooltimeDisplay {
  // The display's own name, which its object bears.
  std::string_view name;
  Spell spell;
};

inline constexpr CooltimeDisplay kCooltimeDisplays[] = {
    {"ArcaneBlastCooltime_UI", Spell::ArcaneChargeBlast},
    {"EarthSpike_UI", Spell::EarthSpike},
    {"ThunderBlast_UI", Spell::StrikeThunder},
    {"SphereBlast_UI", Spell::StrikeFireSphere},
    {"EarthShield_UI", Spell::StoneShield},
    {"ShadowBeam_UI", Spell::ShadowBeam},
    {"StormWall_UI", Spell::StormWall},
    {"LightCleave_UI", Spell::LightCleave},
    {"BloodSmash_UI", Spell::BloodSmash},
};

class SpellCooltime_UI final : public Component {
 public:
  explicit SpellCooltime_UI(Spell shown) : spell(shown) {}

  const Spell spell;
  Ref<Label> coolTime_text;
  float curtime = 0, maxtime = 0, nowtime = 0;

  // "15", or "14.6" with the detail setting; "-" once the spell is ready and waits for a target.
  static std::string Shown(float secondsLeft);

 private:
  void OnEnable() override;
  Routine Update_Cooltime();
  void Refresh();

  Ref<Caster> caster_;
};

// The panel, which the run controller switches on at scene start. With the setting off it hides itself.
class MagicCooltime_UI final : public Component {
 public:
  // In the order of `kCooltimeDisplays`.
  std::array<Ref<Object>, std::size(kCooltimeDisplays)> displays;

  void CheckMagicCooltime_UI();

 private:
  void OnStart() override;
  void OnUpdate() override { CheckMagicCooltime_UI(); }

  std::array<Ref<Caster>, std::size(kCooltimeDisplays)> casters_;
};

// The two settings: the panel at all, and tenths of seconds.
class ToggleMagicCooltime_UI final : public Component {
 public:
  // Null where no run is going on.
  Ref<Object> coolTimeUI;

  void ToggleCooltimeButton();
  void ToggleCooltimeDetailButton();
};

}  // namespace sb
