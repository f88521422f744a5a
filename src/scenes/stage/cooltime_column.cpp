/*
 * Builds one hidden tile for each entry of kCooltimeDisplays and hands the column to the
 * GameManager. Each tile carries a SpellCooltime_UI for its spell, with a label for that component
 * to write to.
 */
#include "scenes/stage/cooltime_column.h"

#include "game/run/spells/cooltime_displays.h"
#include "scenes/kit/widgets.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kTile = 112, kGap = 14;
constexpr Vec2 kColumnAt{26, 420};

Object& AddTile(Object& column, const CooltimeDisplay& display) {
  Object& tile = Plate(column, Top(0, kTile), kPanel.WithAlpha(0.88f), 30).object();
  tile.name = display.name;
  tile.Need<Image>().borderColor = kRaised;
  Icon(tile, Fill(12, 8, 12, 16), std::string(InfoOf(display.spell).icon));
  SpellCooltime_UI& shown = tile.Add<SpellCooltime_UI>(display.spell);
  shown.coolTime_text =
      Words(tile, Pin(anchor::kBottomRight, {-6, 4}, {kTile - 8, 56}), "", kAmount.Sized(42).Right());
  tile.SetActive(false);
  return tile;
}

}  // namespace

void AddCooltimeColumn(const Stage& stage) {
  // Each tile takes 112 and a gap of 14, so three entries would give 378, the gap after the last
  // included.
  const float height = std::size(kCooltimeDisplays) * (kTile + kGap);
  Object& column = Column(stage.hud, Pin(anchor::kTopLeft, kColumnAt, {kTile, height}), kGap);
  column.name = "MagicCooltime";
  MagicCooltime_UI& panel = column.Add<MagicCooltime_UI>();
  // Tiles keep the table's order, so displays[i] belongs to kCooltimeDisplays[i].
  for (size_t i = 0; i < std::size(kCooltimeDisplays); ++i)
    panel.displays[i] = AddTile(column, kCooltimeDisplays[i]);
  stage.manager.MagicCooltime = column;
}

}  // namespace sb
