/*
 * Turns the command line into a set of batch options or a usage error, and holds the help and
 * version texts. ParseBatchArguments walks the arguments once, takes a value from behind an equals
 * sign or from the next argument, and stops at the first error. Rules that tie options together,
 * such as --h0 needing --band, are checked after the loop, so the order of those options does not
 * matter. ApplyTo later puts just the analysis options that were given over a project's choices.
 */
#include "app/batch_options.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "model/fault.h"
#include "model/numeric_text.h"
#include "model/plain_text.h"
#include "model/program_version.h"
#include "model/units.h"

namespace quenzo::app {
namespace {

// Compares the whole name, case included, with each unit's name in array order; a name that
// matches none gives no unit.
template <typename Unit, std::size_t N, typename NameOf>
std::optional<Unit> FindUnit(std::string_view name, const std::array<Unit, N>& units,
                             NameOf name_of) {
  for (const Unit unit : units) {
    if (name_of(unit) == name) return unit;
  }
  return std::nullopt;
}

// Builds a fresh result, so the options read up to the error are dropped; only the action and the
// message are filled in.
ParsedArguments UsageError(std::string error) {
  return {.action = ParsedArguments::Action::kUsageError, .error = std::move(error)};
}

// Accepts a text only when all of it is a whole number that fits an int.
std::optional<int> PositiveCount(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // from_chars stops at the first character that is no digit, so "4x" fails the end test. "+4", "
  // 4" and an empty text fail at the start, a number too large for int comes back as an error, and
  // "0" and "-3" fail the last test.
  if (error != std::errc() || end != text.data() + text.size() || count < 1) return std::nullopt;
  return count;
}

// The values that clear a saved choice.
constexpr std::string_view kNoChoice = "none";
constexpr std::string_view kAutomaticH0 = "auto";

// A number the tool can stand behind: numeric and finite. A text too large
// for a double is no such number, not a fault.
std::optional<double> FiniteNumber(std::string_view text) {
  try {
    const std::optional<double> number = model::ParseNumber(text);
    if (number && std::isfinite(*number)) return number;
  } catch (const model::Fault&) {
  }
  return std::nullopt;
}

// The dash between LOW and HIGH: the first one after the first character
// that is not an exponent's sign, so "2e-1-3e-1" splits after "2e-1".
std::string_view::size_type BandDash(std::string_view text) {
  // Starting at 1 keeps a leading minus with its number: "-0.1-0.3" splits after "-0.1", and
  // ParseHeadBand then refuses the negative LOW.
  for (std::string_view::size_type i = 1; i < text.size(); ++i) {
    if (text[i] == '-' && text[i - 1] != 'e' && text[i - 1] != 'E') return i;
  }
  return std::string_view::npos;
}

// Looks at the first character only. A minus does not count: "--json" splits into "-" and "json",
// and if "-" passed as the start of a number, the option after a bare --band would be taken for
// its value.
bool StartsLikeANumber(std::string_view text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.' || text[0] == '+');
}

// The argument after --band is its value when it has the form of one, two
// parts around the dash of which one starts as a number does, and names no
// file; "--band FILE" still takes the default band.
bool LooksLikeHeadBand(const std::string& text) {
  const std::string_view::size_type dash = BandDash(text);
  // A dash at the very end leaves no HIGH, so "0.2-" is left to be read as a file name.
  if (dash == std::string_view::npos || dash + 1 == text.size()) return false;
  const std::string_view view = text;
  // A slash marks a path whether or not the file exists, so "1-2/a.qz2" is no band.
  if (view.find('/') != std::string_view::npos) return false;
  // One side that starts like a number is enough, so that a mistyped "0.2-x" is reported as a bad
  // band and not taken for a file.
  if (!StartsLikeANumber(view.substr(0, dash)) && !StartsLikeANumber(view.substr(dash + 1))) {
    return false;
  }
  // With an error code, exists does not throw; when the look-up itself fails it returns false, and
  // the text is taken for a band.
  std::error_code error;
  return !std::filesystem::exists(text, error);
}

}  // namespace

// The band, H0 and the ln limit each have two levels. An override that was not given leaves the
// saved choice alone, one given but empty clears it, and one with a value replaces it: after
// "--band none" the override is set and choices.band becomes empty. The coefficient source has no
// empty state; it is kept or replaced.
void AnalysisOverrides::ApplyTo(model::AnalysisChoices& choices) const {
  if (coefficients) choices.coefficients = *coefficients;
  if (band) choices.band = *band;
  if (h0) choices.h0 = *h0;
  if (ln_limit) choices.ln_limit = *ln_limit;
}

std::optional<model::HeadBand> ParseHeadBand(std::string_view text) {
  const std::string_view::size_type dash = BandDash(text);
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<double> low = FiniteNumber(text.substr(0, dash));
  const std::optional<double> high = FiniteNumber(text.substr(dash + 1));
  // Equal bounds pass, so "0.2-0.2" is a band of a single value; "0.3-0.2" and "0.2-1.5" are
  // refused.
  if (!low || !high || !(*low >= 0) || !(*low <= *high) || !(*high <= 1)) return std::nullopt;
  return model::HeadBand{.low = *low, .high = *high};
}

std::optional<KUnits> ParseKUnits(std::string_view text) {
  // Splits at the first slash: "m/day" gives "m" and "day". A second slash stays in the time part,
  // which then matches no unit.
  const std::string_view::size_type slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto length = FindUnit(text.substr(0, slash), model::kLengthUnits, model::LengthUnitName);
  const auto time = FindUnit(text.substr(slash + 1), model::kTimeUnits, model::TimeUnitName);
  if (!length || !time) return std::nullopt;
  return KUnits{*length, *time};
}

// --help and --version return as soon as they are met, so a mistake after them goes unreported,
// while one before them is reported instead of the help or version.
ParsedArguments ParseBatchArguments(const std::vector<std::string>& arguments,
                                    bool plot_available) {
  // Its action keeps its default to the end; help, version and errors return a result of their own
  // instead.
  ParsedArguments parsed;
  BatchOptions& options = parsed.options;
  // The import settings are gathered apart from the options and moved in after the loop, once
  // --import and --template are both known to be there.
  std::string import_path;
  ImportOptions import;
  bool only_files = false;
  // The index also moves on inside the loop when an option takes the next argument as its value.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" and an empty text count as file names here; the empty one is refused after the
    // loop. Behind "--" everything is a file name, so "-- --json" names a file called "--json".
    if (only_files || argument.size() < 2 || argument[0] != '-') {
      options.files.push_back(argument);
      continue;
    }
    if (argument == "--") {
      only_files = true;
      continue;
    }
    std::string name = argument;
    std::optional<std::string> value;
    // Only the first equals sign splits, so "--table=a=b.csv" has the value "a=b.csv".
    if (const auto equals = argument.find('='); equals != std::string::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    }
    if (name == "--help" || name == "-h") {
      // "--help=" is refused too: its value is empty but present.
      if (value) return UsageError(name + " takes no value");
      return {.action = ParsedArguments::Action::kHelp};
    }
    if (name == "--version") {
      if (value) return UsageError(name + " takes no value");
      return {.action = ParsedArguments::Action::kVersion};
    }
    if (name == "--band") {
      ChoiceOverride<model::HeadBand>& band = options.analysis.band;
      // Also set after "--band none", so a second --band is refused even when the first one
      // cleared the band.
      if (band) return UsageError("--band given twice");
      // The band is optional: a next argument is taken only when it looks
      // like one, and then it must be one, or when it is none, which clears
      // a band the project saved.
      if (!value && i + 1 < arguments.size() &&
          (arguments[i + 1] == kNoChoice || LooksLikeHeadBand(arguments[i + 1]))) {
        // Moving i on uses the argument up; otherwise the next turn would add it to the files.
        value = arguments[++i];
      }
      // A missing value compares unequal to the word, so a bare --band goes on to the default band
      // below.
      if (value == kNoChoice) {
        // Makes the override present with no band inside, which ApplyTo copies as a cleared band.
        // Leaving it unset would keep the saved one.
        band.emplace();
        continue;
      }
      // Only a missing value gives the default band. "--band=" has an empty value, which holds no
      // dash and is refused.
      const std::optional<model::HeadBand> parsed_band =
          value ? ParseHeadBand(*value) : model::HeadBand{};
      // Empty only when a value was there and did not parse, so the message can read *value.
      if (!parsed_band) {
        return UsageError("--band " + *value + ": not LOW-HIGH with 0 <= LOW <= HIGH <= 1");
      }
      band = parsed_band;
      continue;
    }
    // These flags may be repeated without an error, as setting them again changes nothing.
    if (name == "--json" || name == "--stats" || name == "--sensitivity") {
      if (value) return UsageError(name + " takes no value");
      (name == "--json" ? options.json : name == "--stats" ? options.stats : options.sensitivity) =
          true;
      continue;
    }
    // Points at the string a path option fills at the end of the loop; it stays null for the
    // options whose values are parsed in the branches below.
    std::string* path = nullptr;
    if (name == "--results") path = &options.results_path;
    if (name == "--plot") path = &options.plot_path;
    if (name == "--report") path = &options.report_path;
    if (name == "--save") path = &options.save_path;
    if (name == "--table") path = &options.table_path;
    if (name == "--site-report") path = &options.site_report_path;
    if (name == "--import") path = &import_path;
    if (name == "--template") path = &import.template_path;
    // Every option that takes a value but is no plain path must stand in this list. A new one left
    // out would be refused as unknown before its own branch is reached.
    if (path == nullptr && name != "--k-units" && name != "--jobs" && name != "--coefficients" &&
        name != "--h0" && name != "--ln-limit" && name != "--time-col" &&
        name != "--level-col" && name != "--start" && name != "--time-unit" &&
        name != "--level-unit" && name != "--date-order") {
      return UsageError("unknown option " + name);
    }
    if (!value) {
      if (i + 1 == arguments.size()) return UsageError(name + " needs a value");
      // Taken whatever it looks like, so a value may begin with a dash.
      value = arguments[++i];
    }
    // Catches "--results=" as well as an empty next argument. The test for a repeated path option
    // at the end of the loop relies on this: an empty string there means not given yet.
    if (value->empty()) return UsageError(name + " needs a value");
    if (name == "--k-units") {
      if (options.k_units) return UsageError("--k-units given twice");
      options.k_units = ParseKUnits(*value);
      // The parsed units are stored before this test; a refused text leaves them empty, and the
      // error return drops the options with them.
      if (!options.k_units) {
        return UsageError("--k-units " + *value +
                          ": not LENGTH/TIME with LENGTH in, ft, cm or m and TIME sec, min, hr "
                          "or day");
      }
      continue;
    }
    if (name == "--jobs") {
      // 0 means not given. PositiveCount returns nothing below 1, so a --jobs already read cannot
      // be mistaken for a missing one.
      if (options.jobs != 0) return UsageError("--jobs given twice");
      const std::optional<int> jobs = PositiveCount(*value);
      if (!jobs) return UsageError("--jobs " + *value + ": not a whole number of at least 1");
      options.jobs = *jobs;
      continue;
    }
    if (name == "--h0" || name == "--ln-limit") {
      const bool h0_given = name == "--h0";
      // The two options share this branch and differ only in the choice they fill and in the word
      // that clears it: auto for --h0, none for --ln-limit.
      ChoiceOverride<double>& choice = h0_given ? options.analysis.h0 : options.analysis.ln_limit;
      if (choice) return UsageError(name + " given twice");
      if (*value == (h0_given ? kAutomaticH0 : kNoChoice)) {
        // Present but empty, as with "--band none": the saved value is cleared instead of kept.
        choice.emplace();
        continue;
      }
      const std::optional<double> number = FiniteNumber(*value);
      // Readings are placed in a band by Y/H0, so an H0 of 0 is refused with the negative ones;
      // the ln limit has the same bound.
      if (!number || !(*number > 0)) {
        return UsageError(name + " " + *value + ": not a finite number above 0 or " +
                          std::string(h0_given ? kAutomaticH0 : kNoChoice));
      }
      choice = number;
      continue;
    }
    if (name == "--time-col" || name == "--level-col") {
      import::ColumnChoice& column =
          name == "--time-col" ? import.choices.time_column : import.choices.level_column;
      // The column choice itself records whether it was given, so no separate flag is needed for a
      // repeat.
      if (column.Given()) return UsageError(name + " given twice");
      const std::optional<import::ColumnChoice> choice = import::ParseColumnChoice(*value);
      if (!choice) {
        return UsageError(name + " " + *value + ": not a column number from 1 or a header name");
      }
      column = *choice;
      continue;
    }
    if (name == "--start") {
      if (import.choices.start) return UsageError("--start given twice");
      import.choices.start = import::ParseStartTime(*value);
      if (!import.choices.start) {
        return UsageError("--start " + *value +
                          ": not a clock time hh:mm[:ss[.fff]] [AM|PM] or a date and time "
                          "YYYY-MM-DD hh:mm[:ss[.fff]] [AM|PM]");
      }
      continue;
    }
    if (name == "--time-unit") {
      if (import.choices.export_time_unit) return UsageError("--time-unit given twice");
      import.choices.export_time_unit = FindUnit(*value, model::kTimeUnits, model::TimeUnitName);
      if (!import.choices.export_time_unit) {
        return UsageError("--time-unit " + *value + ": not sec, min, hr or day");
      }
      continue;
    }
    if (name == "--level-unit") {
      if (import.choices.export_level_unit) return UsageError("--level-unit given twice");
      import.choices.export_level_unit = import::ParseLevelUnitOption(*value);
      // Besides the four length units the option takes psi, kPa and mbar, which the length unit
      // table behind --k-units does not offer; hence a parser of its own.
      if (!import.choices.export_level_unit) {
        return UsageError("--level-unit " + *value + ": not in, ft, cm, m, psi, kPa or mbar");
      }
      continue;
    }
    if (name == "--date-order") {
      // kUndecided is both the state before the option is read and the answer to a text that names
      // no order, so the one value serves this test and the error test below.
      if (import.choices.date_order != import::DateOrder::kUndecided) {
        return UsageError("--date-order given twice");
      }
      import.choices.date_order = import::ParseDateOrderOption(*value);
      if (import.choices.date_order == import::DateOrder::kUndecided) {
        return UsageError("--date-order " + *value + ": not DMY, MDY or YMD");
      }
      continue;
    }
    if (name == "--coefficients") {
      std::optional<model::CoefficientSource>& coefficients = options.analysis.coefficients;
      if (coefficients) return UsageError("--coefficients given twice");
      coefficients = model::FindCoefficientSource(*value);
      if (!coefficients) return UsageError("--coefficients " + *value + ": not tables or fitted");
      continue;
    }
    // Refused while parsing, so no file is analysed for a drawing this build cannot make. It comes
    // after the value checks: a --plot with no value is reported for that first.
    if ((name == "--plot" || name == "--report" || name == "--site-report") && !plot_available) {
      return UsageError(name + " needs Qt, and this build of quenzo-batch has none");
    }
    // Only the path options get this far, since the branch of every other option with a value ends
    // in continue or an error; path is therefore not null.
    if (!path->empty()) return UsageError(name + " given twice");
    *path = *value;
  }
  // An H0 is for a band; clearing a saved one needs none.
  const AnalysisOverrides& analysis = options.analysis;
  // The first test asks whether --h0 was given, the second whether it holds a number, so "--h0
  // auto" needs no band. "--band none" does not count as a band here, and neither does one saved
  // in a project, since no project has been read yet.
  if (analysis.h0 && *analysis.h0 && !(analysis.band && *analysis.band)) {
    return UsageError("--h0 needs --band");
  }
  // The two options must come together and stand in place of any FILE.
  if (!import_path.empty() || !import.template_path.empty()) {
    if (import_path.empty()) return UsageError("--template needs --import");
    if (import.template_path.empty()) return UsageError("--import needs --template");
    if (!options.files.empty()) return UsageError("--import takes no FILE");
    // The readings file becomes the only entry of the files, so the checks below cover its name as
    // well.
    options.files.push_back(import_path);
    options.import = std::move(import);
  } else if (import.choices.time_column.Given() || import.choices.level_column.Given() ||
             import.choices.start || import.choices.export_time_unit ||
             import.choices.export_level_unit ||
             import.choices.date_order != import::DateOrder::kUndecided) {
    // Without an import these options would have no effect, so they are refused, not passed over
    // in silence.
    return UsageError(
        "--time-col, --level-col, --start, --time-unit, --level-unit and --date-order need "
        "--import");
  }
  // Has to follow the import branch, which by now has added the readings file.
  if (options.files.empty()) return UsageError("no FILE given");
  // Open takes a name without its surrounding blanks, and none as cancelled.
  for (const std::string& file : options.files) {
    // Refuses a name of blanks alone as well as an empty one.
    if (model::TrimBlanks(file).empty()) return UsageError("an empty FILE name");
  }
  return parsed;
}

