/*
 * Turns a settings text into an open serial device and sends text through it at the pace the CTS
 * line allows. The text is parsed into `SerialSettings`, these are laid over the device's current
 * termios, and the port then owns the descriptor until it is closed or destroyed. Sending asks a
 * `ModemLines` object for CTS and the time, so the wait loop itself knows nothing of descriptors.
 * The baud table serves both parsing and configuration, so a rate that parses also has a speed to
 * set.
 */
#include "common/serial_port.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "common/check.h"
#include "common/text_file.h"

namespace orv {
namespace {

// The B constants are codes for the termios calls, not necessarily the rates themselves, so each
// number is paired with its code.
struct BaudRate {
  int bits_per_second;
  speed_t speed;
};

constexpr std::array<BaudRate, 12> kBaudRates = {{{75, B75},
                                                  {110, B110},
                                                  {150, B150},
                                                  {300, B300},
                                                  {600, B600},
                                                  {1200, B1200},
                                                  {1800, B1800},
                                                  {2400, B2400},
                                                  {4800, B4800},
                                                  {9600, B9600},
                                                  {19200, B19200},
                                                  {38400, B38400}}};

const BaudRate* find_baud(int bits_per_second) {
  for (const BaudRate& rate : kBaudRates) {
    if (rate.bits_per_second == bits_per_second) return &rate;
  }
  return nullptr;
}

// Empty parts are kept: "7,,1" gives three parts and an empty text gives one. The parts are views
// into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// A whole number of digits only; an empty text is `if_empty`.
std::optional<int> read_count(std::string_view digits, int if_empty, int max) {
  // Required fields pass -1 here, so an empty one fails the caller's own range or table check;
  // options pass 0.
  if (digits.empty()) return if_empty;
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops quietly at the first non-digit and accepts a minus sign, so both the end
  // position and the sign are checked: "12x" and "-1" are refused.
  if (ec != std::errc() || end != digits.data() + digits.size() || value < 0 || value > max) {
    return std::nullopt;
  }
  return value;
}

// Reads one upper-case option into `s`. "CS65535" splits into the name "CS" and the count "65535";
// an option given twice keeps its last value. On false the settings are unchanged.
bool read_option(std::string_view option, SerialSettings& s, bool& cts_given) {
  if (option == "RS") {
    s.rts_low = true;
    return true;
  }
  if (option.size() < 2) return false;
  std::string_view name = option.substr(0, 2);
  int* target = name == "CS"   ? &s.cts_timeout_ms
                : name == "DS" ? &s.dsr_timeout_ms
                : name == "CD" ? &s.cd_timeout_ms
                               : nullptr;
  if (!target) return false;
  std::optional<int> ms = read_count(option.substr(2), 0, 65535);
  if (!ms) return false;
  *target = *ms;
  // Recorded apart from the value, because an explicit CS0 could not otherwise be told from a
  // missing CS.
  if (name == "CS") cts_given = true;
  return true;
}

std::string upper(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative values, which a plain char can hold, hence the cast.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Borrows the descriptor and does not close it; the port that creates this object owns it.
class DeviceModemLines : public ModemLines {
 public:
  explicit DeviceModemLines(int fd) : fd_(fd) {}
  std::optional<bool> clear_to_send() override {
    int bits = 0;
    if (::ioctl(fd_, TIOCMGET, &bits) != 0) return std::nullopt;
    return (bits & TIOCM_CTS) != 0;
  }
  std::int64_t now_ms() override {
    using namespace std::chrono;
    // The steady clock keeps a change of the system time from stretching or cutting short a
    // timeout.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void pause() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

 private:
  int fd_;
};

}  // namespace

Result<SerialSettings> parse_serial_settings(std::string_view text) {
  auto refuse = [&](std::string_view why) {
    return Error{Failure::kBadData,
                 "serial settings \"" + std::string(text) + "\": " + std::string(why)};
  };
  std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return refuse("no port name");
  SerialSettings s;
  s.port = text.substr(0, colon);
  // The fields are views into this string, so it has to stay a named local until parsing ends. The
  // port name was taken before upper-casing and keeps its case: "com1:1200,e,8,2" gives port
  // "com1" and parity 'E'.
  std::string fields_text = upper(text.substr(colon + 1));
  std::vector<std::string_view> fields = split(fields_text, ',');
  if (fields.size() < 4) return refuse("baud rate, parity, data bits and stop bits expected");
  std::optional<int> baud = read_count(fields[0], -1, 1000000);
  if (!baud || !find_baud(*baud)) return refuse("unknown baud rate");
  s.baud = *baud;
  // The length test comes first, so an empty parity field is refused before its first character is
  // read.
  if (fields[1].size() != 1 ||
      std::string_view("SMEON").find(fields[1][0]) == std::string_view::npos) {
    return refuse("unknown parity");
  }
  s.parity = fields[1][0];
  std::optional<int> data = read_count(fields[2], -1, 8);
  if (!data || *data < 5) return refuse("data bits must be 5 to 8");
  s.data_bits = *data;
  std::optional<int> stop = read_count(fields[3], -1, 2);
  if (!stop || *stop < 1) return refuse("stop bits must be 1 or 2");
  s.stop_bits = *stop;
  bool cts_given = false;
  // Set before the options are read so that DS can replace it; a bare DS then gives 0.
  s.dsr_timeout_ms = 1000;
  for (std::size_t i = 4; i < fields.size(); ++i) {
    if (!read_option(fields[i], s, cts_given)) {
      return refuse("unknown option " + std::string(fields[i]));
    }
  }
  // Decided after the loop because RS may stand anywhere among the options and changes this
  // default.
  if (!cts_given) s.cts_timeout_ms = s.rts_low ? 0 : 1000;
  return s;
}

// Flags not named here carry over from `base`.
termios serial_termios(const SerialSettings& settings, const termios& base) {
  termios t = base;
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                      IXON | IXOFF | IXANY);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // The old size and parity bits must go before the new ones are or-ed in; a leftover PARODD would
  // turn space parity into mark.
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  // `data_bits` must be 5 to 8, as the parser ensures: 7 gives index 2, which is CS7.
  t.c_cflag |= kSizes[settings.data_bits - 5] | CLOCAL;
  switch (settings.parity) {
    case 'S':
      t.c_cflag |= PARENB | CMSPAR;
      break;
    case 'M':
      t.c_cflag |= PARENB | CMSPAR | PARODD;
      break;
    case 'E':
      t.c_cflag |= PARENB;
      break;
    case 'O':
      t.c_cflag |= PARENB | PARODD;
      break;
    default:
      break;
  }
  if (settings.stop_bits == 2) t.c_cflag |= CSTOPB;
  // A rate outside the table leaves the speeds of `base` in place.
  if (const BaudRate* rate = find_baud(settings.baud)) {
    cfsetospeed(&t, rate->speed);
    cfsetispeed(&t, rate->speed);
  }
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

CtsWait wait_for_clear_to_send(ModemLines& lines, int timeout_ms) {
  // Returns without looking at the line, so CTS may be low or not reportable here.
  if (timeout_ms <= 0) return CtsWait::kClear;
  const std::int64_t start = lines.now_ms();
  for (;;) {
    // The line is read before the time is checked, so CTS raised at the very end still counts:
    // with a timeout of 100, a raised reading at 100 ms is kClear and a low one is kTimedOut.
    std::optional<bool> cts = lines.clear_to_send();
    if (!cts) return CtsWait::kNotReported;
    if (*cts) return CtsWait::kClear;
    if (lines.now_ms() - start >= timeout_ms) return CtsWait::kTimedOut;
    lines.pause();
  }
}

Result<std::unique_ptr<SerialPort>> SerialPort::open(const std::string& path,
                                                     const SerialSettings& settings) {
  // Opened without blocking: until CLOCAL is set, a device could wait for a carrier.
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno_error(path, Failure::kCannotOpen);
  termios current{};
  if (!::isatty(fd) || ::tcgetattr(fd, &current) != 0) {
    ::close(fd);
    return Error{Failure::kNotAFile, path + ": not a terminal device"};
  }
  termios wanted = serial_termios(settings, current);
  if (::tcsetattr(fd, TCSANOW, &wanted) != 0) {
    // The error is built before closing, since close may overwrite errno.
    Error error = errno_error(path, Failure::kCannotOpen);
    ::close(fd);
    return error;
  }
  if (settings.rts_low) {
    // A device without modem lines (a pseudo-terminal) refuses this; it has no RTS to raise.
    int rts = TIOCM_RTS;
    (void)::ioctl(fd, TIOCMBIC, &rts);
  }
  // With CLOCAL set, blocking mode is restored so that a full output buffer makes a write wait
  // instead of failing.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // The constructor is private, which rules out make_unique. From here the port owns `fd`.
  return std::unique_ptr<SerialPort>(new SerialPort(fd, path, settings));
}

SerialPort::SerialPort(int fd, std::string path, const SerialSettings& settings)
    : fd_(fd),
      path_(std::move(path)),
      settings_(settings),
      lines_(std::make_unique<DeviceModemLines>(fd)) {}

SerialPort::~SerialPort() {
  if (fd_ >= 0) ::close(fd_);
}

Status SerialPort::write_all(std::string_view bytes) {
  // The qualification is needed: unqualified, the name would find this member instead of the free
  // function.
  if (!orv::write_all(fd_, bytes)) return errno_error(path_);
  return Done{};
}

Status SerialPort::serial_print(std::string_view text) {
  ORV_CHECK(fd_ >= 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The flag belongs to the port, so once the device fails to report CTS, later calls skip the
    // question too.
    if (lines_reported_) {
      CtsWait wait = wait_for_clear_to_send(*lines_, settings_.cts_timeout_ms);
      if (wait == CtsWait::kTimedOut) {
        return Error{Failure::kTimeout, "PLOTTER NOT READY (NO CTS IN " +
                                            std::to_string(settings_.cts_timeout_ms) + " MS)"};
      }
      if (wait == CtsWait::kNotReported) lines_reported_ = false;
    }
    // Everything from the current character on goes in one write. A timeout of 0 does not lead
    // here: it counts as kClear, so the text still goes out singly.
    if (!lines_reported_) return write_all(text.substr(i));
    if (Status sent = write_all(text.substr(i, 1)); !sent) return sent;
    // The character leaves the device before CTS is looked at for the next one, so a
    // plotter that lowers CTS is never sent more than it asked for.
    (void)::tcdrain(fd_);
  }
  return Done{};
}

Status SerialPort::close() {
  if (fd_ < 0) return Done{};
  int fd = fd_;
  // Cleared before the close, so that neither a second call nor the destructor closes the same
  // number again, even after a failure. Closing twice is therefore harmless and reports success.
  fd_ = -1;
  if (::close(fd) != 0) return errno_error(path_);
  return Done{};
}

}  // namespace orv
