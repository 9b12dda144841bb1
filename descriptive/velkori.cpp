#include "descriptive/velkori.h"

#include <array>
#include <string_view>

#include "common/closing_wait.h"
#include "common/numbered_menu.h"
#include "common/program.h"
#include "common/start_screen.h"
#include "datastore/file_directory_variants.h"
#include "descriptive/box_plot_screens.h"
#include "descriptive/fit_screens.h"
#include "descriptive/histogram_screens.h"
#include "descriptive/shell_sort.h"
#include "descriptive/summary_screen.h"

namespace orv {
namespace {

enum class Place {
  kStart,
  kFileDirectory,
  kSummarise,
  kDirectory,
  kSummary,
  kHistogram,
  kBoxPlot,
  kPercentiles,
  kEmpiricalDistribution,
  kFitQuestion,
  kGoodnessOfFit,
  kDistributionDrawing,
  kBoxPlotDrawing,
  kNotEnoughPoints,
};

// Fewer observations than this never reach the descriptive statistics directory.
constexpr std::size_t kDirectoryMinimum = 5;

enum class DirectoryChoice {
  kSummary,
  kHistogram,
  kBoxPlot,
  kPercentiles,
  kEmpiricalDistribution,
  kFileDirectory,
  kMain,
  kExit
};

struct DirectoryItem {
  std::string_view text;
  DirectoryChoice choice;
};

constexpr std::array<DirectoryItem, 8> kDirectoryItems = {{
    {"  1.  REVIEW SUMMARY STATISTICS", DirectoryChoice::kSummary},
    {"  2.  HISTOGRAM", DirectoryChoice::kHistogram},
    {"  3.  BOX AND WHISKER PLOT", DirectoryChoice::kBoxPlot},
    {"  4.  PERCENTILES", DirectoryChoice::kPercentiles},
    {"  5.  EMPIRICAL CDF'S", DirectoryChoice::kEmpiricalDistribution},
    {"  6.  RETURN TO FILE DIRECTORY", DirectoryChoice::kFileDirectory},
    {"  7.  RETURN TO MAIN DIRECTORY", DirectoryChoice::kMain},
    {"  8.  EXIT", DirectoryChoice::kExit},
}};

constexpr NumberedMenu kDirectoryMenu = {
    .heading = "DESCRIPTIVE STATISTICS DIRECTORY", .heading_column = 26, .entry_column = 24};

constexpr std::array<StartLine, 2> kStartLines = {{
    {.row = 6, .column = 16, .text = "DESCRIPTIVE"},
    {.row = 8, .column = 16, .text = "STATISTICS"},
}};

Place start_screen(DescriptiveSession& s) {
  s.data = LoadedData{};
  s.stats = SummaryStatistics{};
  show_start_screen(s.console, kStartLines);
  return Place::kFileDirectory;
}

Place file_directory(DescriptiveSession& s) {
  DirectoryExit exit = run_file_directory(s.console, kDescriptiveFileDirectory, s.store, s.data);
  return exit == DirectoryExit::kNewData ? Place::kSummarise : Place::kDirectory;
}

Place directory_screen(DescriptiveSession& s) {
  s.console.cls();
  s.console.set_text_mode(80);
  if (s.data.observations.size() < kDirectoryMinimum) return Place::kNotEnoughPoints;
  switch (choose_entry(s.console, kDirectoryMenu, kDirectoryItems).choice) {
    case DirectoryChoice::kSummary:
      return Place::kSummary;
    case DirectoryChoice::kHistogram:
      return Place::kHistogram;
    case DirectoryChoice::kBoxPlot:
      return Place::kBoxPlot;
    case DirectoryChoice::kPercentiles:
      return Place::kPercentiles;
    case DirectoryChoice::kEmpiricalDistribution:
      return Place::kEmpiricalDistribution;
    case DirectoryChoice::kFileDirectory:
      return Place::kFileDirectory;
    case DirectoryChoice::kMain:
      s.console.chain_to("MAIN");  // returns only when MAIN is missing
      return Place::kDirectory;
    case DirectoryChoice::kExit:
      s.console.set_color(10);  // the text mode is restored in colour 10
      exit_system(s.console);
  }
  return Place::kDirectory;
}

Place summary_screen(DescriptiveSession& s) {
  show_summary_screen(s.console, s.stats, s.data.title);
  return Place::kDirectory;
}

Place graph_place(GraphNext next, Place drawing) {
  switch (next) {
    case GraphNext::kDirectory:
      return Place::kDirectory;
    case GraphNext::kNotEnoughPoints:
      return Place::kNotEnoughPoints;
    case GraphNext::kPlotterDrawing:
      return drawing;
    case GraphNext::kFitQuestion:
      return Place::kFitQuestion;
    case GraphNext::kGoodnessOfFit:
      return Place::kGoodnessOfFit;
  }
  return Place::kDirectory;
}

Place histogram(DescriptiveSession& s) {
  return graph_place(run_histogram(s.console, s.graph, s.data.observations, s.data.title),
                     Place::kDistributionDrawing);
}

Place empirical_distribution(DescriptiveSession& s) {
  return graph_place(
      run_empirical_distribution(s.console, s.graph, s.data.observations, s.data.title),
      Place::kDistributionDrawing);
}

Place fit_question(DescriptiveSession& s) {
  return graph_place(run_fit_question(s.console, s.graph, s.data.observations, s.stats),
                     Place::kDistributionDrawing);
}

Place goodness_of_fit_screen(DescriptiveSession& s) {
  show_goodness_of_fit(s.console, s.graph, s.data.observations);
  return Place::kDirectory;
}

Place box_plot(DescriptiveSession& s) {
  return graph_place(run_box_plot(s.console, s.box, s.data.observations, s.data.title),
                     Place::kBoxPlotDrawing);
}

Place percentiles(DescriptiveSession& s) {
  run_percentiles(s.console, s.data.observations);
  return Place::kDirectory;
}

// Until the plotter drawings are in, "P" says so and the dialogue goes on as after one.
Place distribution_drawing(DescriptiveSession& s) {
  show_graph_message(s.console, "THE PLOTTER DRAWING IS NOT AVAILABLE YET");
  return s.graph.curve_fitted() ? graph_place(after_fitted_curve(s.graph), Place::kDirectory)
                                : Place::kFitQuestion;
}

Place box_plot_drawing(DescriptiveSession& s) {
  show_graph_message(s.console, "THE PLOTTER DRAWING IS NOT AVAILABLE YET");
  return Place::kDirectory;
}

Place not_enough_points(DescriptiveSession& s) {
  Console& console = s.console;
  console.cls();
  console.set_color(11);
  console.locate(6, 1);
  console.print("** ERROR ** -");
  console.print_tab(20);
  console.print_line("IT IS NECESSARY TO HAVE AT LEAST 8 POINTS TO DRAW A");
  console.print_tab(20);
  console.print_line("WORTHWHILE HISTOGRAM.  YOUR DATA HAS LESS THAN 8 POINTS,");
  console.print_tab(20);
  console.print_line("PLEASE USE A NEW FILE.");
  closing_wait(console);
  return Place::kFileDirectory;
}

}  // namespace

void summarise(DescriptiveSession& session) {
  shell_sort(session.data.observations);
  session.stats = summarise_sorted(session.data.observations);
}

void velkori_main(Console& console, DataStore& store) {
  DescriptiveSession session{console, store, {}, {}, {}, {}};
  Place place = Place::kStart;
  for (;;) {
    switch (place) {
      case Place::kStart:
        place = start_screen(session);
        break;
      case Place::kFileDirectory:
        place = file_directory(session);
        break;
      case Place::kSummarise:
        summarise(session);
        place = Place::kDirectory;
        break;
      case Place::kDirectory:
        place = directory_screen(session);
        break;
      case Place::kSummary:
        place = summary_screen(session);
        break;
      case Place::kHistogram:
        place = histogram(session);
        break;
      case Place::kBoxPlot:
        place = box_plot(session);
        break;
      case Place::kPercentiles:
        place = percentiles(session);
        break;
      case Place::kEmpiricalDistribution:
        place = empirical_distribution(session);
        break;
      case Place::kFitQuestion:
        place = fit_question(session);
        break;
      case Place::kGoodnessOfFit:
        place = goodness_of_fit_screen(session);
        break;
      case Place::kDistributionDrawing:
        place = distribution_drawing(session);
        break;
      case Place::kBoxPlotDrawing:
        place = box_plot_drawing(session);
        break;
      case Place::kNotEnoughPoints:
        place = not_enough_points(session);
        break;
    }
  }
}

void velkori_main(Console& console) {
  DataStore store;
  velkori_main(console, store);
}

}  // namespace orv
