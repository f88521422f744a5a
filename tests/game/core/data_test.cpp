/*
 * Checks that the saved record survives writing and reading, that values out of range are
 * corrected with a line for each, and how the Database's properties, reset and averages work on
 * that record. Reading happens in two steps: Deserialize turns text into a record or refuses it,
 * and KeepInPlay then brings numbers and dates into their ranges and returns what it changed.
 * ForEachField lets the tests reach the fields without naming them.
 */
#include <fmt/core.h>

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
  // bool has to be taken out first: it counts as arithmetic, and random bytes copied into one need
  // not form a valid bool.
  if constexpr (std::is_same_v<T, bool>) {
    field = random.Int(0, 2);
  } else if constexpr (std::is_arithmetic_v<T>) {
    unsigned char bytes[sizeof field];
    for (unsigned char& byte : bytes) byte = random.Int(0, 256);
    std::memcpy(&field, bytes, sizeof field);
    // NaN is unequal even to itself and would fail the comparison of the records; it has its own
    // check in the next test.
    if (std::isnan(field)) field = 0;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    field += std::chrono::days(random.Int(0, 3'000'000)) + TimeSpan(random.Int(0, 2'000'000'000));
  } else {
    // Quotes, a backslash, a line break and letters outside ASCII have to be escaped or passed
    // through unharmed.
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
  // -0.0 == 0.0 holds, so the comparison above cannot see a lost sign.
  EXPECT_TRUE(std::signbit(back->EnemySoul));

  // Set last, because a record with a NaN would no longer equal its copy.
  data.Coin = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(Deserialize(Serialize(data)).value().Coin));
}

TEST(SaveRecord, EveryNewPlayerValueIsInPlay) {
  Data data;
  EXPECT_THAT(KeepInPlay(data), testing::IsEmpty());
}

// JSON readers refuse a number that a double cannot hold, which would refuse the whole record.
TEST(SaveRecord, NumbersBeyondTheDoublesComeToTheNearestTheGameWrites) {
  std::vector<std::string> changes;
  // The digits count as well as the exponent: 123456789e305 is about 1.2e313 and too large, though
  // e305 alone would fit. The same characters inside a string or a key must stay untouched, and
  // the Date ends in an escaped backslash, so its closing quote is a real one.
  std::optional<Data> data = Deserialize(
      R"({"Coin": 1e400, "EnemySoul": -1E+400, "Level1_Gem": 1.8e308, "Stage": -1e999, "Armor": 1e400,
          "TotalKill": 1e-400, "Date": "\"1e400\\", "1e400": 1e400, "History_Stage1_Step": 123456789e305})",
      nullptr, &changes);
  ASSERT_TRUE(data);
  // Both steps report into one list. Coin goes from 1e400 to the largest double on reading and to
  // 1e300 here; Armor is a float, so it arrives as inf and becomes 1. TotalKill shrinks to 0
  // without a line.
  for (std::string& change : KeepInPlay(*data)) changes.push_back(std::move(change));
  EXPECT_EQ(data->Coin, 1e300);
  EXPECT_EQ(data->EnemySoul, 0);
  EXPECT_EQ(data->Level1_Gem, 1e300);
  EXPECT_EQ(data->Stage, 1);
  EXPECT_EQ(data->Armor, 1);
  EXPECT_EQ(data->TotalKill, 0);
  EXPECT_EQ(data->Date, "\"1e400\\");
  EXPECT_EQ(data->History_Stage1_Step, 100);
  EXPECT_THAT(
      changes,
      testing::UnorderedElementsAre(
          "Coin was 1.7976931348623157e+308, now 1e+300", "EnemySoul was -1.7976931348623157e+308, now 0",
          "Level1_Gem was 1.7976931348623157e+308, now 1e+300", "Stage was -1.7976931348623157e+308, now 1",
          "Armor was inf, now 1", "History_Stage1_Step was 1.7976931348623157e+308, now 100"));
  // Leniency ends at numbers in number fields: one in place of a string is refused, and so is an
  // object that is never closed.
  EXPECT_FALSE(Deserialize(R"({"Date": 1e400})"));
  EXPECT_FALSE(Deserialize(R"({"Coin": 1e400)"));
}

