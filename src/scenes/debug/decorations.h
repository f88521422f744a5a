#pragma once

namespace sb {

// "Decorations": the small movers, fades and widgets that no main screen carries, each at work: a turning
// mage, coin and scroll, a gem on its arc, pictures that pop and fade, a sliding strip, the screen's size and
// a list that opens at its start.
void BuildDecorations();

// "StageExtras": the first stage with a panel that holds the run once it is under way until it is closed, and
// then lets the king's banner slide in.
void BuildStageExtras();

}  // namespace sb
