// The confidence intervals program: its start screen, its directory and the loop over the
// places the directory leads to.
#pragma once

#include <array>
#include <string_view>

#include "common/console.h"

namespace orv {

/// The places of the program; each screen returns the next one.
enum class IntervalsPlace {
  kDirectory,
  kOneSample,
  kIndependent,
  kPaired,
  kFileDirectory,
  kMain,
  kExit,
};

/// One entry of the confidence interval directory; entry i is selected by typing i.
struct IntervalsEntry {
  std::string_view text;
  IntervalsPlace place;
};

inline constexpr std::array<IntervalsEntry, 6> kIntervalsEntries = {{
    {.text = "1.  ONE SAMPLE ANALYSIS", .place = IntervalsPlace::kOneSample},
    {.text = "2.  TWO SAMPLE INDEPENDENT ANALYSIS", .place = IntervalsPlace::kIndependent},
    {.text = "3.  TWO SAMPLE DEPENDENT ANALYSIS", .place = IntervalsPlace::kPaired},
    {.text = "4.  BRANCH TO FILE DIRECTORY", .place = IntervalsPlace::kFileDirectory},
    {.text = "5.  RETURN TO MAIN DIRECTORY", .place = IntervalsPlace::kMain},
    {.text = "6.  EXIT", .place = IntervalsPlace::kExit},
}};

/// The start screen on the graphics screen; waits for a key.
void show_intervals_start(Console& console);

/// The confidence interval directory until a valid selection is typed; its place.
IntervalsPlace confidence_interval_directory(Console& console);

/// The program TIVARNE: start screen, then the directory and its places until the program
/// chains to another or ends.
void tivarne_main(Console& console);

}  // namespace orv
