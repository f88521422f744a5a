// A record whose every number is one that readers stumble on, with every spell bought so that each number
// reaches play: it loads, with a line for each field it brings into play, and a run goes on over it.
#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "game/core/save_file.h"
#include "playtest/autoplay.h"
#include "support/game_test.h"

namespace sb {
namespace {

using namespace testing;
using Json = nlohmann::json;
using Doubles = std::numeric_limits<double>;

const Json kExtremes[] = {"NaN",
                          "Infinity",
                          "-Infinity",
                          Doubles::max(),
                          Doubles::lowest(),
                          Doubles::denorm_min(),
                          std::numeric_limits<int>::max(),
                          std::numeric_limits<int>::min()};

template <class Field>
constexpr bool kIsNumber = std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>;

std::vector<std::string> NumberFields() {
  std::vector<std::string> names;
  Data data;
  ForEachField(data, [&](std::string_view name, const auto& field) {
    if (kIsNumber<std::decay_t<decltype(field)>>) names.emplace_back(name);
  });
  return names;
}

// The fields named set to `value`, and every flag that buys a spell set.
std::string RecordOf(const Json& value, const std::vector<std::string>& fields = NumberFields()) {
  Json record = {{"FirstPlay", false}, {"EndFirstPlay", true}, {"Tutorial_Gem", true}};
  Data data;
  ForEachField(data, [&](std::string_view name, const auto&) {
    if (name.ends_with("_Purchase")) record[std::string(name)] = true;
  });
  for (const std::string& name : fields) record[name] = value;
  return record.dump();
}

bool AllFinite() {
  const auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  return std::ranges::all_of(World::Current().objects(), [&](const auto& object) {
    return !object->active() || (finite(object->localPosition) && finite(object->localScale));
  });
}

class RecordExtremes : public GameTest, public WithParamInterface<Json> {};

TEST_P(RecordExtremes, LoadWithALineEachAndPlayOn) {
  files.files = {{std::string(kSaveFile), RecordOf(GetParam())}};
  Launch();
  Data loaded = Database::data;
  EXPECT_THAT(KeepInPlay(loaded), IsEmpty());
  EXPECT_THAT(log.errors, Each(StartsWith("TempUser_DATA: ")));
  EXPECT_THAT(log.errors, Not(Contains(HasSubstr("Something went wrong"))));
  EXPECT_EQ(files.files.count("TempUser_DATA.damaged"), 0);
  // No span reaches these, so every field has its line; others have theirs where they are out of play.
  const bool neverInPlay = !GetParam().is_number() || std::abs(GetParam().get<double>()) == Doubles::max();
  ForEachField(loaded, [&](std::string_view name, const auto& field) {
    using Field = std::decay_t<decltype(field)>;
    if constexpr (kIsNumber<Field>) {
      const auto lines = std::ranges::count_if(log.errors, [&](const std::string& line) {
        return line.starts_with(fmt::format("TempUser_DATA: {} was ", name));
      });
      if (neverInPlay) {
        EXPECT_EQ(lines, 1) << name;
      } else {
        EXPECT_LE(lines, 1) << name;
      }
    }
  });

  for (const std::string_view stage : {"Stage1", "Stage6"}) {
    Scene(stage);
    Autoplay bot(*this);
    bot.Play(20);
    EXPECT_TRUE(AllFinite()) << stage;
    EXPECT_TRUE(std::isfinite(Database::data.Coin) && Database::data.Coin >= 0) << stage;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryNumberField, RecordExtremes, ValuesIn(kExtremes));

// All at once, a number that stops one spell from casting can hide what another does; so each field also
// has its run alone, at both ends.
using RecordExtremesAlone = GameTest;

TEST_F(RecordExtremesAlone, EachNumberFieldAtEitherEndPlaysOn) {
  Launch();
  for (const std::string& name : NumberFields()) {
    for (const char* end : {"Infinity", "-Infinity"}) {
      SCOPED_TRACE(fmt::format("{} = {}", name, end));
      files.files[std::string(kSaveFile)] = RecordOf(end, {name});
      log.errors.clear();
      Database::LoadData();
      EXPECT_THAT(log.errors, ElementsAre(StartsWith(fmt::format("TempUser_DATA: {} was ", name))));
      Scene("Stage6");
      Autoplay(*this).Play(4);
      ASSERT_TRUE(AllFinite());
    }
  }
}

}  // namespace
}  // namespace sb
