/*
 * Checks that the folder is entered and removed with its object, and that files come back with the
 * expected bytes and lines.
 */
#include "common/testing/scratch_folder.h"

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

TEST(ScratchFolder, IsTheCurrentFolderForItsLifeAndIsRemovedAfter) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::path made;
  {
    ScratchFolder folder;
    // A copy, since the path is needed after the object has gone.
    made = folder.path();
    EXPECT_EQ(std::filesystem::current_path(), made);
    EXPECT_TRUE(folder.entries().empty());
    folder.write("A", "x");
  }
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_FALSE(std::filesystem::exists(made));
}

TEST(ScratchFolder, WritesAndReadsItsFiles) {
  ScratchFolder folder;
  // One line ends with CR LF, one with a bare LF and the last with nothing.
  folder.write("TEXT", "1\r\n2\n3");
  folder.write_lines("LINES", {"a", "", "b"});
  EXPECT_EQ(folder.contents("LINES"), "a\r\n\r\nb\r\n");
  EXPECT_EQ(folder.read_lines("TEXT"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(folder.contents("NONE"), "<missing>");
  EXPECT_TRUE(folder.read_lines("NONE").empty());
  // The target does not exist, so the link dangles.
  std::filesystem::create_symlink("NOWHERE", "LINK");
  EXPECT_TRUE(folder.exists("LINK"));
  EXPECT_FALSE(folder.exists("NONE"));
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"LINES", "LINK", "TEXT"}));
}

}  // namespace
}  // namespace orv::testing
