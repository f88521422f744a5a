/*
 * Turns good inputs into damaged ones in two layers: first a change to the parsed JSON, which
 * leaves it well-formed, then raw byte damage, which may not. All choices draw on one generator,
 * so adding, dropping or reordering a draw changes every input that follows for a given seed.
 */
#include "support/mutator.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace sb {
namespace {

using Json = nlohmann::ordered_json;

// Values that have broken readers before: the edges of every number type, the texts that stand for numbers
// that JSON lacks, the wrong types, and sizes that a careless reader would copy or recurse into.
Json Extreme(size_t which) {
  static const std::vector<Json> kValues = [] {
    std::vector<Json> values = Json::parse(R"([0, -0.0, -1, 1, 0.5, 2147483647, 2147483648, -2147483649,
        4294967296, 9223372036854775807, -9223372036854775808, 18446744073709551615, 1e9, 1e15, 1e19, 1e38,
        3.5e38, 1e308, -1e308, 5e-324, "NaN", "Infinity", "-Infinity", "", "x", "0001-01-01T00:00:00",
        "9999-12-31T23:59:59.9999999", true, false, null, [], {}, [1], {"a": 1}])");
    values.emplace_back(std::string(100'000, 'x'));
    // Nested from the inside out: each turn wraps the value so far in another array, 2000 deep.
    Json deep = 1;
    for (int i = 0; i < 2000; ++i) deep = Json::array({std::move(deep)});
    values.push_back(std::move(deep));
    return values;
  }();
  // Any index will do, as it wraps: there are 36 values, so 970 picks number 34, the long string.
  return kValues[which % kValues.size()];
}

// Pieces of JSON and of what is not JSON, to drop in anywhere.
constexpr std::string_view kTokens[] = {"{",    "}",    "[",        "]",     "\"",   ",",   ":",
                                        "\\",   "\\u",  "\\ud800",  "1e999", "-",    "NaN", "null",
                                        "true", "\xff", "\xc0\x80", "\0",    "0x10", "//"};

}  // namespace

// Needs at least one seed, as `Below(0)` has no valid range. Two in three inputs get JSON changes,
// then each gets zero to three byte changes; about one in twelve is the plain seed, so good input
// is tried too.
std::string Mutator::Next() {
  const std::string& seed = seeds_[Below(seeds_.size())];
  std::string input = Below(3) ? MutateJson(seed) : seed;
  for (size_t steps = Below(4); steps > 0; --steps) input = MutateBytes(std::move(input));
  return input;
}

std::string Mutator::MutateJson(const std::string& input) {
  Json json = Json::parse(input, nullptr, false);
  // A seed that is not JSON goes on to the byte changes as it is.
  if (json.is_discarded()) return input;
  // The paths are taken once and stay usable: only leaves are replaced or erased, never the
  // containers that hold them, and a leaf erased earlier is made anew when it is assigned.
  const Json leaves = json.flatten();
  for (size_t changes = 1 + Below(3); changes > 0 && !leaves.empty(); --changes) {
    auto leaf = leaves.begin();
    std::advance(leaf, static_cast<long>(Below(leaves.size())));
    const Json::json_pointer at(leaf.key());
    switch (Below(4)) {
      case 0:
        // A document that is a single value has the empty path, which has no last key to erase.
        // Array elements are left in place, so later indices still fit.
        if (at != Json::json_pointer() && json[at.parent_pointer()].is_object())
          json[at.parent_pointer()].erase(at.back());
        break;
      case 1:
        if (at != Json::json_pointer() && json[at.parent_pointer()].is_object())
          json[at.parent_pointer()]["extra" + std::to_string(Below(3))] = Extreme(Below(1000));
        break;
      default: json[at] = Extreme(Below(1000));
    }
  }
  // Bytes that are not UTF-8 come in as raw bytes, below.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Mutator::MutateBytes(std::string input) {
  // May equal the size, which means the end; an empty input thus works in every case below.
  const size_t at = Below(input.size() + 1);
  switch (Below(6)) {
    case 0:
      if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
      break;
    case 1: input.erase(at, Below(16)); break;
    case 2: input.resize(at); break;
    case 3: {
      const std::string_view token = kTokens[Below(std::size(kTokens))];
      // The "\0" literal becomes an empty view, since its length stops at the first NUL; here it
      // stands for one NUL byte.
      input.insert(at, token.empty() ? std::string_view("\0", 1) : token);
      break;
    }
    case 4: input.insert(at, input.substr(Below(input.size() + 1), Below(64))); break;
    default: {
      const std::string& other = seeds_[Below(seeds_.size())];
      // Keeps the head of one and the tail of the other: "abcdef" and "123456789" at 3 give
      // "abc456789". The `min` keeps `substr` from throwing when the other is shorter.
      input = input.substr(0, at) + other.substr(std::min(at, other.size()));
    }
  }
  return input;
}

int FuzzRounds(int usual) {
  const char* factor = std::getenv("SPELLBLOOM_FUZZ_ROUNDS");
  // Text, zero and negative factors all count as 1; a usual 200 with "10" gives 2000.
  return factor ? usual * std::max(1, std::atoi(factor)) : usual;
}

}  // namespace sb
