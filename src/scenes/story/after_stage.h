// The short scenes after each boss, "After1Stage" to "After5Stage": the toys of the story on the ground of
// their stage, with captions and music. Each can be skipped and ends at home; the fifth is the ending.
#pragma once

namespace sb {

// `stage` from 1 to 5.
void BuildAfterStage(int stage);

}  // namespace sb
