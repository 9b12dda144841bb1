// The decoder is a small state machine over bytes, in the manner of a VT parser: ground
// text, ESC, CSI and SS3 sequences, and the string sequences (OSC, DCS, APC, PM, SOS) in
// which terminals send their answers.
#include "common/terminal_keys.h"

#include "common/cp437.h"

namespace orv {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr std::size_t kMaxSequence = 256;  // longer answers are only ever discarded
// A lone ESC is the ESC key once nothing follows it for this long; a terminal sends the
// bytes of one sequence together, a person cannot type ESC [ that fast.
constexpr int kEscapeTimeoutMs = 50;
constexpr int kSequenceTimeoutMs = 500;

KeyEvent event(KeyKind kind, std::uint8_t ch = 0) { return KeyEvent{kind, ch, {}}; }

bool is_final_byte(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::vector<KeyEvent>& out) {
  for (char c : bytes) {
    auto byte = static_cast<std::uint8_t>(c);
    switch (state_) {
      case State::kGround:
        ground(byte, out);
        break;
      case State::kEscape:
        escape(byte, out);
        break;
      case State::kCsi:
        csi(byte, out);
        break;
      case State::kSs3:
        state_ = State::kGround;
        if (byte >= 0x20 && byte < 0x7F) {
          out.push_back(event(KeyKind::kFunction));
        } else {
          ground(byte, out);
        }
        break;
      case State::kString:
      case State::kStringEscape:
        string_byte(byte, out);
        break;
      case State::kUtf8:
        utf8(byte, out);
        break;
    }
  }
}

int KeyDecoder::pending_timeout_ms() const {
  if (state_ == State::kGround) return 0;
  return state_ == State::kEscape ? kEscapeTimeoutMs : kSequenceTimeoutMs;
}

void KeyDecoder::expire(std::vector<KeyEvent>& out) {
  if (state_ == State::kEscape) out.push_back(event(KeyKind::kEscape));
  reset();
}

void KeyDecoder::reset() {
  state_ = State::kGround;
  sequence_.clear();
  utf8_missing_ = 0;
  after_cr_ = false;
}

void KeyDecoder::keep(std::uint8_t byte) {
  if (sequence_.size() < kMaxSequence) sequence_.push_back(static_cast<char>(byte));
}

void KeyDecoder::ground(std::uint8_t byte, std::vector<KeyEvent>& out) {
  bool cr_before = after_cr_;
  after_cr_ = byte == '\r';
  if (byte == kEsc) {
    state_ = State::kEscape;
    sequence_.clear();
  } else if (byte == '\r') {
    out.push_back(event(KeyKind::kEnter));
  } else if (byte == '\n') {
    if (!cr_before) out.push_back(event(KeyKind::kEnter));
  } else if (byte == 0x08 || byte == 0x7F) {
    out.push_back(event(KeyKind::kBackspace));
  } else if (byte < 0x20) {
    out.push_back(event(KeyKind::kControl, byte));
  } else if (byte < 0x80) {
    out.push_back(event(KeyKind::kChar, byte));
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    // Lead bytes of two, three and four byte forms; C0, C1 and F5-FF never start one.
    utf8_length_ = byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    utf8_missing_ = utf8_length_ - 1;
    code_point_ = byte & (byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07);
    state_ = State::kUtf8;
  }
  // Stray continuation bytes and invalid lead bytes are dropped.
}

void KeyDecoder::escape(std::uint8_t byte, std::vector<KeyEvent>& out) {
  switch (byte) {
    case '[':
      state_ = State::kCsi;
      keep(byte);
      return;
    case 'O':
      state_ = State::kSs3;
      return;
    case ']':
    case 'P':
    case '_':  // OSC, DCS, APC: the strings answers come in
      state_ = State::kString;
      keep(byte);
      return;
    case kEsc:
      out.push_back(event(KeyKind::kEscape));
      return;  // ESC ESC: one key, maybe more
    default:
      break;
  }
  state_ = State::kGround;
  if (byte >= 0x20 && byte < 0x7F) {
    out.push_back(event(KeyKind::kFunction));  // Alt with a key
  } else {
    out.push_back(event(KeyKind::kEscape));
    ground(byte, out);
  }
}

void KeyDecoder::csi(std::uint8_t byte, std::vector<KeyEvent>& out) {
  if (is_final_byte(byte)) {
    keep(byte);
    finish_csi(out);
  } else if (byte >= 0x20 && byte < 0x40) {
    keep(byte);
  } else {
    // A control character cannot be part of the sequence: the sequence was cut short.
    state_ = State::kGround;
    sequence_.clear();
    ground(byte, out);
  }
}

void KeyDecoder::finish_csi(std::vector<KeyEvent>& out) {
  state_ = State::kGround;
  // Keys never carry a private marker; answers do (DA1 "[?62;4c", DECRPM "[?2026;2$y"),
  // and cursor position, status, window and mode reports end in R, n, t and y.
  char marker = sequence_.size() > 1 ? sequence_[1] : '\0';
  char final_byte = sequence_.back();
  bool private_marker = marker == '<' || marker == '=' || marker == '>' || marker == '?';
  bool report = std::string_view("cRnty").find(final_byte) != std::string_view::npos;
  if (private_marker || report || sequence_.find('$') != std::string::npos) {
    out.push_back(KeyEvent{KeyKind::kReply, 0, sequence_});
  } else {
    out.push_back(event(KeyKind::kFunction));
  }
  sequence_.clear();
}

void KeyDecoder::string_byte(std::uint8_t byte, std::vector<KeyEvent>& out) {
  if (state_ == State::kStringEscape) {
    if (byte == '\\') {
      state_ = State::kGround;
      out.push_back(KeyEvent{KeyKind::kReply, 0, sequence_});
      sequence_.clear();
      return;
    }
    // ESC without "\" starts a new sequence; what came before is abandoned.
    state_ = State::kEscape;
    sequence_.clear();
    escape(byte, out);
    return;
  }
  if (byte == 0x07) {  // BEL ends an OSC answer in older terminals
    state_ = State::kGround;
    out.push_back(KeyEvent{KeyKind::kReply, 0, sequence_});
    sequence_.clear();
  } else if (byte == kEsc) {
    state_ = State::kStringEscape;
  } else if (byte == 0x18 || byte == 0x1A || byte == '\r' || byte == '\n') {
    // CAN and SUB cancel a string; no answer holds a line end, so a person typed ESC ].
    state_ = State::kGround;
    sequence_.clear();
    if (byte == '\r' || byte == '\n') ground(byte, out);
  } else {
    keep(byte);
  }
}

void KeyDecoder::utf8(std::uint8_t byte, std::vector<KeyEvent>& out) {
  if ((byte & 0xC0) != 0x80) {
    state_ = State::kGround;  // an unfinished character is dropped
    ground(byte, out);
    return;
  }
  code_point_ = (code_point_ << 6) | (byte & 0x3F);
  if (--utf8_missing_ == 0) finish_utf8(out);
}

void KeyDecoder::finish_utf8(std::vector<KeyEvent>& out) {
  state_ = State::kGround;
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool valid = code_point_ >= kShortest[utf8_length_] && code_point_ <= 0x10FFFF &&
               (code_point_ < 0xD800 || code_point_ > 0xDFFF);
  if (!valid) return;
  std::optional<std::uint8_t> ch = cp437_from_unicode(code_point_);
  // Code page 437 also has pictures for the control codes; typed, those would put a
  // control character into the line, so they count as characters the page lacks.
  if (ch && *ch >= 0x20 && *ch != 0x7F) {
    out.push_back(event(KeyKind::kChar, *ch));
  } else {
    out.push_back(event(KeyKind::kFunction));
  }
}

}  // namespace orv
