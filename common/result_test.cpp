#include "common/result.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

Result<int> halve(int n) {
  if (n % 2 != 0) return Error{Failure::kBadData, std::to_string(n) + ": odd"};
  return n / 2;
}

TEST(Result, CarriesTheValueOrTheError) {
  Result<int> even = halve(8);
  ASSERT_TRUE(even);
  EXPECT_EQ(even.value(), 4);
  Result<int> odd = halve(7);
  ASSERT_FALSE(odd);
  EXPECT_EQ(odd.error().failure, Failure::kBadData);
  EXPECT_EQ(odd.error().message, "7: odd");
}

// Reading the value of a failure, or the error of a success, is a programming error: the
// check stops the program in every build, tests included.
TEST(ResultDeathTest, BrokenContractStopsTheProgram) {
  EXPECT_DEATH(static_cast<void>(halve(7).value()), "check failed: ok\\(\\) at .*result.h");
  EXPECT_DEATH(static_cast<void>(halve(8).error()), "check failed: !ok\\(\\)");
}

}  // namespace
}  // namespace orv
