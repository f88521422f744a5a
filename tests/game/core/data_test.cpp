#include <cstring>
#include <limits>
#include <set>

#include "game/run/spells/spell.h"
#include "game/shop/currency_displays.h"
#include "support/game_test.h"

namespace sb {
namespace {

// Bit patterns drawn at random reach the awkward numbers: tiny, huge and without a short decimal form.
template <class T>
void Scramble(T& field, Random& random) {
  if constexpr (std::is_same_v<T, bool>) {
    field = random.Int(0, 2);
  } else if constexpr (std::is_arithmetic_v<T>) {
    unsigned char bytes[sizeof field];
    for (unsigned char& byte : bytes) byte = random.Int(0, 256);
    std::memcpy(&field, bytes, sizeof field);
    if (std::isnan(field)) field = 0;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    field += std::chrono::days(random.Int(0, 3'000'000)) + TimeSpan(random.Int(0, 2'000'000'000));
  } else {
    field = "\"날짜\"\\\n";
  }
}

TEST(SaveRecord, EveryFieldComesBackExactly) {
  EXPECT_TRUE(Deserialize(Serialize(Data())) == Data());
  Random random;
  for (int round = 0; round < 100; ++round) {
    Data data;
    ForEachField(data, [&](std::string_view, auto& field) { Scramble(field, random); });
    ASSERT_TRUE(Deserialize(Serialize(data)) == data) << Serialize(data);
  }
}

TEST(SaveRecord, KeepsNumbersThatJsonOrDoublesWouldBend) {
  Data data;
  data.Coin = std::numeric_limits<double>::infinity();
  data.Armor = -std::numeric_limits<float>::infinity();
  data.ItemRange = std::numeric_limits<float>::max();
  data.CriticalDamage = 7.038531e-26f;  // its shortest digits round the wrong way through a double
  data.EnemySoul = -0.0;
  const std::optional<Data> back = Deserialize(Serialize(data));
  ASSERT_TRUE(back == data);
  EXPECT_TRUE(std::signbit(back->EnemySoul));

  data.Coin = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(Deserialize(Serialize(data)).value().Coin));
}

TEST(SaveRecord, EveryNewPlayerValueIsInPlay) {
  Data data;
  EXPECT_THAT(KeepInPlay(data), testing::IsEmpty());
}

TEST(SaveRecord, MissingKeysTakeDefaultsAndUnknownOnesAreSkipped) {
  Data expected;
  expected.Stage = 3;
  expected.Armor = 2;
  EXPECT_TRUE(Deserialize(R"({"Stage": 3, "Armor": 2, "FromTheFuture": [1]})") == expected);
}

using Hub = WorldTest;

TEST_F(Hub, APropertyStoresThenTellsEvenOfTheSameValue) {
  std::vector<double> heard;
  const Subscription following =
      Database::Coin_ValueChange.Subscribe([&] { heard.push_back(Database::data.Coin); });
  Database::Coin.Set(5);
  Database::Coin.Add(0);
  Database::Coin.Add(-2);
  EXPECT_THAT(heard, testing::ElementsAre(5, 5, 3));
  EXPECT_TRUE(files.files.empty());
}

// A stat that gold upgrades has a value, a level and a price; the upgrade screen follows the price through
// its property.
TEST_F(Hub, EveryStatsGoldPriceHasAProperty) {
  std::set<std::string_view> fields, properties;
  const Data record;
  ForEachField(record, [&](std::string_view name, const auto&) { fields.insert(name); });
#define SB_NAME(Type, name) properties.insert(#name);
  SB_PROPERTIES(SB_NAME)
#undef SB_NAME
  int stats = 0;
  for (const std::string_view field : fields) {
    const std::string price = std::string(field) + "_Coin";
    if (!fields.contains(std::string(field) + "_Level") || !fields.contains(price)) continue;
    ++stats;
    EXPECT_TRUE(properties.contains(price)) << price;
  }
  EXPECT_EQ(stats, 45);  // the spells' and the two critical ones
}

TEST_F(Hub, AResetPutsBackTheGemColourOfThePrices) {
  Database::data.Stage = 3;
  Object::Create("Prices").Add<GemLable>();
  Frame();
  ASSERT_EQ(GemLable::Colour().number, 3);
  Database::Reset();
  EXPECT_EQ(GemLable::Colour().number, 1);
}

TEST_F(Hub, TheAverageGoldCountsTheGoldSpentOnEverySpell) {
  for (const SpellInfo& spell : kSpells) {
    Database::data = {};
    Database::data.*spell.spent += 47;
    EXPECT_EQ(Database::AverageGold(), 256) << spell.word;
  }
}

TEST_F(Hub, AveragesRoundHalvesToEven) {
  EXPECT_EQ(Database::AverageGold(), 255);
  for (const double price : {15000, 25000}) {
    Database::data.BaseDamage_Gem = Database::data.Armor_Gem = Database::data.Evasion_Gem = price;
    EXPECT_EQ(Database::AverageGem(), 2);
  }
}

}  // namespace
}  // namespace sb
