#include "plotter/plotter_line.h"

#include <gtest/gtest.h>

#include <string>

#include "plotter/standard_lines.h"

namespace orv::plotter {
namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(PlotterLine, WritesEachLineByteForByte) {
  struct Case {
    const char* what;
    PlotterLine line;
    std::string bytes;
  };
  const Case cases[] = {
      {"1000 in a positioning line has a blank before and after",
       {"PU;PA", kZone, 1000, kZone, 1000, kEnd},
       "PU;PA" + blanks(9) + " 1000 " + blanks(8) + " 1000 \r\n"},
      {"a negative number has its minus sign in place of the blank",
       {"PA", kZone, -4.5f, kEnd},
       "PA" + blanks(12) + "-4.5 \r\n"},
      {"a 16-bit integer", {"PA", -5, 32767, kEnd}, "PA-5  32767 \r\n"},
      {"single precision keeps 7 digits", {"PA", 1.0f / 3.0f, kEnd}, "PA .3333333 \r\n"},
      {"double precision keeps 16 digits", {"PA", 1.0 / 3.0, kEnd}, "PA .3333333333333333 \r\n"},
      {"a large single-precision value in the exponent form", {"PA", 1e7f, kEnd}, "PA 1E+07 \r\n"},
      {"direct continuation writes nothing between items",
       {"PU;PA", kZone, 4000, kZone, 2500.0, "PD;PA", 4000, kZone, 1200.0, kEnd},
       "PU;PA" + blanks(9) + " 4000 " + blanks(8) + " 2500 PD;PA 4000 " + blanks(11) +
           " 1200 \r\n"},
      {"a separator right at a zone start still writes a whole zone",
       {"ABCDEFGHIJKLMN", kZone, "X", kEnd},
       "ABCDEFGHIJKLMN" + blanks(14) + "X\r\n"},
      {"a separator one column before a zone start writes one blank",
       {"ABCDEFGHIJKLM", kZone, "X", kEnd},
       "ABCDEFGHIJKLM X\r\n"},
      {"an open line writes no line end", {"VS", kZone, 30.0, kOpen}, "VS" + blanks(12) + " 30 "},
      {"a label with ETX", {"SP3;LB", label(1234.5678), kEtx, kEnd}, "SP3;LB 1234.\x03\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineWriter writer;
    EXPECT_EQ(writer.bytes(c.line), c.bytes);
  }
}

TEST(PlotterLine, OpenLineCarriesItsColumnIntoTheNextLine) {
  // The velocity line left open and the first tick of a histogram drawing: one physical
  // line, whose zones count from the start of "VS".
  LineWriter writer;
  std::string bytes = writer.bytes(velocity_line(30.0));
  EXPECT_EQ(writer.column(), 19);
  bytes += writer.bytes({"SP2;PU;PA", kZone, 1000, kZone, 2100.0f, "YT;", kEnd});
  EXPECT_EQ(bytes, "VS" + blanks(12) + " 30 SP2;PU;PA  1000 " + blanks(8) + " 2100 YT;\r\n");
  EXPECT_EQ(writer.column(), 1);
  // The next line starts a physical line of its own.
  EXPECT_EQ(writer.bytes({"PU;PA", kZone, 1000, kEnd}), "PU;PA" + blanks(9) + " 1000 \r\n");
}

TEST(PlotterLine, DrawingIsItsLinesInOrder) {
  const Drawing drawing = {
      initialisation_line(1000, 1000, 9000, 6500),
      settings_line(),
      velocity_line(30.0),
      {"PU;PA", kZone, 1500, kZone, 2375.0, "YT;", kEnd},
      {"SP4;FT3,200,45;RA", kZone, 2600.0, kZone, 3200.0f, kOpen},
      short_closing_line(),
  };
  const std::string expected =
      "SP2;IN;IP" + blanks(5) + " 1000 " + blanks(8) + " 1000 " + blanks(8) + " 9000 " + blanks(8) +
      " 6500 \r\n" +                                                                          //
      "SI.2,.3;TL1.5,0;\r\n" +                                                                //
      "VS" + blanks(12) + " 30 PU;PA" + blanks(5) + " 1500 " + blanks(8) + " 2375 YT;\r\n" +  //
      "SP4;FT3,200,45;RA" + blanks(11) + " 2600 " + blanks(8) + " 3200 SP0;DF\r\n";
  EXPECT_EQ(drawing_bytes(drawing), expected);
}

TEST(PlotterLine, StandardLines) {
  EXPECT_EQ(drawing_bytes({settings_line()}), "SI.2,.3;TL1.5,0;\r\n");
  EXPECT_EQ(drawing_bytes({closing_line()}), "SP0;DF;\r\n");
  EXPECT_EQ(drawing_bytes({short_closing_line()}), "SP0;DF\r\n");
  EXPECT_EQ(drawing_bytes({velocity_line(10.0)}), "VS" + blanks(12) + " 10 ");
}

TEST(PlotterLine, LabelIsTheFirstSixCharactersOfTheTextUnlessThatChangesTheNumber) {
  struct Case {
    double value;
    const char* label;
    const char* text;
  };
  const Case cases[] = {
      {1234.5678, " 1234.", " 1234.5678"},
      {5, " 5", " 5"},
      {12.3456, " 12.34", " 12.3456"},
      {-4.5, "-4.5", "-4.5"},
      {0, " 0", " 0"},
      {.25, " .25", " .25"},
      {1e20, " 1D+20", " 1D+20"},
      {12345.678, " 12345", " 12345.678"},
      // A cut that would drop a whole digit or an exponent would show another number.
      {-1234567, "-1234567", "-1234567"},
      {1980100, " 1980100", " 1980100"},
      {123456.75, " 123456.75", " 123456.75"},
      {1.5e-20, " 1.5D-20", " 1.5D-20"},
      // Sums a hair off their decimal below .1, whose text only fits the exponent form,
      // are labelled from fifteen places; the carry they hide shows (.0981, not .0980).
      {.01 + 3 * .02, " .07", " 6.999999999999999D-02"},
      {3 * (.12 / 5), " .072", " 7.200000000000001D-02"},
      {3 * .0327, " .0981", " 9.809999999999999D-02"},
      {-(.01 + 3 * .02), "-.07", "-6.999999999999999D-02"},
      // Other values that only fit the exponent form below .1 are cut from those fifteen
      // places as any other fraction is.
      {.01234567890123457, " .0123", " 1.234567890123457D-02"},
      {static_cast<double>(.0123f), " .0122", " 1.229999959468842D-02"},
      // Where fifteen places leave no digit but 0 the number is small in its own right.
      {1.234567890123456e-9, " 1.234567890123456D-09", " 1.234567890123456D-09"},
      {.01 + .03 * 3 - .1, "-1.387778780781446D-17", "-1.387778780781446D-17"},
      {-4e-16, "-4D-16", "-4D-16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(label(c.value), c.label);
    EXPECT_EQ(text(c.value), c.text);
  }
  // Single precision has its own digits and exponent letter, and rounds to six places.
  struct SingleCase {
    float value;
    const char* label;
    const char* text;
  };
  const SingleCase single_cases[] = {
      {1234.5678f, " 1234.", " 1234.568"},
      {1.9801e7f, " 1.9801E+07", " 1.9801E+07"},
      {1e20f, " 1E+20", " 1E+20"},
      {10.0f, " 10", " 10"},
      {.1f + .2f, " .3", " .3"},
      {.04f + 2.0f * .03f, " .1", " 9.999999E-02"},
      {-.05f + 3.0f * .015f, "-.005", "-5.000003E-03"},
      {.012345678f, " .0123", " 1.234568E-02"},
      {1e-9f, " 1E-09", " 1E-09"},
  };
  for (const SingleCase& c : single_cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(label(c.value), c.label);
    EXPECT_EQ(text(c.value), c.text);
  }
}

TEST(PlotterLine, WellFormedLinesEndOnceInALineEndOrOpen) {
  struct Case {
    const char* what;
    PlotterLine line;
    bool well_formed;
  };
  const Case cases[] = {
      {"ended", {"PU", kEnd}, true},
      {"left open", {"PU", kZone, 1, kOpen}, true},
      {"no ending", {"PU"}, false},
      {"empty", {}, false},
      {"a line end inside", {"PU", kEnd, "PA", kEnd}, false},
      {"open inside", {"PU", kOpen, "PA", kEnd}, false},
      {"a separator last", {"PU", kZone}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(well_formed(c.line), c.well_formed);
  }
}

// A drawing table with a line that neither ends nor is left open is a programming error:
// the program stops rather than send a stream nobody wrote.
TEST(PlotterLineDeathTest, IllFormedLineStopsTheProgram) {
  EXPECT_DEATH(LineWriter().bytes({"PU;PA", kZone, 1000}), "check failed: well_formed\\(line\\)");
  EXPECT_DEATH(Item(40000), "check failed");
}

}  // namespace
}  // namespace orv::plotter
