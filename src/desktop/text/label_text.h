// A label's text as it is set in its box, and what is wrong with it there. The renderer and the checks of the
// translations judge a label by these same rules.
#pragma once

#include "desktop/text/text_layout.h"
#include "platform/ui/graphics.h"

namespace sb {

// In the face of the label's language, or else of the current one; `box` is its widget's size.
TextRequest RequestOf(const Label& label, Vec2 box);
// All of that but the text.
TextRequest SettingOf(const Label& label, Vec2 box);

// A text too long for its box, at the smallest size allowed, and every character that no font has. `where`
// names the label's object.
std::vector<std::string> FaultsOf(const TextRequest& request, const TextLayout& layout,
                                  std::string_view where);

}  // namespace sb
