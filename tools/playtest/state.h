#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sb {

// What the `state` command prints about the current world.
nlohmann::json DescribeState();

}  // namespace sb
