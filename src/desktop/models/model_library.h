// Every toy in assets/models, read once. It needs no GL context.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/models/toy.h"
#include "platform/world/symbol.h"

namespace sb {

class ModelLibrary {
 public:
  // Reads every *.model file of the folder. Throws std::runtime_error, naming file and line, on bad input.
  explicit ModelLibrary(const std::string& folder);

  // Null for an unknown model.
  const Toy* Find(Symbol id) const;
  const Toy* FindNamed(std::string_view name) const { return Find(Symbol(name)); }

  // In the order of the files' names, then as written.
  const std::vector<Toy>& toys() const { return toys_; }
  std::vector<std::string> Names() const;

 private:
  std::vector<Toy> toys_;
  std::unordered_map<uint64_t, size_t> places_;
};

}  // namespace sb