// One literal, with its columns aligned by hand. The units, defaults and ranges in it are plain
// text and follow no constant: a change to the default band, the accepted units or the option list
// above has to be made here too.
std::string BatchUsage() {
  return "usage: quenzo-batch [--json] [--k-units LEN/TIME] [--results PATH] [--plot PATH]\n"
         "                    [--report PATH] [--save PATH] [--jobs N] [--stats]\n"
         "                    [--sensitivity] [--coefficients SOURCE] [--ln-limit X|none]\n"
         "                    [--band [LOW-HIGH|none]] [--h0 VALUE|auto] [--table PATH]\n"
         "                    [--site-report PATH] FILE...\n"
         "       quenzo-batch [options] --import READINGS --template PROJECT [--time-col C]\n"
         "                    [--level-col C] [--start TIME] [--time-unit UNIT]\n"
         "                    [--level-unit UNIT] [--date-order ORDER]\n"
         "Opens each FILE, a project file or an older input file, as Open does, computes K\n"
         "with the file's saved Use/Ignore marks and prints one line per file:\n"
         "  FILE: Hydraulic Conductivity: 0.816 m/day\n"
         "or the message that stopped the run. Message boxes, and in text mode the warnings\n"
         "the JSON carries, become lines on standard error.\n"
         "\n"
         "  --json              one JSON object per file and line instead\n"
         "  --k-units LEN/TIME  show K in these units instead of the saved ones\n"
         "                      (LEN in, ft, cm or m; TIME sec, min, hr or day)\n"
         "  --results PATH      write the results file\n"
         "  --plot PATH         write the plot as PNG, SVG or PDF, by the extension\n"
         "  --report PATH       write the printed report and the printed plot page as one\n"
         "                      PDF file, the pages printing would send (PATH ends in .pdf)\n"
         "  --save PATH         save the project after the run, as Save does\n"
         "  --table PATH        write one table of every FILE's test as CSV (UTF-8, CR LF),\n"
         "                      K in the --k-units units (default m/day), and print the\n"
         "                      summary of the clean tests after the lines: their\n"
         "                      geometric mean of K, its range and each well's mean\n"
         "  --site-report PATH  write the site's report as one PDF file: the table, the\n"
         "                      summary and the contents, then each clean test's report\n"
         "                      and plot page, every page numbered (PATH ends in .pdf)\n"
         "  --jobs N            analyse N files at once (default: one per core); the\n"
         "                      report is the same, in the order of the FILEs\n"
         "  --stats             add how well the line fits the points used: the 95 % fit\n"
         "                      interval of K, r² and the points used, after the K line of\n"
         "                      a K computed from a falling line (and in the JSON)\n"
         "  --sensitivity       add K under the other reasonable choices of the analysis\n"
         "                      (the saved marks, three bands, H0 10 % either way, the\n"
         "                      other coefficients, the ln limit) and their spread, after\n"
         "                      the K line (and in the JSON)\n"
         "  --coefficients SOURCE  take A, B and C from the six-point tables (tables, the\n"
         "                      default) or from Van Rooy's fitted curves (fitted), both\n"
         "                      within Le/rw 3.8 to 2000\n"
         "  --ln-limit X        take ln((H-Lw)/rw) as at most X (Bouwer and Rice: 6);\n"
         "                      none: no limit, even one the project saved\n"
         "  --band [LOW-HIGH]   before Compute K/Plot, mark Use the readings with Y > 0\n"
         "                      whose Y/H0 lies from LOW to HIGH (default 0.20-0.30, within\n"
         "                      0 to 1) and Ignore the others; with fewer than two in the\n"
         "                      band the saved marks stay and the run is not clean. The\n"
         "                      next argument is the band when it has its form and names\n"
         "                      no file; none: no band, even one the project saved\n"
         "  --h0 VALUE          H0 in the readings' level unit (default: the largest Y);\n"
         "                      auto: the default, even when the project saved one\n"
         "  --import READINGS   instead of FILEs, a logger's delimited text export (comma,\n"
         "                      semicolon or tab; a decimal comma with semicolons or tabs),\n"
         "                      made a project with --template PROJECT's geometry, units\n"
         "                      and settings; rows that are no reading are counted and the\n"
         "                      first ten named on standard error (and in the JSON)\n"
         "  --time-col C        the time column, by number from 1 or by its header name\n"
         "                      (default: the first clock or date time, else the first\n"
         "                      number); a date column followed by a clock column is one\n"
         "                      time\n"
         "  --level-col C       the water-level column (default: the first after the time\n"
         "                      whose header names a level: level, depth, head, water, WL,\n"
         "                      DTW, stage, displacement or drawdown, and no pressure,\n"
         "                      temperature or conductivity; else the one number after\n"
         "                      the time)\n"
         "  --time-unit UNIT    the unit of number times: sec, min, hr or day (default: the\n"
         "                      one the time column's header or units row names, else the\n"
         "                      template's, which a warning says); converted into the\n"
         "                      template's time unit\n"
         "  --level-unit UNIT   the unit of the levels: in, ft, cm or m (default: the one\n"
         "                      the level column's header or units row names, else the\n"
         "                      template's), converted into the template's level unit; or\n"
         "                      psi, kPa or mbar for a pressure column named by --level-col,\n"
         "                      read as the head of water it holds up\n"
         "  --date-order ORDER  the order of numeric dates: DMY, MDY or YMD (default: the\n"
         "                      one the dates prove; a file whose dates could be read both\n"
         "                      ways is stopped)\n"
         "  --start TIME        clock and date times count from hh:mm[:ss[.fff]] [AM|PM] or\n"
         "                      YYYY-MM-DD hh:mm[:ss[.fff]] [AM|PM] (default: the earliest\n"
         "                      reading), in the template's time unit; readings before it\n"
         "                      are refused\n"
         "  --help              show this text\n"
         "  --version           show the program's version\n"
         "\n"
         "A project keeps the coefficient source, the band, H0 and the ln limit it was\n"
         "analysed with when they are not the defaults; --save saves them, and the\n"
         "options above put their own over them (--coefficients tables for the default\n"
         "source).\n"
         "\n"
         "With several FILEs, or when PATH is a folder, PATH is a folder and the files in it\n"
         "are named after the inputs: NAME.res, NAME.png, NAME.pdf, NAME.qz2.\n"
         "\n"
         "Exit status: 0 when every run was clean (K computed from a falling line, above 0\n"
         "and large enough to show, and no message, read errors included), 1 when any was\n"
         "not, 2 for a usage error.\n"
         "\n"
         "On a terminal, a long run shows the files done and the time left on standard\n"
         "error.\n";
}

// Takes the number from kProgramVersion, so the text follows the program's version by itself.
std::string BatchVersion() { return "quenzo-batch " + std::string(model::kProgramVersion) + "\n"; }

}  // namespace quenzo::app
