#pragma once

#include <cstdint>
#include <string_view>

namespace sb {

// A name that compares as one integer: tags, animator states and parameters. Literals convert at
// compile time, so `HasTag("Enemy")` costs no string work.
class Symbol {
 public:
  constexpr Symbol() = default;
  consteval Symbol(const char* literal) : hash_(Hash(literal)) {}
  constexpr explicit Symbol(std::string_view text) : hash_(Hash(text)) {}

  constexpr explicit operator bool() const { return hash_ != 0; }
  constexpr uint64_t hash() const { return hash_; }
  constexpr bool operator==(const Symbol&) const = default;

 private:
  static constexpr uint64_t Hash(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    return hash;
  }

  uint64_t hash_ = 0;
};

}  // namespace sb
