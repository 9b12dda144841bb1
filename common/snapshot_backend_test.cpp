#include "common/snapshot_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/testing/scratch_folder.h"

namespace orv {
namespace {

// Records what reached the device and answers every wait with the key 'k'.
class RecordingBackend : public Backend {
 public:
  explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
  std::optional<std::string> read_line(LineEcho&) override {
    calls_.push_back("read_line");
    return "typed";
  }
  std::optional<int> read_key(const ScreenModel&) override {
    calls_.push_back("read_key");
    return 'k';
  }
  void show(const ScreenModel&) override { calls_.push_back("show"); }
  void beep() override { calls_.push_back("beep"); }
  void pause(int count) override { calls_.push_back("pause " + std::to_string(count)); }
  void release() override { calls_.push_back("release"); }
  void end_of_input() override { calls_.push_back("end_of_input"); }

 private:
  std::vector<std::string>& calls_;
};

class SnapshotBackendTest : public testing::ScratchFolderTest {
 protected:
  SnapshotBackendTest()
      : backend_(std::make_unique<RecordingBackend>(calls_), folder_.path().string(), "VELKORI") {}

  static ScreenModel graphics_screen(int lit_x) {
    ScreenModel screen;
    screen.mode = ScreenMode::kGraphics;
    screen.columns = kGraphicsColumns;
    screen.pixels[lit_x] = 3;
    return screen;
  }

  std::vector<std::string> calls_;
  SnapshotBackend backend_;
};

TEST_F(SnapshotBackendTest, KeepsEachFinishedGraphicsPictureOnce) {
  ScreenModel graph = graphics_screen(10);
  EXPECT_EQ(backend_.read_key(graph), 'k');
  EXPECT_EQ(backend_.read_key(graph), 'k');  // the same graph asked again: no copy
  EXPECT_EQ(folder_.entries(), std::vector<std::string>{"VELKORI-0001.png"});
  EXPECT_EQ(backend_.read_key(graphics_screen(11)), 'k');
  EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"VELKORI-0001.png", "VELKORI-0002.png"}));
}

TEST_F(SnapshotBackendTest, TheNextFreeNumberIsUsed) {
  folder_.write("VELKORI-0001.png", "kept");
  backend_.read_key(graphics_screen(5));
  EXPECT_EQ(folder_.contents("VELKORI-0001.png"), "kept");
  EXPECT_TRUE(folder_.exists("VELKORI-0002.png"));
}

TEST_F(SnapshotBackendTest, ThePictureIsAPngOfTheScreen) {
  backend_.read_key(graphics_screen(0));
  std::string png = folder_.contents("VELKORI-0001.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // The header chunk holds the width and height as big-endian 32-bit numbers.
  auto number_at = [&](std::size_t at) {
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(png[at + i]);
    return value;
  };
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(number_at(16), 320u);
  EXPECT_EQ(number_at(20), 200u);
}

TEST_F(SnapshotBackendTest, EveryCallReachesTheShownBackend) {
  ScreenModel text;
  backend_.show(text);
  backend_.beep();
  backend_.pause(7);
  EXPECT_EQ(backend_.read_key(text), 'k');
  backend_.end_of_input();
  backend_.release();
  EXPECT_EQ(calls_, (std::vector<std::string>{"show", "beep", "pause 7", "read_key", "end_of_input",
                                              "release"}));
  EXPECT_TRUE(folder_.entries().empty());  // nothing is kept of a screen that is not a graph
}

}  // namespace
}  // namespace orv
