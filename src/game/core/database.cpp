#include "game/core/database.h"

#include "game/core/save_file.h"
#include "platform/world/math.h"

namespace sb {

constinit Data Database::data;
Ref<Database> Database::DB;
Ref<QVApp> Database::qvApplication;

#define SB_DEFINE(Type, name) constinit Property<Type> Database::name{data, &Data::name};
SB_PROPERTIES(SB_DEFINE)
#undef SB_DEFINE
constinit Property<double> Database::PlayerMaxHP{data, &Data::_PlayerMaxHP};

void Database::SaveData() { WriteSave(data); }

void Database::LoadData() {
  if (const std::optional<Data> saved = ReadSave()) data = *saved;
}

void Database::ClearAllData() {
  data = {};
  SaveData();
}

void Database::Reset() {
  data = {};
  DB = nullptr;
  qvApplication = nullptr;
#define SB_UNSUBSCRIBE(Type, name) name.ValueChange = {};
  SB_PROPERTIES(SB_UNSUBSCRIBE)
  SB_UNSUBSCRIBE(double, PlayerMaxHP)
#undef SB_UNSUBSCRIBE
  GPGS_Login = GPGS_Login_Success = CompleteApplyData = CompleteUpdate = false;
  Interstitial = {};
  ConnectTime = OpenTime = CoolDownTime = kZeroDate;
  isReadyToInterstitialAD = isFirstWatchRewardAD = false;
  ResetSaveFile();
}

double Database::AverageGold() {
  const double statPrices = data.maxhp_coin + data.generation_coin + data.movespeed_coin +
                            data.CriticalChance_Coin + data.CriticalDamage_Coin;
  const double sum = statPrices + data.MagicBall_AmountCoin + data.EarthSpike_AmountCoin +
                     data.ArcaneChargeBlast_AmountCoin + data.OrbitSphere_AmountCoin +
                     data.LightningPillarBlast_AmountCoin + data.StrikeSphereBlast_AmountCoin +
                     data.EarthShield_AmountCoin + data.ShadowBeam_AmountCoin + data.StormWall_AmountCoin +
                     data.LightCleave_AmountCoin + data.Bloodsmash_AmountCoin;
  return RoundEven(sum / 47);
}

double Database::AverageGem() {
  return RoundEven((data.BaseDamage_Gem + data.Armor_Gem + data.Evasion_Gem) / 10000 / 3);
}

}  // namespace sb
