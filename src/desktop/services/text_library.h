#pragma once

#include <filesystem>
#include <set>

#include "platform/services/services.h"

namespace sb {

// The languages in `folder`, one <Language>.json each, read when first asked for. Throws when English is
// unusable; any other unusable language is logged and left out.
Text::Library OpenTextLibrary(const std::filesystem::path& folder, Log& log);
// Their names, such as "Korean", without reading them.
std::set<std::string, std::less<>> LanguagesIn(const std::filesystem::path& folder);

}  // namespace sb
