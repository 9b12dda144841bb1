#include "common/snapshot_backend.h"

#include "common/png_snapshot.h"

namespace orv {

SnapshotBackend::SnapshotBackend(std::unique_ptr<Backend> shown, std::string folder,
                                 std::string program)
    : shown_(std::move(shown)), folder_(std::move(folder)), program_(std::move(program)) {}

std::optional<std::string> SnapshotBackend::read_line(LineEcho& echo) {
  keep(echo.screen());
  return shown_->read_line(echo);
}

std::optional<int> SnapshotBackend::read_key(const ScreenModel& screen) {
  keep(screen);
  return shown_->read_key(screen);
}

// A graphics screen that waits for the user is finished; a picture is kept once, so a
// menu asked again over the same graph adds no copy.
void SnapshotBackend::keep(const ScreenModel& screen) {
  if (screen.mode != ScreenMode::kGraphics || screen.pixels == last_pixels_) return;
  last_pixels_ = screen.pixels;
  write_snapshot(folder_, program_, screen);
}

}  // namespace orv
