#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/date_order.h"
#include "import/delimited_export_reader.h"
#include "model/analysis_choices.h"
#include "model/units.h"

namespace quenzo::app {

// The units K is shown in.
struct KUnits {
  model::LengthUnit length_unit = model::LengthUnit::kInches;
  model::TimeUnit time_unit = model::TimeUnit::kSeconds;
  friend bool operator==(const KUnits&, const KUnits&) = default;
};

// A project made of a template and a logger's export, in place of FILEs.
struct ImportOptions {
  std::string template_path;
  import::ImportChoices choices;  // the time unit is the template's
};

// A choice of the analysis as the command line gives it, over the project's
// own: not given, and the project's choice holds; given a value; or given as
// none, which puts the choice back to its default.
template <typename T>
using ChoiceOverride = std::optional<std::optional<T>>;

// The analysis choices the command line gives.
struct AnalysisOverrides {
  // Where A, B and C come from; tables is the default.
  std::optional<model::CoefficientSource> coefficients;
  // Suggest the marks from the normalized-head band before Compute K/Plot.
  ChoiceOverride<model::HeadBand> band;
  ChoiceOverride<double> h0;  // in the readings' level unit; none takes the default
  ChoiceOverride<double> ln_limit;  // the upper limit of ln((H - Lw)/rw)
  bool Given() const { return coefficients || band || h0 || ln_limit; }
  // The project's choices with those given put over them.
  void ApplyTo(model::AnalysisChoices& choices) const;
};

// What the command line of the batch tool asks for. An empty path is an
// output not asked for.
struct BatchOptions {
  bool json = false;
  std::optional<KUnits> k_units;
  std::string results_path;
  std::string plot_path;
  std::string report_path;  // the printed report and plot page, as PDF
  std::string save_path;
  // One file for all the FILEs: the site's table as CSV, and the site's
  // report as PDF.
  std::string table_path;
  std::string site_report_path;
  int jobs = 0;  // files analysed at once; 0 for one per core
  bool stats = false;  // how well the line fits: the 95 % fit interval of K, r² and n
  bool sensitivity = false;  // K under the other reasonable choices of the analysis
  AnalysisOverrides analysis;
  std::optional<ImportOptions> import;
  std::vector<std::string> files;  // with --import, the export alone
};

struct ParsedArguments {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  BatchOptions options;
  std::string error;  // for a usage error
};

// The arguments after the program's name. Options may come anywhere before
// "--", as "--name VALUE" or "--name=VALUE". Without plot output in the build,
// --plot and --report are usage errors.
ParsedArguments ParseBatchArguments(const std::vector<std::string>& arguments, bool plot_available);

// "0.20-0.30": LOW-HIGH with 0 <= LOW <= HIGH <= 1, split at the dash that
// is no exponent's sign.
std::optional<model::HeadBand> ParseHeadBand(std::string_view text);

// "ft/day" and the like, with the names of the unit lists.
std::optional<KUnits> ParseKUnits(std::string_view text);

std::string BatchUsage();

// "quenzo-batch 3.0": the program's name and the version the build gives
// every program of the project.
std::string BatchVersion();

}  // namespace quenzo::app
