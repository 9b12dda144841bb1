#include "datastore/name_list.h"

#include <gtest/gtest.h>

#include "common/testing/scratch_folder.h"

namespace orv {
namespace {

using NameListTest = testing::ScratchFolderTest;

TEST_F(NameListTest, MissingListIsEmpty) {
  Result<std::vector<std::string>> names = read_name_list("FILES");
  ASSERT_TRUE(names);
  EXPECT_TRUE(names.value().empty());
  EXPECT_FALSE(folder_.exists("FILES"));
}

TEST_F(NameListTest, NamesAreQuotedOnePerCrLfLine) {
  ASSERT_TRUE(write_name_list("FILES", {"SALES", "two words", "x"}));
  EXPECT_EQ(folder_.contents("FILES"), "\"SALES\"\r\n\"two words\"\r\n\"x\"\r\n");
  Result<std::vector<std::string>> names = read_name_list("FILES");
  ASSERT_TRUE(names);
  EXPECT_EQ(names.value(), (std::vector<std::string>{"SALES", "two words", "x"}));
}

TEST_F(NameListTest, ReadsListsWrittenByHandAndSkipsEmptyLines) {
  folder_.write("MASTER", "\"A\"\n\r\nB\r\n  \"C\"");
  Result<std::vector<std::string>> names = read_name_list("MASTER");
  ASSERT_TRUE(names);
  EXPECT_EQ(names.value(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(NameListTest, EmptyListIsAnEmptyFileAndNoTemporaryIsLeft) {
  ASSERT_TRUE(write_name_list("FILES", {}));
  EXPECT_EQ(folder_.contents("FILES"), "");
  EXPECT_EQ(folder_.entries(), std::vector<std::string>{"FILES"});
}

TEST_F(NameListTest, ListPastTheBoundIsRefusedNotCut) {
  std::vector<std::string> names(kMaxNames, "N");
  ASSERT_TRUE(write_name_list("FILES", names));
  ASSERT_TRUE(read_name_list("FILES"));
  names.push_back("ONE MORE");
  ASSERT_TRUE(write_name_list("FILES", names));
  Result<std::vector<std::string>> read = read_name_list("FILES");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().failure, StoreFailure::kBadData);
  EXPECT_EQ(read.error().message, "FILES: more than 10000 names");
}

TEST_F(NameListTest, FolderInPlaceOfTheListCannotBeRead) {
  std::filesystem::create_directory("FILES");
  Result<std::vector<std::string>> names = read_name_list("FILES");
  ASSERT_FALSE(names);
  EXPECT_EQ(names.error().failure, StoreFailure::kCannotOpen);
}

}  // namespace
}  // namespace orv
