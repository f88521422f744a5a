#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <type_traits>

namespace sb {

// A name that compares as one integer: tags, animator states and parameters. Literals convert at
// compile time, so `HasTag("Enemy")` costs no string work. A debug build also keeps the name: it stops
// with both names when two of them share a hash, and a symbol prints as its name (a release build prints
// the hash).
class Symbol {
 public:
#ifndef SPELLBLOOM_SYMBOL_NAMES
  static constexpr bool kKeepsNames = false;
#else
  static constexpr bool kKeepsNames = true;
#endif

  constexpr Symbol() = default;
  consteval Symbol(const char* literal) : Symbol(std::string_view(literal)) {}
  constexpr explicit Symbol(std::string_view text) : hash_(Hash(text)) {
#ifdef SPELLBLOOM_SYMBOL_NAMES
    name_ = std::is_constant_evaluated() ? text : Keep(hash_, text);
#endif
  }

  constexpr explicit operator bool() const { return hash_ != 0; }
  constexpr uint64_t hash() const { return hash_; }
  // Empty in a release build.
#ifndef SPELLBLOOM_SYMBOL_NAMES
  constexpr std::string_view name() const { return {}; }
#else
  constexpr std::string_view name() const { return name_; }
#endif

  constexpr bool operator==(const Symbol& other) const {
#ifdef SPELLBLOOM_SYMBOL_NAMES
    if (!std::is_constant_evaluated() && hash_ == other.hash_ && name_ != other.name_)
      Collide(name_, other.name_);
#endif
    return hash_ == other.hash_;
  }

  // The lasting copy of a name made at run time; stops if another name with that hash came before it.
  static std::string_view Keep(uint64_t hash, std::string_view name);

 private:
  static constexpr uint64_t Hash(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    return hash;
  }
  [[noreturn]] static void Collide(std::string_view one, std::string_view other);

  uint64_t hash_ = 0;
#ifdef SPELLBLOOM_SYMBOL_NAMES
  std::string_view name_;
#endif
};

std::ostream& operator<<(std::ostream& out, Symbol symbol);

}  // namespace sb
