#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace sb {

// Mutes standard error while it lives. Sound and graphics drivers print pages as they probe for devices,
// which would bury the one line that tells the player what is wrong.
class Quiet {
 public:
  Quiet() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Quiet(const Quiet&) = delete;
  ~Quiet() {
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }

 private:
  int kept_ = dup(STDERR_FILENO);
};

}  // namespace sb
