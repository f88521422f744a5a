#pragma once

namespace sb {

const char* BuildVersion();

}  // namespace sb
