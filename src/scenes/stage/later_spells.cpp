/*
 * Puts four spell casters on the player and disables each one as it is added, so that owning none
 * of them is the starting state.
 */
#include "scenes/stage/later_spells.h"

#include "game/run/spells/beam_and_wall.h"
#include "game/run/spells/cleave_and_smash.h"

namespace sb {

void AddLaterSpells(Object& player) {
  player.Add<Cast_PlayerShadowBeam>().SetEnabled(false);
  player.Add<Cast_PlayerStormWall>().SetEnabled(false);
  player.Add<Cast_LightCleave>().SetEnabled(false);
  player.Add<Cast_BloodSmash>().SetEnabled(false);
}

}  // namespace sb
