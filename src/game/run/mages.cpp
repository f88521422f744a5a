/*
 * Equips the mage whose button was tapped, if she is owned, and otherwise only sounds an error and
 * shows a warning. Either way the portrait is refreshed and the record saved.
 */
#include "game/run/mages.h"

#include "game/core/analytics.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/run/character.h"
#include "game/run/lookup.h"
#include "game/run/player_displays.h"

namespace sb {

// Compares addresses, so `mage` must be an element of `kMages` itself: a copy of the first mage
// would be judged by her record field.
bool IsOwned(const Mage& mage) { return &mage == &kMages.front() || Database::data.*mage.owned; }

void ChangeButton::OnCreate() {
  Buttontext->SetSource([chosen = mage_.chosen] {
    return Translate(Database::data.*chosen ? "BeingInstall" : "ChangeCharacter");
  });
}

void ChangeButton::InstallButton() {
  const bool owned = IsOwned(mage_);
  if (owned) Equip();
  (owned ? Sounds().ButtonSound : Sounds().ErrorSound)->Play();
  Info_Warning->ShowTerm(owned ? mage_.equippedTerm : "PurchaseWarning");
  portrait->ChangePlayerPic();
  Database::SaveData();
}

void ChangeButton::Equip() {
  Data& data = Database::data;
  data.*mage_.chosen = true;
  Report("gt_game_equipskin", {{"id", mage_.analyticsId}, {"eventId", "gt_game_equipskin"}});
  for (const Mage& other : kMages) {
    if (&other != &mage_ && data.*other.owned) data.*other.chosen = false;
  }
  CharacterAnimation& looks = ThePlayer<CharacterAnimation>();
  looks.ChangeCharacter();
  looks.ResetCharacterPower();
  ThePlayer<Animator>().SetTrigger("Cheer");
}

}  // namespace sb
