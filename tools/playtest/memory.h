// What the process holds in memory, as the system counts it, for the measures that report it.
#pragma once

namespace sb {

// Megabytes resident now.
double ResidentMb();
// The most megabytes the process has held resident so far.
double PeakResidentMb();
// Megabytes the allocator has handed out and not had back: what resident memory would be without its slack.
double HeapMb();

}  // namespace sb
