/*
 * Switches menu panels on or off, with the button's sound and a save of the record before each
 * switch.
 */
#include "game/core/menu_button.h"

#include "game/core/analytics.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"

namespace sb {

void MenuButton::OpenEvent() {
  Switch(*CharacterPanel, true);
  ReportScreen("event");
}

void MenuButton::Switch(Object& panel, bool shown) {
  Sounds().PlayButtonSound();
  Database::SaveData();
  panel.SetActive(shown);
}

}  // namespace sb
