/*
 * Runs literal byte strings through KeyDecoder and compares the events that come out with expected
 * lists. One table covers input that decodes completely in a single feed. The other tests keep a
 * decoder across several calls, because its unfinished state lives in the object: they split a
 * stream between reads, let the wait run out through expire(), or drop the state with reset(). The
 * last one sends an answer longer than the decoder stores.
 */
#include "common/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

KeyEvent ch(std::uint8_t c) { return {KeyKind::kChar, c, {}}; }
KeyEvent control(std::uint8_t c) { return {KeyKind::kControl, c, {}}; }
KeyEvent reply(std::string text) { return {KeyKind::kReply, 0, std::move(text)}; }
// KeyEvent's comparison covers every field, so these also require a zero `ch` and an empty
// `reply`.
const KeyEvent kEnter{KeyKind::kEnter, 0, {}};
const KeyEvent kBackspace{KeyKind::kBackspace, 0, {}};
const KeyEvent kEscape{KeyKind::kEscape, 0, {}};
const KeyEvent kFunction{KeyKind::kFunction, 0, {}};

// Never calls expire(), so a sequence still open at the end of `bytes` adds no event.
std::vector<KeyEvent> decode(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<KeyEvent> events;
  decoder.feed(bytes, events);
  return events;
}

TEST(KeyDecoder, DecodesKeysAndAnswers) {
  struct Case {
    // Converted to a string_view by length up to the first NUL, so a case cannot contain a zero
    // byte.
    const char* bytes;
    std::vector<KeyEvent> events;
  };
  const Case kCases[] = {
      {"a1 ~", {ch('a'), ch('1'), ch(' '), ch('~')}},
      {"\r", {kEnter}},
      {"\n", {kEnter}},
      {"\r\n", {kEnter}},
      {"\r\r", {kEnter, kEnter}},
      {"\n\n", {kEnter, kEnter}},
      {"\x7f\x08", {kBackspace, kBackspace}},
      {"\t\x04", {control(9), control(4)}},
      {"1\x1b[D2", {ch('1'), kFunction, ch('2')}},
      {"\x1bOP\x1b[15~\x1b[1;5C\x1b[H", {kFunction, kFunction, kFunction, kFunction}},
      {"\x1bx", {kFunction}},
      {"\x1b[?62;4;22c", {reply("[?62;4;22c")}},
      {"\x1b[12;40R", {reply("[12;40R")}},
      {"\x1b[6;20;10t", {reply("[6;20;10t")}},
      {"\x1b[?2026;2$y", {reply("[?2026;2$y")}},
      {"\x1b]11;rgb:0000/0000/0000\x07", {reply("]11;rgb:0000/0000/0000")}},
      {"\x1b]11;rgb:0/0/0\x1b\\", {reply("]11;rgb:0/0/0")}},
      {"\x1b_Gi=1;OK\x1b\\x", {reply("_Gi=1;OK"), ch('x')}},
      {"\x1b[1\r", {kEnter}},              // a sequence cut short by ENTER
      {"\x1b]abc\rz", {kEnter, ch('z')}},  // ESC ] typed by a person, then ENTER
      {"\xc3\xa9", {ch(130)}},             // é
      {"\xce\xb1\xc3\x9f\xcf\x83\xc2\xb5", {ch(224), ch(225), ch(229), ch(230)}},
      {"\xe2\x82\xac", {kFunction}},  // € is not in the page
      {"\xe2\x98\xba", {kFunction}},  // ☺ stands for a control code
      {"\xc3"
       "A",
       {ch('A')}},                   // unfinished character dropped
      {"\x80\xbf\xff", {}},          // stray bytes dropped
      {"\xc0\xaf\xe0\x80\xaf", {}},  // overlong forms
      {"\xed\xa0\x80", {}},          // a surrogate
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(decode(c.bytes), c.events);
  }
}

