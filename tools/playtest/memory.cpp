#include "playtest/memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace sb {
namespace {

// A line of the system's account of this process, such as "VmRSS:   26500 kB".
double StatusMb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line[field.size()] == ':')
      return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

}  // namespace

// Both from one account, so that the peak is never below the present.
double ResidentMb() { return StatusMb("VmRSS"); }
double PeakResidentMb() { return StatusMb("VmHWM"); }

double HeapMb() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

}  // namespace sb
