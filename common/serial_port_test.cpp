/*
 * Checks the serial port in layers: the settings text, the termios flags made from it, the CTS
 * wait, and whole ports opened on a pseudo-terminal. Time in the CTS tests is simulated: a
 * scripted fake supplies both the readings and the clock, so a timeout of 65535 ms passes without
 * real waiting. The pseudo-terminal tests write through the port and compare what arrives on the
 * master side, some with the fake lines put into the port first.
 */
#include "common/serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace orv {
namespace {

TEST(SerialSettings, ReadsThePlotterSettingsText) {
  // RS alone would make the CTS timeout 0, so 65535 shows that an explicit CS wins. DS and CD
  // carry no number and read as 0, which for DS differs from its default of 1000.
  Result<SerialSettings> parsed = parse_serial_settings("COM1:9600,S,7,1,RS,CS65535,DS,CD");
  ASSERT_TRUE(parsed);
  const SerialSettings* s = &parsed.value();
  EXPECT_EQ(s->port, "COM1");
  EXPECT_EQ(s->baud, 9600);
  EXPECT_EQ(s->parity, 'S');
  EXPECT_EQ(s->data_bits, 7);
  EXPECT_EQ(s->stop_bits, 1);
  EXPECT_TRUE(s->rts_low);
  EXPECT_EQ(s->cts_timeout_ms, 65535);
  EXPECT_EQ(s->dsr_timeout_ms, 0);
  EXPECT_EQ(s->cd_timeout_ms, 0);
}

TEST(SerialSettings, MissingOptionsTakeTheirDefaults) {
  struct Case {
    const char* text;
    int cts, dsr;
  };
  // The rows cover no options, RS alone, and explicit values. The last is in lower case, so it
  // also shows that parity and option names are read in either case.
  const Case cases[] = {
      {"COM1:1200,N,8,2", 1000, 1000},
      {"COM1:1200,N,8,2,RS", 0, 1000},
      {"com1:1200,e,8,2,cs5,ds7", 5, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<SerialSettings> parsed = parse_serial_settings(c.text);
    ASSERT_TRUE(parsed) << parsed.error().message;
    const SerialSettings* s = &parsed.value();
    EXPECT_EQ(s->cts_timeout_ms, c.cts);
    EXPECT_EQ(s->dsr_timeout_ms, c.dsr);
    EXPECT_EQ(s->stop_bits, 2);
  }
}

TEST(SerialSettings, RefusesWhatItCannotRead) {
  struct Case {
    const char* text;
    const char* why;
  };
  // Rows come in pairs where one message has two causes: no colon or nothing before it, a number
  // outside the baud table or no number at all, a wrong parity letter or too many. CS65536 is one
  // past the largest count.
  const Case cases[] = {
      {"9600,S,7,1", "no port name"},
      {":9600,S,7,1", "no port name"},
      {"COM1:9600,S,7", "baud rate, parity, data bits and stop bits expected"},
      {"COM1:9601,S,7,1", "unknown baud rate"},
      {"COM1:fast,S,7,1", "unknown baud rate"},
      {"COM1:9600,X,7,1", "unknown parity"},
      {"COM1:9600,SS,7,1", "unknown parity"},
      {"COM1:9600,S,9,1", "data bits must be 5 to 8"},
      {"COM1:9600,S,4,1", "data bits must be 5 to 8"},
      {"COM1:9600,S,7,3", "stop bits must be 1 or 2"},
      {"COM1:9600,S,7,1,CS65536", "unknown option CS65536"},
      {"COM1:9600,S,7,1,CS-1", "unknown option CS-1"},
      {"COM1:9600,S,7,1,LF", "unknown option LF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<SerialSettings> parsed = parse_serial_settings(c.text);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().failure, Failure::kBadData);
    // The whole message is compared, so the settings text must be quoted as it was given: "fast"
    // stays in lower case.
    EXPECT_EQ(parsed.error().message, "serial settings \"" + std::string(c.text) + "\": " + c.why);
  }
}

TEST(SerialSettings, TerminalFlagsForSpaceParitySevenBits) {
  SerialSettings s = parse_serial_settings("COM1:9600,S,7,1,RS,CS65535,DS,CD").value();
  termios base{};
  // The base holds flags that the settings must clear, such as 8 data bits, odd parity and two
  // stop bits. A zeroed base would let a missing clear step pass unnoticed.
  base.c_cflag = CS8 | PARODD | CSTOPB | CRTSCTS | HUPCL;
  base.c_oflag = OPOST | ONLCR;
  base.c_iflag = ICRNL | IXON;
  base.c_lflag = ICANON | ECHO | ISIG;
  termios t = serial_termios(s, base);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS7));
  // Masking all three parity flags makes a leftover PARODD from the base fail the comparison.
  EXPECT_EQ(t.c_cflag & (PARENB | CMSPAR | PARODD), static_cast<tcflag_t>(PARENB | CMSPAR));
  EXPECT_EQ(t.c_cflag & (CSTOPB | CRTSCTS), 0u);
  EXPECT_NE(t.c_cflag & CLOCAL, 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_EQ(t.c_iflag & (ICRNL | IXON), 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));

  struct Parity {
    char letter;
    tcflag_t flags;
  };
  // Each letter starts again from the base with PARODD set, so 'E' and 'N' pass only if that bit
  // is cleared.
  for (Parity p : {Parity{'M', PARENB | CMSPAR | PARODD}, Parity{'E', PARENB},
                   Parity{'O', PARENB | PARODD}, Parity{'N', 0}}) {
    SCOPED_TRACE(p.letter);
    s.parity = p.letter;
    EXPECT_EQ(serial_termios(s, base).c_cflag & (PARENB | CMSPAR | PARODD), p.flags);
  }
}

// CTS as a script of readings on a clock that moves only when the wait pauses.
class FakeModemLines : public ModemLines {
 public:
  // `readings` are handed out in order, one per look; once they run out, `then` is repeated for as
  // long as the line is asked.
  explicit FakeModemLines(std::vector<std::optional<bool>> readings, bool then = true)
      : readings_(std::move(readings)), then_(then) {}
  std::optional<bool> clear_to_send() override {
    ++asked;
    if (next_ < readings_.size()) return readings_[next_++];
    return then_;
  }
  std::int64_t now_ms() override { return clock; }
  // One pause is one millisecond, so the clock's final value equals the number of pauses.
  void pause() override { ++clock; }

