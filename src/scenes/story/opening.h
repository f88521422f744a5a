#pragma once

namespace sb {

// Shown on the very first play; it ends at home.
void BuildOpeningScene();

}  // namespace sb
