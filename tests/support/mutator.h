// Damaged copies of good inputs, as a fuzzer makes them: bytes flipped, cut, doubled and spliced, and JSON
// values swapped for extremes and for values of the wrong type. The same seed gives the same inputs.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace sb {

class Mutator {
 public:
  Mutator(std::vector<std::string> seeds, uint64_t seed) : seeds_(std::move(seeds)), dice_(seed) {}

  std::string Next();

 private:
  std::string MutateJson(const std::string& input);
  std::string MutateBytes(std::string input);
  size_t Below(size_t bound) { return std::uniform_int_distribution<size_t>(0, bound - 1)(dice_); }

  std::vector<std::string> seeds_;
  std::mt19937_64 dice_;
};

// How many inputs each fuzz test tries: SPELLBLOOM_FUZZ_ROUNDS times `usual`, or `usual` alone.
int FuzzRounds(int usual);

}  // namespace sb
