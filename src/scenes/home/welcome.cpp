// What greets a new player: the letter in the mailbox, and the first play's gift.
#include "game/shop/mail_button.h"
#include "scenes/home/economy.h"
#include "scenes/home/shop_cards.h"
#include "scenes/kit/motion.h"

namespace sb {

using namespace kit;

// Opening and closing go through MailButton instead of the kit's Opens and Closes, so the
// component has to hold the panel itself.
void AddMail(Home& home) {
  const Dialog dialog = Popup("MailPanel", "Mail", {960, 1240});
  Object& letter = Plate(dialog.body, Fill(), kCream).object();
  Icon(letter, Pin(anchor::kTop, {0, 30}, {150, 150}), "mail");
  Term(letter, Top(186, 80, 50), "MailSubject", kHeading.Sized(52).In(kRaised));
  Term(letter, Fill(56, 280, 56, 150), "MailBody", kBody.Sized(38).In(kInk).Left());
  Term(letter, Fill(56, 920, 170, 44), "MailSender", kBody.In(kRaised).Right());
  Icon(letter, Pin(anchor::kBottomRight, {-44, -34}, {110, 110}), "flower");

  // It stands on an object of its own, since the panel is inactive until the mail is opened.
  MailButton& mail = Object::Create("MailButton").Add<MailButton>();
  mail.Mail_Panel = dialog.root;
  // The dot hangs on the face of the tile, not on the tile, so it sinks with the face when the
  // tile is pressed.
  mail.Alert = AlertDot(
      MenuTile(home.leftMenu, Home::kMenuTile, "mail", "Mail", Call<&MailButton::OpenMail>(mail)).face);
  CloseButton(dialog.window, Call<&MailButton::CloseMail>(mail));
}

void AddFirstPlayGift(Home& home, FreeMagnetic& magnet) {
  // In front of the tutorial, which begins at the same moment.
  const Dialog dialog = Popup("FirstUser_Panel", "GiftTitle", {900, 1060}, order::kTutorial + 1);
  shop::AddRays(dialog.body, Pin(anchor::kTop, {0, -30}, {520, 520}), kGold);
  // Bob writes localPosition, here up to 12 units each way, and leaves the pinned place alone.
  Icon(dialog.body, Pin(anchor::kTop, {0, 80}, {300, 300}), "magnet").object().Add<Bob>(Vec2(0, 12));
  Term(dialog.body, Top(470, 230, 20), "GiftInfo");
  // This popup gets no cross, so the back key is tied to the thanks button instead.
  PressOnBack(
      TextButton(dialog.body, Bottom(10, 136, 170), "GiftThanks", kConfirm, Closes(dialog.root)).button);

  // Popup leaves the panel inactive and nothing in this function shows it. The OpenEvent gets the
  // root, the notice and the magnet.
  OpenEvent& gift = home.controller.Add<OpenEvent>();
  gift.FirstUser_Panel = dialog.root;
  gift.Warning = LowNotice("GiftWarning", 630);
  gift.FM = magnet;
}

}  // namespace sb
