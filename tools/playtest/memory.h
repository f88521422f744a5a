// What the process holds in memory, as the system counts it, for the measures that report it.
#pragma once

namespace sb {

// Megabytes resident now.
double ResidentMb();
// The most megabytes the process has held resident so far.
double PeakResidentMb();

}  // namespace sb
