/*
 * Checks that a Symbol is the same whether its name is a literal or put together at run time, and
 * how it prints with and without kept names. Tests for the other kind of build skip themselves.
 */
#include "platform/world/symbol.h"

#include <gtest/gtest.h>

#include <string>

namespace sb {
namespace {

TEST(SymbolTest, NamesMadeAtRunTimeAndAtCompileTimeAreOne) {
  const std::string run = "Run";
  EXPECT_EQ(Symbol(run), Symbol("Run"));
  EXPECT_NE(Symbol(run), Symbol("Runs"));
  EXPECT_FALSE(Symbol());
}

TEST(SymbolTest, PrintsAsItsNameInADebugBuild) {
  if constexpr (!Symbol::kKeepsNames) GTEST_SKIP() << "a release build keeps only the hash";
  const std::string made = std::string("Attack") + "4";
  EXPECT_EQ(testing::PrintToString(Symbol(made)), "\"Attack4\"");
  EXPECT_EQ(testing::PrintToString(Symbol("Idle")), "\"Idle\"");
  EXPECT_EQ(Symbol(made).name(), "Attack4");
}

TEST(SymbolTest, PrintsItsHashInAReleaseBuild) {
  if constexpr (Symbol::kKeepsNames) GTEST_SKIP() << "a debug build prints the name";
  // The hash itself is not spelled out; two ways of making the symbol must print alike.
  EXPECT_EQ(testing::PrintToString(Symbol("Idle")), testing::PrintToString(Symbol(std::string("Idle"))));
  EXPECT_EQ(testing::PrintToString(Symbol("Idle")).front(), '#');
}

TEST(SymbolDeathTest, StopsAtTwoNamesWithOneHash) {
  if constexpr (!Symbol::kKeepsNames) GTEST_SKIP() << "a release build keeps only the hash";
  // No two short names are known to share a hash, so this one is forged.
  constexpr uint64_t kForged = 0x5eed;
  // Keeping the same name again under its hash is allowed. A different name under that hash must
  // end the program, naming both.
  EXPECT_EQ(Symbol::Keep(kForged, "Enemy"), "Enemy");
  EXPECT_EQ(Symbol::Keep(kForged, "Enemy"), "Enemy");
  EXPECT_DEATH(Symbol::Keep(kForged, "Player"), "\"Enemy\" and \"Player\" have the same hash");
}

}  // namespace
}  // namespace sb
