/*
 * Keeps one lasting copy of each run-time name under its hash, ends the program when two names
 * share one, and prints symbols.
 */
#include "platform/world/symbol.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <ostream>
#include <string>
#include <unordered_map>

namespace sb {

std::string_view Symbol::Keep(uint64_t hash, std::string_view name) {
  static std::mutex guard;
  static std::unordered_map<uint64_t, std::string> names;
  const std::scoped_lock lock(guard);
  // The first name stays. Entries are not erased, and growth of the map does not move them, so the
  // returned view stays valid.
  const auto [entry, isNew] = names.try_emplace(hash, name);
  if (!isNew && entry->second != name) Collide(entry->second, name);
  return entry->second;
}

void Symbol::Collide(std::string_view one, std::string_view other) {
  // A view need not end in a zero byte, so its length is passed along.
  std::fprintf(stderr, "The names \"%.*s\" and \"%.*s\" have the same hash; rename one.\n",
               static_cast<int>(one.size()), one.data(), static_cast<int>(other.size()), other.data());
  std::abort();
}

std::ostream& operator<<(std::ostream& out, Symbol symbol) {
  if constexpr (Symbol::kKeepsNames) return out << '"' << symbol.name() << '"';
  return out << '#' << std::hex << symbol.hash() << std::dec;
}

}  // namespace sb
