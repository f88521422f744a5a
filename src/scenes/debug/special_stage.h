#pragma once

namespace sb {

// "Stage_Special": an endless field on which the kinds that no roster holds fight too, with a stop zone and a
// poison breath near the start.
void BuildSpecialStage();

}  // namespace sb
