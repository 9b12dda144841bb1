// Pictures for the record: a backend that wraps the one the screens are shown on and keeps
// a picture of every finished screen in a folder, without changing what is shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/backend.h"

namespace orv {

class SnapshotBackend final : public Backend {
 public:
  /// Shows everything on `shown`; every graphics screen that waits for input is also
  /// written as the next free "<folder>/<program>-NNNN.png", once per picture.
  SnapshotBackend(std::unique_ptr<Backend> shown, std::string folder, std::string program);

  std::optional<std::string> read_line(LineEcho& echo) override;
  std::optional<int> read_key(const ScreenModel& screen) override;
  void show(const ScreenModel& screen) override { shown_->show(screen); }
  void beep() override { shown_->beep(); }
  void pause(int count) override { shown_->pause(count); }
  void release() override { shown_->release(); }
  void end_of_input() override { shown_->end_of_input(); }

 private:
  void keep(const ScreenModel& screen);

  std::unique_ptr<Backend> shown_;
  std::string folder_;
  std::string program_;
  std::vector<std::uint8_t> last_pixels_;
};

}  // namespace orv
