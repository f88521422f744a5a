/*
 * Builds the cards, banner and bottom button of a page that offers choices. `AddCard` returns a
 * `CardSlot` with references to the parts that change later, and the other functions take that
 * slot: `MakeTappable` and `AddAdOffer` fill in further fields, while `ShowGold` rewrites its
 * contents. Highlight, tick and ad button start hidden and wait for the page's owner to switch
 * them on.
 */
#include "scenes/stage/card_widgets.h"

#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

// Cards are 276 + 46 = 322 apart, so their tops lie at 520, 842 and 1164. A third card ends at
// 1440, above the bottom button at 1570; a fourth would run into it.
constexpr float kFirstCardTop = 520, kCardHeight = 276, kCardGap = 46, kCardSide = 56;
constexpr float kTextLeft = 272, kRadius = 44;

// The darkest spell colours would sink into the card, so they get a pale ribbon behind them.
class TitleRibbon final : public Component {
 public:
  explicit TitleRibbon(Label& title) : title_(title) {}

 private:
  // Checked on every late update, because the title's colour can change after the card is built.
  // The weights give perceived brightness: pure blue comes to 0.11 and gets the ribbon, pure green
  // to 0.59 and gets none.
  void OnLateUpdate() override {
    const Color ink = title_->color;
    object().Need<Image>().color.a = 0.3f * ink.r + 0.59f * ink.g + 0.11f * ink.b < 0.32f ? 0.9f : 0;
  }

  Ref<Label> title_;
};

void AddPicture(CardSlot& card) {
  card.icon = IconWell(*card.object, Pin(anchor::kLeft, {42, 0}, {192, 192}), "star");
  Object& disc = Plate(*card.object, Pin(anchor::kLeft, {170, 76}, {84, 84}), kRaised, kRound).object();
  card.badge = Icon(disc, Fill(12), "plus");
}

void AddTexts(CardSlot& card, CardText text) {
  Object& face = *card.object;
  Object& ribbon = Panel(face, {{0, 0}, {1, 0}, {kTextLeft - 14, 34}, {-216, 106}}, kCream, 22).object();
  card.title = Words(ribbon, Fill(14, 0, 14, 0), "", kHeading.Sized(52).Left().OneLine());
  ribbon.Add<TitleRibbon>(*card.title);
  if (text == CardText::Description) {
    card.effect = Words(face, Fill(kTextLeft, 112, 40, 36), "", kBody.Sized(38).Left());
    // Leaves `note` unset, so code that handles description cards must not use it.
    return;
  }
  card.effect = Words(face, Fill(kTextLeft, 108, 200, 92), "", kBody.Sized(42).Left());
  card.note = Words(face, Fill(kTextLeft, 184, 200, 40), "", kNote.Sized(36).Left().OneLine());
}

Object& Marker(Object& object) {
  object.Add<PopIn>();
  object.SetActive(false);
  return object;
}

}  // namespace

Label& AddBanner(Object& page, std::string titleTerm, std::string hintTerm, Color glow) {
  const Place halo = Pin(anchor::kTop, {0, -60}, {720, 720});
  Icon(page, halo, "rays", glow.WithAlpha(0.22f)).object().Add<Spin>(12);
  Glow(page, halo, glow.WithAlpha(0.8f));
  Term(page, Top(230, 140, 60), std::move(titleTerm), kBanner.Sized(108).OneLine());
  return Term(page, Top(396, 100, 60), std::move(hintTerm), kOnField.Sized(38));
}

CardSlot AddCard(Object& page, int place, CardText text) {
  const auto row = static_cast<float>(place);
  CardSlot card;
  card.object =
      Group(page, "Card", Top(kFirstCardTop + row * (kCardHeight + kCardGap), kCardHeight, kCardSide));
  card.object->Add<PopIn>(0.08f * row);
  // Added before the plate, so it lies behind it. It reaches 8 beyond the card and the plate
  // starts 4 inside, which shows as a gold rim of 12.
  card.Highlight = Panel(*card.object, Fill(-8), kGold, kRadius + 8).object();
  card.Highlight->SetActive(false);
  Plate(*card.object, Fill(4), kPanel, kRadius - 4).borderColor = kRaised;
  AddPicture(card);
  AddTexts(card, text);
  card.tick = Marker(Icon(*card.object, Pin(anchor::kRight, {-60, 0}, {104, 104}), "check").object());
  // A layer of its own, so that switching the control off does not grey the card.
  Group(*card.object, "TapArea");
  return card;
}

// Works only on a card made by `AddCard`, since the result of the search is dereferenced
// unchecked.
Object& TapArea(const CardSlot& card) { return *card.object->Find("TapArea"); }

void MakeTappable(CardSlot& card, Handler handler) {
  Button& button = Tappable(TapArea(card), std::move(handler));
  // The tap area has no look of its own, so the whole card serves as the button's face.
  button.face = card.object;
  card.control = button;
}

void AddAdOffer(CardSlot& card, Handler handler) {
  // Added after the tap area, so it lies on top and takes its own taps. It covers the tick's
  // place, so only one of the two should be shown at a time.
  card.AD_Reward =
      Marker(AdButton(*card.object, Pin(anchor::kRight, {-36, 0}, {156, 124}), std::move(handler)).object);
}

void ShowGold(const CardSlot& card) {
  card.icon->icon = "coins_2";
  // The badge's parent is the disc behind it; hiding only the icon would leave an empty disc.
  card.badge->object().parent()->SetActive(false);
  card.title->SetTerm("ScrollGoldTitle");
  card.title->color = kGold;
  card.effect->SetTerm("ScrollGoldInfo");
}

Object& AddBottomButton(Object& page, std::string term, Handler handler) {
  Object& button = TextButton(page, Pin(anchor::kTop, {0, 1570}, {560, 164}), std::move(term), kConfirm,
                              std::move(handler))
                       .object;
  button.Add<PopIn>();
  return button;
}

}  // namespace sb
