#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orv {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orvantis-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string path(const char* name) const { return (folder_ / name).string(); }
  void write_raw(const char* name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string read_raw(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path folder_;
};

TEST_F(TextFileTest, ItemsAcrossLineEndsQuotesAndCommas) {
  write_raw("DATA", "\"alpha\"\r\n  12.5,-3\n\"a,b\",x\r\n\nlast");
  FileError error;
  auto reader = TextFileReader::open(path("DATA"), &error);
  ASSERT_TRUE(reader) << error.message;
  std::vector<std::string> items;
  std::vector<int> lines;
  while (auto item = reader->read_item()) {
    items.push_back(*item);
    lines.push_back(reader->line_number());
  }
  EXPECT_EQ(items, (std::vector<std::string>{"alpha", "12.5", "-3", "a,b", "x", "", "last"}));
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 2, 3, 3, 4, 5}));
  EXPECT_TRUE(reader->at_end());
}

TEST_F(TextFileTest, OverlongLinesAreCutNotHeldWhole) {
  write_raw("LONG", std::string(kMaxLineLength * 3, '7') + "\r\n5\r\n");
  auto reader = TextFileReader::open(path("LONG"), nullptr);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->read_item(), std::string(kMaxLineLength, '7'));
  EXPECT_EQ(reader->read_item(), "5");
  EXPECT_EQ(reader->line_number(), 2);
}

TEST_F(TextFileTest, EmptyAndMissingFiles) {
  write_raw("EMPTY", "");
  auto empty = TextFileReader::open(path("EMPTY"), nullptr);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->at_end());
  EXPECT_FALSE(empty->read_item());

  FileError error;
  EXPECT_FALSE(TextFileReader::open(path("NONE"), &error));
  EXPECT_NE(error.message.find("NONE: No such file or directory"), std::string::npos);
  EXPECT_FALSE(TextFileReader::open(folder_.string(), &error));
}

TEST_F(TextFileTest, WritesCrLfAndAppends) {
  FileError error;
  auto writer = TextFileWriter::open(path("OUT"), WriteMode::kTruncate, &error);
  ASSERT_TRUE(writer);
  EXPECT_TRUE(writer->write_line("1.5", &error));
  EXPECT_TRUE(writer->close(&error));
  auto appender = TextFileWriter::open(path("OUT"), WriteMode::kAppend, &error);
  ASSERT_TRUE(appender);
  EXPECT_TRUE(appender->write_line("\"NAME\"", &error));
  EXPECT_TRUE(appender->close(&error));
  EXPECT_EQ(read_raw("OUT"), "1.5\r\n\"NAME\"\r\n");
}

TEST_F(TextFileTest, AtomicRewriteReplacesWholeAndLeavesNoTemporary) {
  write_raw("FILES", "\"OLD\"\r\n");
  FileError error;
  ASSERT_TRUE(write_file_atomically(path("FILES"), {"\"A\"", "\"B\""}, &error)) << error.message;
  EXPECT_EQ(read_raw("FILES"), "\"A\"\r\n\"B\"\r\n");
  ASSERT_TRUE(write_file_atomically(path("FILES"), {}, &error));
  EXPECT_EQ(read_raw("FILES"), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

// A file-size limit stands in for a full disk: the write fails part way, as it would.
TEST_F(TextFileTest, FailedAtomicRewriteKeepsTheOldFile) {
  write_raw("FILES", "\"OLD\"\r\n");
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  FileError error;
  bool written = write_file_atomically(path("FILES"), {std::string(1000, 'N')}, &error);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_NE(error.message.find("FILES"), std::string::npos);
  EXPECT_EQ(read_raw("FILES"), "\"OLD\"\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

TEST_F(TextFileTest, FailedAtomicRewriteIntoAMissingFolder) {
  FileError error;
  EXPECT_FALSE(write_file_atomically(path("gone/FILES"), {"x"}, &error));
  EXPECT_NE(error.message.find("gone/FILES"), std::string::npos);
}

TEST_F(TextFileTest, DeleteToleratesAMissingFile) {
  write_raw("X", "1\r\n");
  EXPECT_TRUE(file_exists(path("X")));
  EXPECT_TRUE(file_delete(path("X"), nullptr));
  EXPECT_FALSE(file_exists(path("X")));
  EXPECT_TRUE(file_delete(path("X"), nullptr));
}

}  // namespace
}  // namespace orv
