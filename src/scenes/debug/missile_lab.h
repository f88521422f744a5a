#pragma once

namespace sb {

// "MissileLab": a stage on which the tracking missile is switched on and goes through its six elements and
// four sizes, one missile each.
void BuildMissileLab();

}  // namespace sb
