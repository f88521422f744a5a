/*
 * Drives the mail alert from three saved flags: it shows while at least one is unset, and opening
 * the mail sets all three and saves.
 */
#include "game/shop/mail_button.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"

namespace sb {

void MailButton::OnUpdate() {
  Data& data = Database::data;
  // Recomputed on every update, so Mail_New follows the flags.
  data.Mail_New = !(data.OpenGetGold && data.OpenGetMagetic && data.Update0130);
  Alert->SetActive(data.Mail_New);
}

void MailButton::OpenMail() {
  Sounds().PlayButtonSound();
  Mail_Panel->SetActive(true);
  Data& data = Database::data;
  data.OpenGetGold = data.OpenGetMagetic = data.Update0130 = true;
  data.Mail_New = false;
  Database::SaveData();
}

void MailButton::CloseMail() {
  Sounds().PlayButtonSound();
  Mail_Panel->SetActive(false);
}

}  // namespace sb
