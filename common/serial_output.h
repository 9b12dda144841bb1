// The serial service as dialogues see it: serial_open with a settings text gives a port for
// one action, whose lines are sent with serial_print. What stands behind it (a serial device, a
// file) is set up by the program's start, so dialogue code never touches a device.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orv {

/// A port opened for one action: lines sent in turn, then closed.
class SerialOutput {
 public:
  virtual ~SerialOutput() = default;
  /// Sends `bytes` unchanged; an error (kTimeout when the device never became ready,
  /// kSystem for a refused write) stops the action: the rest is not sent.
  virtual Status serial_print(std::string_view bytes) = 0;
  /// Ends the action and closes the port.
  virtual Status close() = 0;
  /// Where the bytes go, as the user named it: a file or a device.
  virtual const std::string& destination() const = 0;
};

/// Opens the port for the settings text `settings` ("COM1:9600,S,7,1,RS,CS65535,DS,CD").
using SerialOpener =
    std::function<Result<std::unique_ptr<SerialOutput>>(std::string_view settings)>;

}  // namespace orv
