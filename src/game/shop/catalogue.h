// The shop's goods. A row's `handler` is the name its button goes by.
#pragma once

#include <algorithm>

#include "game/core/data.h"

namespace sb {

// One for each stage, to be taken once and only while that stage is the furthest; the last stays on offer.
struct StagePackage {
  const char* handler;
  bool Data::*taken;
  int stage;  // also the colour of its gems
  int gold;
  int gems;
  bool magnet;
  const char* method;
  const char* term;

  bool FitsStage(int furthest) const { return std::min(furthest, 5) == stage; }
};

struct GemPack {
  const char* handler;
  int gems;
};

struct GoldPack {
  const char* handler;
  int gold;
};

struct CharacterOffer {
  const char* handler;
  const char* name;
  bool Data::*owned;
  int adsNeeded;
  const char* term;
};

// clang-format off
inline constexpr StagePackage kStagePackages[] = {
  // handler                 taken                     stage  gold       gems    magnet
  {"ButtonLowPackage",       &Data::Buy_LowPackage,       1,    300'000, 10'000, true,
   "home_shop_purchase_lowpackage",       "초보자 패키지 구매를 완료하였습니다."},
  {"ButtonMidPackage",       &Data::Buy_MidPackage,       2,    800'000, 20'000, false,
   "home_shop_purchase_midpackage",       "중급자 패키지 구매를 완료하였습니다."},
  {"ButtonHighPackage",      &Data::Buy_HighPackage,      3,  1'400'000, 20'000, false,
   "home_shop_purchase_highpackage",      "상급자 패키지 구매를 완료하였습니다."},
  {"ButtonSuperHighPackage", &Data::Buy_SuperHighPackage, 4,  2'000'000, 50'000, false,
   "home_shop_purchase_superhighpackage", "최상급자 패키지 구매를 완료하였습니다."},
  {"ButtonEndPackage",       &Data::Buy_EndPackage,       5,  2'500'000, 50'000, false,
   "home_shop_purchase_endpackage",       "끝판왕 패키지 구매를 완료하였습니다."},
};

inline constexpr GemPack kGemPacks[] = {
  {"ButtonGet1MGem",   10'000},
  {"ButtonGet2MGem",   20'000},
  {"ButtonGet5MGem",   50'000},
  {"ButtonGet10MGem", 100'000},
};

inline constexpr GoldPack kGoldPacks[] = {
  {"ButtonGet_10_Gold",    100'000},
  {"ButtonGet_30_Gold",    300'000},
  {"ButtonGet_80_Gold",    800'000},
  {"ButtonGet_140_Gold", 1'400'000},
  {"ButtonGet_200_Gold", 2'000'000},
  {"ButtonGet_250_Gold", 2'500'000},
  {"ButtonGet_500_Gold", 5'000'000},
};

inline constexpr CharacterOffer kCharacterOffers[] = {
  {"Button_BuyMidCharacter",  "Dezi", &Data::Character1_Purcase,  70, "PurchaseDezi"},
  {"Button_BuyHighCharacter", "Rezo", &Data::Character2_Purcase, 130, "PurchaseRezo"},
};
// clang-format on

}  // namespace sb
