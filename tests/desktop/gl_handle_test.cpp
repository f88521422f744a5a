#include <gmock/gmock.h>

#include "desktop/render/gl.h"

namespace sb::gl {
namespace {

std::vector<GLuint> deleted;

void Forget(GLuint id) { deleted.push_back(id); }

// The count of live objects is what a long run's memory check leans on, so a move must not count twice.
TEST(GlHandle, CountsEachObjectOnceFromItsMakingToItsDeletion) {
  deleted.clear();
  const int before = liveObjects;
  {
    Handle first(7, Forget), empty;
    EXPECT_EQ(liveObjects, before + 1);
    Handle moved(std::move(first));
    empty = std::move(moved);
    Handle second(8, Forget);
    EXPECT_EQ(liveObjects, before + 2);
    EXPECT_TRUE(deleted.empty());
  }
  EXPECT_EQ(liveObjects, before);
  EXPECT_THAT(deleted, testing::UnorderedElementsAre(7, 8));
}

}  // namespace
}  // namespace sb::gl
