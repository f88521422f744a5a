/*
 * Puts six spell casters on the player and switches each off as soon as it is added, so that
 * having the component does not yet mean casting the spell.
 */
#include "scenes/stage/elemental_spells.h"

#include "game/run/spells/arcane_charge_blast.h"
#include "game/run/spells/earth_spike.h"
#include "game/run/spells/orbit_sphere.h"
#include "game/run/spells/stone_shield.h"
#include "game/run/spells/strike_fire_sphere.h"
#include "game/run/spells/strike_thunder.h"
#include "scenes/templates/templates.h"

namespace sb {

void AddElementalSpells(Object& player) {
  player.Add<Cast_EarthSpike>().SetEnabled(false);
  player.Add<Cast_ArcaneChargeBlast>().SetEnabled(false);
  player.Add<Cast_OrbitSphere>().SetEnabled(false);
  player.Add<Cast_LightningPillarBlast>().SetEnabled(false);
  Cast_StrikeSphereBlast& fireSphere = player.Add<Cast_StrikeSphereBlast>();
  // Of the six, this caster alone is handed an object here, before it is switched off.
  fireSphere.UpDownobj = StrikeFireSphereCast();
  fireSphere.SetEnabled(false);
  player.Add<Cast_EarthShield>().SetEnabled(false);
}

}  // namespace sb