TEST(KeyDecoder, SplitReadsGiveTheSameKeys) {
  // The literal is broken before "b" because a hex escape takes every hex digit that follows, and
  // \x91b would be one escape.
  const std::string stream =
      "a\x1b[?62;4c\xc3\xa9\x1b[A\r\n\x1b_Gi=1;OK\x1b\\\x1bOQ\xe2\x96\x91"
      "b\x1b[6;20;10t\x7f";
  const std::vector<KeyEvent> whole = decode(stream);
  ASSERT_EQ(whole.size(), 11u);
  // The cuts also fall between CR and LF and inside the UTF-8 characters, so the CR flag and the
  // partial code point must survive from one feed to the next.
  for (std::size_t split = 1; split < stream.size(); ++split) {
    SCOPED_TRACE(split);
    KeyDecoder decoder;
    std::vector<KeyEvent> events;
    decoder.feed(std::string_view(stream).substr(0, split), events);
    decoder.feed(std::string_view(stream).substr(split), events);
    EXPECT_EQ(events, whole);
  }
  KeyDecoder decoder;
  std::vector<KeyEvent> events;
  for (char c : stream) decoder.feed(std::string_view(&c, 1), events);
  EXPECT_EQ(events, whole);
}

TEST(KeyDecoder, LoneEscapeIsTheEscapeKeyOnlyAfterItsWait) {
  KeyDecoder decoder;
  std::vector<KeyEvent> events;
  decoder.feed("\x1b", events);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(decoder.pending());
  EXPECT_EQ(decoder.pending_timeout_ms(), 50);
  decoder.expire(events);
  EXPECT_EQ(events, std::vector<KeyEvent>{kEscape});
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(decoder.pending_timeout_ms(), 0);

  events.clear();
  // The second ESC proves the first was a key of its own, so that one is reported at once; the
  // second stays pending until expire().
  decoder.feed("\x1b\x1b", events);
  EXPECT_EQ(events, std::vector<KeyEvent>{kEscape});
  decoder.expire(events);
  EXPECT_EQ(events, (std::vector<KeyEvent>{kEscape, kEscape}));
}

TEST(KeyDecoder, UnfinishedSequencesExpireWithoutKeys) {
  for (const char* start : {"\x1b[1;", "\x1bO", "\x1b]11;rgb", "\x1b_Gi=1", "\xe2\x82"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(start)));
    KeyDecoder decoder;
    std::vector<KeyEvent> events;
    decoder.feed(start, events);
    EXPECT_TRUE(decoder.pending());
    EXPECT_EQ(decoder.pending_timeout_ms(), 500);
    decoder.expire(events);
    // A leftover CSI or SS3 state would take this "A" as the end of its sequence and report
    // kFunction.
    decoder.feed("A", events);
    EXPECT_EQ(events, std::vector<KeyEvent>{ch('A')});
  }
}

TEST(KeyDecoder, ResetForgetsAnUnfinishedSequence) {
  KeyDecoder decoder;
  std::vector<KeyEvent> events;
  decoder.feed("\x1b[?62", events);
  // Without this, "7" would extend the CSI parameters and CR would cut the sequence short, leaving
  // only kEnter.
  decoder.reset();
  decoder.feed("7\r", events);
  EXPECT_EQ(events, (std::vector<KeyEvent>{ch('7'), kEnter}));
}

TEST(KeyDecoder, LongAnswerIsOneReplyKeptShort) {
  // keep() stops storing at 256 bytes: the six of "]52;c;" and 250 of the Qs. The state machine
  // still reads the rest, so BEL ends the string and "k" is a plain character.
  std::string answer = "\x1b]52;c;" + std::string(10000, 'Q') + "\x07" + "k";
  std::vector<KeyEvent> events = decode(answer);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, KeyKind::kReply);
  EXPECT_LE(events[0].reply.size(), 256u);
  EXPECT_EQ(events[1], ch('k'));
}

}  // namespace
}  // namespace orv
