// The game's collider layers. The player and whatever attacks do the seeking; crowds and pickups are only
// sought.
#pragma once

#include "platform/physics/collider.h"

namespace sb::layer {

inline constexpr Layers kPlayer = 1 << 0;
inline constexpr Layers kEnemy = 1 << 1;
inline constexpr Layers kSpell = 1 << 2;
inline constexpr Layers kObstacle = 1 << 3;  // earth spikes, which stop shots and blades
inline constexpr Layers kEnemyAttack = 1 << 4;
inline constexpr Layers kPickup = 1 << 5;  // also chests and the keeper
inline constexpr Layers kTile = 1 << 6;
inline constexpr Layers kZone = 1 << 7;

}  // namespace sb::layer
