// The first serial port: its settings text ("COM1:9600,S,7,1,RS,CS65535,DS,CD") and a
// terminal device (such as a USB serial adapter) configured from it. Each character waits
// for the CTS line; a device that cannot report its modem lines is written without waiting.
#pragma once

#include <termios.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "common/serial_output.h"

namespace orv {

/// What a settings text asks of the port.
struct SerialSettings {
  std::string port;        ///< "COM1"
  int baud = 0;            ///< bits per second
  char parity = 'N';       ///< 'S' space, 'M' mark, 'E' even, 'O' odd, 'N' none
  int data_bits = 8;       ///< 5..8
  int stop_bits = 1;       ///< 1 or 2
  bool rts_low = false;    ///< RS: the RTS line is not raised
  int cts_timeout_ms = 0;  ///< CS: how long each character waits for CTS; 0: no wait
  int dsr_timeout_ms = 0;  ///< DS: 0, the DSR line is ignored
  int cd_timeout_ms = 0;   ///< CD: 0, the carrier-detect line is ignored
};

/// Reads "PORT:baud,parity,data,stop[,option...]" where an option is RS, CS[n], DS[n] or
/// CD[n] (n in milliseconds, 0..65535; a missing n is 0). Absent options take CS1000 (CS0
/// with RS), DS1000 and CD0. kBadData, saying what is wrong, when the text cannot be read.
Result<SerialSettings> parse_serial_settings(std::string_view text);

/// `base` changed so that a terminal device sends and takes raw bytes under `settings`:
/// no output processing (CR LF goes out as it is), the baud rate, data bits, parity
/// (space parity is PARENB|CMSPAR without PARODD), stop bits, CLOCAL, no hardware flow
/// control (the program waits for CTS itself).
termios serial_termios(const SerialSettings& settings, const termios& base);

/// The modem lines of an open device and a clock, as the CTS wait sees them; tests put a
/// fake in its place so that no test waits for real time.
class ModemLines {
 public:
  virtual ~ModemLines() = default;
  /// The CTS line: true when raised; nullopt when the device cannot report its lines.
  virtual std::optional<bool> clear_to_send() = 0;
  /// Milliseconds on a clock that never goes back.
  virtual std::int64_t now_ms() = 0;
  /// Lets about a millisecond pass before the line is looked at again.
  virtual void pause() = 0;
};

enum class CtsWait {
  kClear,        ///< CTS is raised (or no wait was asked for)
  kTimedOut,     ///< CTS stayed low for the whole timeout
  kNotReported,  ///< the device cannot report CTS: the character is sent without waiting
};

/// Waits until CTS is raised, for at most `timeout_ms` (0: no wait, kClear at once).
CtsWait wait_for_clear_to_send(ModemLines& lines, int timeout_ms);

/// An open terminal device written as a serial port.
class SerialPort : public SerialOutput {
 public:
  /// Opens the terminal device `path` for writing and configures it from `settings`
  /// (and clears RTS when the settings say RS). kCannotOpen when `path` cannot be opened,
  /// kNotAFile when it is not a terminal device.
  static Result<std::unique_ptr<SerialPort>> open(const std::string& path,
                                                  const SerialSettings& settings);
  ~SerialPort() override;
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  /// Sends `text` one character at a time, each when CTS allows it. kTimeout when CTS
  /// stays low past the timeout, kSystem when the device refuses a write; the rest of the
  /// text is not sent.
  Status serial_print(std::string_view text) override;
  /// Closes the device.
  Status close() override;
  const std::string& destination() const override { return path_; }

  /// Puts `lines` in place of the device's own modem lines and clock (tests).
  void set_modem_lines(std::unique_ptr<ModemLines> lines) { lines_ = std::move(lines); }

 private:
  SerialPort(int fd, std::string path, const SerialSettings& settings);
  Status write_all(std::string_view bytes);

  int fd_;
  std::string path_;
  SerialSettings settings_;
  std::unique_ptr<ModemLines> lines_;
  bool lines_reported_ = true;
};

}  // namespace orv
