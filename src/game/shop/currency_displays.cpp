/*
 * Fills labels and pictures from the balances and from the colour of the furthest stage. Balance
 * labels are written once when enabled and again at each change, while Gem_Img looks afresh on
 * every update. Before the first stage there is no colour, and the displays that ask for it leave
 * their content as it was.
 */
#include "game/shop/currency_displays.h"

#include "game/core/database.h"
#include "platform/services/services.h"

namespace sb {

void BalanceText::OnEnable() {
  const auto show = [this] { object().Need<Label>().SetText(N0(currency_.balance.Get())); };
  show();
  WhileEnabled(currency_.balance.ValueChange, show);
}

void StageGemText::OnEnable() {
  Update_GemText();
  // The colour in use can change while the label is enabled, so it listens to all five balances.
  for (int colour = 1; colour <= GemColour::kCount; ++colour) {
    WhileEnabled(Gems(colour).balance.ValueChange, [this] { Update_GemText(); });
  }
}

void Gem_Text::ConvertGem() {
  // Going upwards lets gems cascade. At stage 3, 25 blue give floor(2.5) + 1 = 3 green; with 7
  // green already held, those 10 give 2 yellow.
  for (int colour = 1; colour < std::min(Database::data.Stage, GemColour::kCount); ++colour) {
    const double count = Gems(colour).balance.Get();
    if (count <= 0) continue;
    Gems(colour + 1).Grant(std::floor(count / 10) + 1, "exchange_gem");
    Gems(colour).Spend(count, "exchange_gem");
  }
}

void StageGemText::Update_GemText() {
  if (const GemColour* gems = StageGems()) object().Need<Label>().SetText(N0(gems->balance.Get()));
}

void GemLable::OnEnable() {
  const GemColour* gems = StageGems();
  if (!gems) return;
  // The level is static, so this sets the price colour for every user of Colour().
  level_ = gems->number;
  for (const Ref<Image>& image : ButtonIcon) image->icon = gems->icon;
}

void Gem_Img::OnUpdate() {
  if (const GemColour* gems = StageGems()) object().Need<Image>().icon = gems->icon;
}

void Shop_Gem_Img::OnEnable() {
  const GemColour* gems = StageGems();
  for (int i = 0; gems && i < GemColour::kCount; ++i) Level[i]->SetActive(i + 1 == gems->number);
}

void ChangeTitle::OnEnable() {
  if (const GemColour* gems = StageGems()) object().Need<Label>().SetTerm(gems->titleTerm);
}

void GemValue::OnEnable() {
  object().Need<Label>().SetText(std::to_string(value) + Translate("times") + "\n" +
                                 N0(Database::AverageGem() * value) + Translate("gems"));
}

}  // namespace sb
