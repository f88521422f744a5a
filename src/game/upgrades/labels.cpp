/*
 * Keeps the texts of upgrade rows current: UpgradeLabels redraws when enabled and whenever the
 * price changes, DefendCurseLabels on each update.
 */
#include "game/upgrades/labels.h"

#include "game/core/database.h"
#include "game/upgrades/purchases.h"
#include "platform/services/services.h"

namespace sb {

void UpgradeLabels::OnEnable() {
  labels_.caption->SetTerm(std::string(upgrade_.captionTerm));
  Refresh();
  WhileEnabled(upgrade_.stat.price->ValueChange, [this] { Refresh(); });
}

void UpgradeLabels::Refresh() {
  // MAX wins over the dash, which stands for a price of zero or less; both are red.
  const bool max = upgrade_.ReadsMax(), free = upgrade_.Price() <= 0;
  labels_.price->SetText(max ? "MAX" : free ? "-" : N0(upgrade_.Price()));
  labels_.price->color = max || free ? kRed : kWhite;
  labels_.caption->color = max && upgrade_.cap.reddensCaption ? cappedCaption : kWhite;
  labels_.level->SetText("Lv " + std::to_string(upgrade_.Level()));
}

void DefendCurseLabels::OnEnable() {
  services().text->SetParameter("DefendCurse", [] { return N0(DefendCurse_Button::Wards()); });
  labels_.caption->SetTerm("보석 업그레이드 : 현재 마왕 저주 개수");
  OnUpdate();
}

void DefendCurseLabels::OnUpdate() {
  static constexpr const char* kKings[] = {"일천왕", "이천왕", "삼천왕", "사천왕"};
  const double price = DefendCurse_Button::Price();
  labels_.price->SetText(price > 0 ? N0(price) : "<color=#FF0000>-</color>");
  const int stage = Database::data.Stage;
  // Stage 1 takes the first title and stage 4 the last; at other stages the label keeps its text.
  if (stage >= 1 && stage <= std::ssize(kKings)) labels_.level->SetText(kKings[stage - 1]);
}

}  // namespace sb
