/*
 * Hands out numbered slots to tracked objects and reuses them, and ends the program with a message
 * on misuse.
 */
#include "platform/world/ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

namespace sb {

void Fail(std::string_view what, const std::type_info* about) {
  const char* type = about ? abi::__cxa_demangle(about->name(), nullptr, nullptr, nullptr) : nullptr;
  fmt::print(stderr, "spellbloom: internal error: {}{}{}\n", what, type ? ": " : "", type ? type : "");
  std::abort();
}

Tracked::Tracked() {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<uint32_t>(generations_.size()));
    generations_.push_back(0);
  }
  slot_ = freeSlots_.back();
  freeSlots_.pop_back();
}

Tracked::~Tracked() {
  // A `Ref` made at generation 0 now finds 1 and tests empty, even after the slot goes to a new
  // object.
  ++generations_[slot_];
  freeSlots_.push_back(slot_);
}

}  // namespace sb
