// Decoding of the bytes a terminal sends: typed characters, editing keys, the escape
// sequences of arrows and function keys, and replies to queries sent earlier.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

enum class KeyKind {
  kChar,       ///< a printable code-page-437 character, in `ch`
  kEnter,      ///< CR or LF (a CR LF pair is one ENTER)
  kBackspace,  ///< BS or DEL
  kEscape,     ///< the ESC key on its own
  kControl,    ///< any other control character (TAB, ^D, ...), in `ch`
  kFunction,   ///< an arrow, function or editing key, an Alt combination, or a
               ///< character that code page 437 lacks
  kReply,      ///< a terminal's answer to a query; `reply` holds what followed the ESC
};

struct KeyEvent {
  KeyKind kind = KeyKind::kChar;
  std::uint8_t ch = 0;
  std::string reply;
  bool operator==(const KeyEvent&) const = default;
};

/// Turns the byte stream of a terminal in raw mode into key events. Sequences may arrive
/// split over several reads; an unfinished one waits for more or for expire().
class KeyDecoder {
 public:
  /// Decodes `bytes`, appending each finished event to `out`.
  void feed(std::string_view bytes, std::vector<KeyEvent>& out);
  /// True while a sequence is unfinished: the caller should wait at most
  /// pending_timeout_ms() for more bytes and otherwise call expire().
  bool pending() const { return state_ != State::kGround; }
  /// Milliseconds to wait for the rest of an unfinished sequence; 0 when none is pending.
  int pending_timeout_ms() const;
  /// Ends an unfinished sequence: a lone ESC becomes the ESC key, fragments are dropped.
  void expire(std::vector<KeyEvent>& out);
  /// Forgets any unfinished sequence (the input was flushed).
  void reset();

 private:
  enum class State { kGround, kEscape, kCsi, kSs3, kString, kStringEscape, kUtf8 };

  void ground(std::uint8_t byte, std::vector<KeyEvent>& out);
  void escape(std::uint8_t byte, std::vector<KeyEvent>& out);
  void csi(std::uint8_t byte, std::vector<KeyEvent>& out);
  void string_byte(std::uint8_t byte, std::vector<KeyEvent>& out);
  void utf8(std::uint8_t byte, std::vector<KeyEvent>& out);
  void finish_csi(std::vector<KeyEvent>& out);
  void finish_utf8(std::vector<KeyEvent>& out);
  void keep(std::uint8_t byte);

  State state_ = State::kGround;
  std::string sequence_;  // what followed the ESC so far (kept short)
  char32_t code_point_ = 0;
  int utf8_missing_ = 0;
  int utf8_length_ = 0;
  bool after_cr_ = false;
};

}  // namespace orv
