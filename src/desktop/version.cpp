/*
 * Returns the version compiled in through the SPELLBLOOM_VERSION macro.
 */
#include "desktop/version.h"

namespace sb {

const char* BuildVersion() { return SPELLBLOOM_VERSION; }

}  // namespace sb
