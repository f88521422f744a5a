/*
 * Builds the panel that refunds a spell's gold: a grid with one tile per spell, and a second popup
 * that asks for confirmation. One MagicReset on the panel's root joins the two: a tile hands it
 * the chosen spell, and the buttons of the confirmation answer to it.
 */
#include "game/upgrades/magic_reset.h"

#include "platform/services/text.h"
#include "scenes/home/upgrades.h"

namespace sb {
namespace {

using namespace kit;

void AddSelector(Object& grid, const UpgradeTab& spell, MagicReset& reset) {
  Object& tile = Plate(grid, Pin(anchor::kTop, {0, 0}, {296, 300}), kRaised).object();
  Icon(tile, Top(22, 130), IconOf(spell));
  Term(tile, Top(154, 66, 16), std::string(spell.titleTerm), kBody.Sized(32));
  // The refund is worked out by a source, not written once. It holds `spell` by reference, so the
  // tabs must outlive the panel.
  Counter(tile, Bottom(18, 62, 24), "coin").label.SetSource([&spell] {
    return N0(MagicReset::Refund(spell));
  });
  Tappable(tile, {"MagicReset::" + std::string(spell.resetHandler),
                  [&spell, reset = Ref(reset)] { reset->Choose(spell); }});
}

void AddConfirmation(MagicReset& reset) {
  const Dialog dialog = Popup("MagicResetConfirmation", "MagicResetQuestion", {920, 740});
  reset.Warning_Panel = dialog.root;
  Object& summary = Panel(dialog.body, Top(0, 210), kInk).object();
  // Both labels start empty, as the spell is not known until a tile is tapped.
  reset.TargetText = Words(summary, Top(24, 80, 24), "", kHeading);
  reset.ReturnGoldText = Words(summary, Bottom(24, 80, 24), "", kHeading.In(kGold));
  Term(dialog.body, Top(230, 150, 24), "MagicResetWarning", kBody.In(kMuted));
  // Going back presses this button, so both ways out run NoButton.
  PressOnBack(TextButton(dialog.body, Pin(anchor::kBottomLeft, {0, 0}, {410, 136}), "Cancel", kRaised,
                         Call<&MagicReset::NoButton>(reset))
                  .button);
  TextButton(dialog.body, Pin(anchor::kBottomRight, {0, 0}, {410, 136}), "MagicResetYes", kDanger,
             Call<&MagicReset::YesButton>(reset));
}

}  // namespace

Object& AddMagicReset() {
  const Dialog dialog = Popup("MagicReset", "MagicResetTitle", {1010, 1600}, order::kPanel);
  CloseButton(dialog.window, Closes(dialog.root));
  Term(dialog.body, Top(0, 120, 24), "MagicResetInfo", kBody.In(kMuted));

  MagicReset& reset = dialog.root.Add<MagicReset>();
  reset.Warning = Notice("MagicResetNotice");
  AddConfirmation(reset);
  Object& grid = Column(dialog.body, Fill(0, 146, 0, 0), 18);
  // Lanes turn the column into a grid: three tiles of 296 and two gaps of 18 take 924.
  grid.Need<Stack>().lanes = 3;
  for (const UpgradeTab& tab : UpgradeTabs()) {
    if (tab.isSpell()) AddSelector(grid, tab, reset);
  }
  return dialog.root;
}

}  // namespace sb
