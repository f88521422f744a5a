/*
 * Turns a label and its box into a request for the text layout, and turns the finished layout into
 * readable complaints.
 */
#include "desktop/text/label_text.h"

#include <fmt/core.h>

#include "platform/services/services.h"

namespace sb {
namespace {

// Values 0, 1 and 2 become 0, 0.5 and 1, the shares of free space that the layout expects.
float Share(Label::Align align) { return static_cast<int>(align) / 2.f; }

}  // namespace

TextRequest RequestOf(const Label& label, Vec2 box) {
  TextRequest request = SettingOf(label, box);
  request.text = label.text();
  return request;
}

TextRequest SettingOf(const Label& label, Vec2 box) {
  // The box is rounded so that tiny differences in size still give equal requests: widths of 199.7
  // and 200.2 both become 200.
  return {{},
          CjkStyleOf(label.language.empty() ? services().text->language() : label.language),
          label.size,
          glm::round(box),
          {Share(label.align), Share(label.verticalAlign)},
          label.wrap};
}

std::vector<std::string> FaultsOf(const TextRequest& request, const TextLayout& layout,
                                  std::string_view where) {
  std::vector<std::string> faults;
  if (layout.overflows)
    faults.push_back(
        fmt::format("\"{}\" overflows {} ({} x {})", request.text, where, request.box.x, request.box.y));
  // A missing character is listed once for each time it occurs.
  for (const PlacedGlyph& letter : layout.glyphs)
    if (!letter.glyph.index)
      faults.push_back(
          fmt::format("\"{}\" has no glyph for U+{:04X}", request.text, uint32_t{letter.character}));
  return faults;
}

}  // namespace sb
