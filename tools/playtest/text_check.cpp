/*
 * Makes two passes over the current scene, asking each label for its text and then laying out
 * those in view to collect their faults.
 */
#include "playtest/text_check.h"

#include <fmt/core.h>

#include "desktop/text/label_text.h"
#include "platform/ui/layout.h"
#include "platform/world/world.h"

namespace sb {

void TextCheck::Look() {
  for (const auto& object : World::Current().objects())
    if (const Label* label = object->Get<Label>()) label->text();
  for (const Widget& widget : LayOutInterface()) {
    const Label* label = widget.object->Get<Label>();
    if (!label || !label->enabled() || label->color.a <= 0 || label->size <= 0) continue;
    const TextRequest request = RequestOf(*label, widget.size);
    // The box is part of the key, so a text already checked at one size is laid out again at
    // another.
    if (request.text.empty() ||
        !seen_.insert(fmt::format("{}|{}|{}", request.text, request.box.x, request.box.y)).second)
      continue;
    for (const std::string& fault : FaultsOf(request, LayOutText(request, fonts_), widget.object->name))
      problems_.insert(fmt::format("in {}, {}", SceneName(), fault));
  }
}

}  // namespace sb