  int asked = 0;
  std::int64_t clock = 0;

 private:
  std::vector<std::optional<bool>> readings_;
  std::size_t next_ = 0;
  std::optional<bool> then_;
};

TEST(ClearToSend, WaitsForTheLineUpToTheTimeout) {
  struct Case {
    const char* what;
    std::vector<std::optional<bool>> readings;
    bool then;
    int timeout;
    CtsWait result;
    std::int64_t waited;
  };
  // The two rows with a timeout of 100 fix the boundary. With 100 low readings, the looks at 0 to
  // 99 ms are low and the one at 100 finds the line raised: kClear. With 101, the look at 100 is
  // low as well and the wait ends: kTimedOut.
  const Case cases[] = {
      {"raised at once", {true}, true, 65535, CtsWait::kClear, 0},
      {"raised after three looks", {false, false, false}, true, 65535, CtsWait::kClear, 3},
      {"never raised", {}, false, 65535, CtsWait::kTimedOut, 65535},
      {"raised at the last look before the timeout", std::vector<std::optional<bool>>(100, false),
       true, 100, CtsWait::kClear, 100},
      {"low at the last look", std::vector<std::optional<bool>>(101, false), true, 100,
       CtsWait::kTimedOut, 100},
      {"no wait asked for", {}, false, 0, CtsWait::kClear, 0},
      {"a device without modem lines", {std::nullopt}, false, 65535, CtsWait::kNotReported, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeModemLines lines(c.readings, c.then);
    EXPECT_EQ(wait_for_clear_to_send(lines, c.timeout), c.result);
    EXPECT_EQ(lines.clock, c.waited);
  }
}

// A pseudo-terminal stands in for the serial device: the port writes its slave side and
// the test reads the master side.
class PseudoTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    // The slave side has to be granted and unlocked before the port can open it by path.
    ASSERT_EQ(::grantpt(master_), 0);
    ASSERT_EQ(::unlockpt(master_), 0);
    // ptsname returns a buffer that a later call may overwrite, so the name is copied into a
    // string.
    slave_path_ = ::ptsname(master_);
  }
  void TearDown() override { ::close(master_); }

