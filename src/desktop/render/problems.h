#pragma once

#include <set>
#include <string>
#include <utility>

namespace sb {

// What could not be drawn as asked: a missing glyph, icon or model, a text too long for its box.
class Problems {
 public:
  void Add(std::string problem) {
    if (lines_.size() < kMost) lines_.insert(std::move(problem));
  }
  std::set<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  static constexpr size_t kMost = 200;
  std::set<std::string> lines_;
};

}  // namespace sb
