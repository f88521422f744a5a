/*
 * Draws every SVG icon of the asset folder into numbered contact sheets. The sorted names are cut
 * into pages, and each page becomes a scene that is added to the world, entered through the pilot
 * and shot to a file.
 */
#include "playtest/icon_sheet.h"

#include <fmt/core.h>

#include <span>

#include "desktop/app.h"
#include "playtest/rig.h"
#include "scenes/kit/widgets.h"

namespace sb {
namespace {

constexpr int kColumns = 5, kRows = 7;
constexpr Vec2 kCell{1080.f / kColumns, 1920.f / kRows};

std::vector<std::string> IconNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "icons"))
    if (entry.path().extension() == ".svg") names.push_back(entry.path().stem());
  // A directory lists its files in no fixed order, and sorting keeps each icon in its place from
  // run to run.
  std::ranges::sort(names);
  return names;
}

void BuildSheet(std::span<const std::string> names) {
  using namespace kit;
  Object& screen = Screen("IconSheet", order::kHud);
  Gradient(screen, Fill(), kRaised, kPanel);
  for (int i = 0; i < std::ssize(names); ++i) {
    // Icon 12 falls in column 2 of row 2, so its corner is at 432 across and about 549 down.
    const Vec2 corner = kCell * Vec2(i % kColumns, i / kColumns);
    Object& cell = Group(screen, names[i], Pin(anchor::kTopLeft, corner, kCell));
    Icon(cell, Pin(anchor::kTop, {0, 20}, {170, 170}), names[i]);
    Words(cell, Bottom(8, 60, 6), names[i], kNote.Sized(26).In(kCream));
  }
}

}  // namespace

int WriteIconSheets(Rig& rig, const std::filesystem::path& folder) {
  const std::vector<std::string> names = IconNames();
  const size_t perSheet = kColumns * kRows;
  int sheets = 0;
  for (size_t first = 0; first < names.size(); first += perSheet, ++sheets) {
    // Eighty names make pages of 35, 35 and 10. The scene's builder copies its page, which ends
    // with this pass.
    const std::vector<std::string> page(names.begin() + first,
                                        names.begin() + std::min(first + perSheet, names.size()));
    const std::string scene = fmt::format("IconSheet{}", sheets + 1);
    rig.world().AddScene(scene, [page] { BuildSheet(page); });
    rig.pilot().Scene(scene);
    rig.Shot(folder / fmt::format("icons_{}.png", sheets + 1));
  }
  return sheets;
}

}  // namespace sb
