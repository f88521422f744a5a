// Scenes of the debug edition that show the menus which no main scene uses.
#pragma once

namespace sb {

// The older stage select and the ranking's tabs.
void BuildSpareMenus();
// The opening in two lines.
void BuildSimpleOpening();

}  // namespace sb
