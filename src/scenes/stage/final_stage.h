// What the last two stages show that the others do not: in the final stage a boss bar that follows whoever
// the present step has brought, and the Wraith's revivals under it; in the endless stage the level that the
// crowd has reached, and a word each time it rises.
#pragma once

#include "scenes/stage/stage.h"

namespace sb {

// Whether the boss of the final stage's present step stands on the field; the bar shows only while one does.
bool StepBossUp(const RespawnEnemy& director);
// Gives the bar the name and the face of the step's boss.
void FollowStepBoss(Label& name, Image& portrait, const RespawnEnemy& director);

// Under the boss bar; the Wraith shows it while he has revivals left.
Object& AddRevivalLabel(Object& bar);

void AddEndlessLevel(const Stage& stage);

}  // namespace sb
