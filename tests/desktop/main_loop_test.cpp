// What the signals that reach the game do to it.
#include "desktop/main_loop.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "desktop/services/devices.h"

namespace sb {
namespace {

// As `spellbloom 2>&1 | head -1`: the reader has gone by the second line.
TEST(Signals, ALogIntoAClosedPipeNeverEndsTheGame) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  const pid_t game = fork();
  if (game == 0) {
    dup2(ends[1], STDERR_FILENO);
    CatchSignals();
    StandardErrorLog log;
    log.Info("the first line");
    log.Error("the second line");
    _exit(0);
  }
  close(ends[1]);
  int status = 0;
  ASSERT_EQ(waitpid(game, &status, 0), game);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it failed");
}

}  // namespace
}  // namespace sb