// The file writes years in four digits; an earlier build wrote a fifth past the end of year 9999.
TEST(SaveRecord, EveryDateIsBroughtIntoTheCalendarWithALine) {
  std::vector<std::string> changes;
  // Reading accepts years of up to five digits and reports nothing, though it already holds year
  // 99999 at 20000. KeepInPlay then moves the dates to the nearer end of the calendar. The fourth
  // date is the last valid one and gets no line.
  std::optional<Data> data = Deserialize(
      R"({"MagneticItem_MaxTime": "10000-01-01T00:04:00.0000000", "MagneticPackageItem_EndTime": "0000-12-31T23:59:59",
          "LowPackage_SuggestionTIme": "99999-01-01T00:00:00", "MidPackage_SuggestionTIme": "9999-12-31T23:59:59.9999999"})",
      nullptr, &changes);
  ASSERT_TRUE(data);
  EXPECT_THAT(changes, testing::IsEmpty());
  EXPECT_THAT(
      KeepInPlay(*data),
      testing::UnorderedElementsAre(
          "MagneticItem_MaxTime was 10000-01-01T00:04:00.0000000, now 9999-12-31T23:59:59.9999999",
          "MagneticPackageItem_EndTime was 0000-12-31T23:59:59.0000000, now 0001-01-01T00:00:00.0000000",
          "LowPackage_SuggestionTIme was 20000-01-01T00:00:00.0000000, now 9999-12-31T23:59:59.9999999"));
  EXPECT_EQ(data->MidPackage_SuggestionTIme, kLastDate);
  EXPECT_EQ(Deserialize(Serialize(*data)), data);
  // A six-digit year, month 13, a negative year and a one-digit month are malformed, so the whole
  // record is refused instead of being corrected.
  for (const char* notADate :
       {"100000-01-01T00:00:00", "2026-13-01T00:00:00", "-001-01-01T00:00:00", "2026-1-01T00:00:00"})
    EXPECT_FALSE(Deserialize(fmt::format(R"({{"MagneticItem_MaxTime": "{}"}})", notADate))) << notADate;
}

TEST(SaveRecord, MissingKeysTakeDefaultsAndUnknownOnesAreSkipped) {
  Data expected;
  expected.Stage = 3;
  expected.Armor = 2;
  EXPECT_TRUE(Deserialize(R"({"Stage": 3, "Armor": 2, "FromTheFuture": [1]})") == expected);
}

using Hub = WorldTest;

TEST_F(Hub, APropertyStoresThenTellsEvenOfTheSameValue) {
  // The listener reads the record itself, so it hears the new value only if storing comes before
  // telling. Add(0) must tell as well, hence 5, 5, 3. None of this writes a file.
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
// SB_PROPERTIES applies the macro to its entries, and #name turns each name into text that can be
// compared with the field names.
#define SB_NAME(Type, name) properties.insert(#name);
  SB_PROPERTIES(SB_NAME)
#undef SB_NAME
  int stats = 0;
  for (const std::string_view field : fields) {
    const std::string price = std::string(field) + "_Coin";
    // A field counts as such a stat when the record also has its name with _Level and with _Coin.
    if (!fields.contains(std::string(field) + "_Level") || !fields.contains(price)) continue;
    ++stats;
    EXPECT_TRUE(properties.contains(price)) << price;
  }
  EXPECT_EQ(stats, 45);  // the spells' and the two critical ones
}

TEST_F(Hub, AResetPutsBackTheGemColourOfThePrices) {
  Database::data.Stage = 3;
  Object::Create("Prices").Add<GemLable>();
  // The label needs a frame to take up stage 3, whereas the reset below must recolour at once,
  // with no frame in between.
  Frame();
  ASSERT_EQ(GemLable::Colour().number, 3);
  Database::Reset();
  EXPECT_EQ(GemLable::Colour().number, 1);
}

TEST_F(Hub, TheAverageGoldCountsTheGoldSpentOnEverySpell) {
  // A new record averages 255, as the next test shows. 47 gold on one spell tips it to 256, so a
  // spell left out of the sum would stay at 255 and be named. The record is reset each round to
  // keep the spells apart.
  for (const SpellInfo& spell : kSpells) {
    Database::data = {};
    Database::data.*spell.spent += 47;
    EXPECT_EQ(Database::AverageGold(), 256) << spell.word;
  }
}

TEST_F(Hub, AveragesRoundHalvesToEven) {
  EXPECT_EQ(Database::AverageGold(), 255);
  // Both prices must give 2: 1.5 rounds up to it and 2.5 down to it, where rounding halves upwards
  // would make 3 of the second.
  for (const double price : {15000, 25000}) {
    Database::data.BaseDamage_Gem = Database::data.Armor_Gem = Database::data.Evasion_Gem = price;
    EXPECT_EQ(Database::AverageGem(), 2);
  }
}

}  // namespace
}  // namespace sb
