// Reads the text of model files. Every error is a std::runtime_error that names file and line.
#pragma once

#include <string>
#include <vector>

#include "desktop/models/toy.h"

namespace sb {

struct ModelFile {
  std::string name;
  std::string text;
};

// A file may use the plans, models and colours of any other. The toys' bounds are left empty.
std::vector<Toy> ReadToys(const std::vector<ModelFile>& files);

}  // namespace sb