  // Everything that arrived on the master side so far.
  std::string received() {
    std::string bytes;
    char buffer[256];
    pollfd p{master_, POLLIN, 0};
    // Reading the master with nothing pending would block, so poll goes first; 50 ms without new
    // bytes is taken as the end of the output.
    while (::poll(&p, 1, 50) == 1 && (p.revents & POLLIN)) {
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
  }

  // Returns null after recording the failure, because the ASSERT macros cannot be used in a
  // function that returns a value. Callers therefore check the pointer before using it.
  std::unique_ptr<SerialPort> open_port() {
    SerialSettings settings = parse_serial_settings("COM1:9600,S,7,1,RS,CS65535,DS,CD").value();
    Result<std::unique_ptr<SerialPort>> port = SerialPort::open(slave_path_, settings);
    if (!port) {
      ADD_FAILURE() << port.error().message;
      return nullptr;
    }
    return std::move(port.value());
  }

  int master_ = -1;
  std::string slave_path_;
};

// Holds what a terminal layer might alter: CR LF pairs, a run of spaces and a control byte. With
// output processing left on, LF could go out as CR LF and the comparison would fail.
const std::string kStream = "SP2;IN;IP  1000 \r\nLBTITLE\x03\r\nSP0;DF;\r\n";

TEST_F(PseudoTerminal, KeepsTheSettingsItCanHold) {
  std::unique_ptr<SerialPort> port = open_port();
  ASSERT_TRUE(port);
  // The slave side shows what the port set; a pseudo-terminal always reports 8 data bits
  // without parity, so those two are checked on serial_termios alone.
  int fd = ::open(slave_path_.c_str(), O_RDONLY | O_NOCTTY);
  ASSERT_GE(fd, 0);
  termios t{};
  ASSERT_EQ(::tcgetattr(fd, &t), 0);
  ::close(fd);
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
  EXPECT_NE(t.c_cflag & CMSPAR, 0u);
  EXPECT_EQ(t.c_cflag & (PARODD | CSTOPB | CRTSCTS), 0u);
  EXPECT_NE(t.c_cflag & CLOCAL, 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_TRUE(port->close());
}

TEST_F(PseudoTerminal, DeviceWithoutModemLinesGetsTheStreamWithoutWaiting) {
  // A pseudo-terminal cannot report CTS: the port writes at once, the bytes unchanged
  // (CR LF not turned into anything else).
  std::unique_ptr<SerialPort> port = open_port();
  ASSERT_TRUE(port);
  // The port still has its real modem lines here. The first look at CTS fails, and the whole
  // stream goes out in a single write.
  ASSERT_TRUE(port->serial_print(kStream));
  EXPECT_EQ(received(), kStream);
  EXPECT_TRUE(port->close());
}

TEST_F(PseudoTerminal, EachCharacterWaitsForClearToSend) {
  std::unique_ptr<SerialPort> port = open_port();
  ASSERT_TRUE(port);
  // The first character takes three looks (low, low, raised) and the second takes two (low,
  // raised). The script is then used up and the line reads as raised for the rest.
  auto lines = std::make_unique<FakeModemLines>(
      std::vector<std::optional<bool>>{false, false, true, false, true});
  // The port takes ownership of the fake; this plain pointer stays valid while the port lives,
  // which is to the end of the test.
  FakeModemLines* seen = lines.get();
  port->set_modem_lines(std::move(lines));
  ASSERT_TRUE(port->serial_print(kStream));
  EXPECT_EQ(received(), kStream);
  // One look per character, and one more for each low reading before it.
  EXPECT_EQ(seen->asked, static_cast<int>(kStream.size()) + 3);
  EXPECT_EQ(seen->clock, 3);
}

TEST_F(PseudoTerminal, TimeoutStopsTheStreamAtTheCharacterThatWaited) {
  std::unique_ptr<SerialPort> port = open_port();
  ASSERT_TRUE(port);
  // CTS goes low after "SP2" and stays low.
  auto lines =
      std::make_unique<FakeModemLines>(std::vector<std::optional<bool>>{true, true, true}, false);
  FakeModemLines* seen = lines.get();
  port->set_modem_lines(std::move(lines));
  // The three raised readings let "SP2" through without a pause. The fourth character then finds
  // CTS low until the fake clock reaches 65535, so that whole count belongs to one character.
  Status sent = port->serial_print(kStream);
  ASSERT_FALSE(sent);
  EXPECT_EQ(sent.error().failure, Failure::kTimeout);
  EXPECT_EQ(sent.error().message, "PLOTTER NOT READY (NO CTS IN 65535 MS)");
  EXPECT_EQ(received(), "SP2");
  EXPECT_EQ(seen->clock, 65535);
}

TEST(SerialPort, RefusesWhatIsNotATerminal) {
  // Default settings are enough, since both calls fail before any settings are applied.
  SerialSettings settings;
  // The null device opens without error and is refused by the terminal check; the missing path
  // below fails earlier, at the open itself, and so gives a different failure.
  Result<std::unique_ptr<SerialPort>> port = SerialPort::open("/dev/null", settings);
  ASSERT_FALSE(port);
  EXPECT_EQ(port.error().failure, Failure::kNotAFile);
  EXPECT_EQ(port.error().message, "/dev/null: not a terminal device");
  port = SerialPort::open("/nonexistent/port", settings);
  ASSERT_FALSE(port);
  EXPECT_EQ(port.error().failure, Failure::kCannotOpen);
  EXPECT_EQ(port.error().message, "/nonexistent/port: No such file or directory");
}

}  // namespace
}  // namespace orv
