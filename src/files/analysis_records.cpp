/*
 * Converts the analysis choices to records and back. Writing gives plain lists of fields for the
 * caller to store; reading takes the fields of one record from a FieldReader and picks the choice
 * by its key. A value is checked in full before it is assigned, so a fault leaves the choices as
 * they were.
 */
#include "files/analysis_records.h"

#include <cmath>
#include <optional>

#include "files/project_file_format.h"
#include "model/fault.h"
#include "model/number_text.h"
#include "model/numeric_text.h"
#include "model/plain_text.h"

namespace quenzo::files {
namespace {

// The next field as a number for which `valid` holds; the type-mismatch
// fault, naming the field, otherwise.
template <typename Valid>
double ReadChoiceNumber(FieldReader& reader, Valid valid) {
  const std::string field = reader.ReadTextField();
  const std::optional<double> number = model::ParseNumber(field);
  // Infinity would pass Positive, so finiteness is tested apart from the range of the choice.
  if (!number || !std::isfinite(*number) || !valid(*number)) {
    throw model::Fault(model::FaultCode::kTypeMismatch, field);
  }
  return *number;
}

bool Positive(double value) { return value > 0; }

}  // namespace

std::vector<std::vector<std::string>> AnalysisRecords(const model::AnalysisChoices& choices) {
  std::vector<std::vector<std::string>> records;
  // Compared with freshly made choices, so a change of the default also changes which projects get
  // this record.
  if (choices.coefficients != model::AnalysisChoices{}.coefficients) {
    records.push_back({std::string(kCoefficientsKey),
                       std::string(model::CoefficientSourceName(choices.coefficients))});
  }
  if (choices.band) {
    records.push_back(
        {std::string(kBandKey), model::RoundTripText(choices.band->low), model::RoundTripText(choices.band->high)});
  }
  if (choices.h0) records.push_back({std::string(kH0Key), model::RoundTripText(*choices.h0)});
  if (choices.ln_limit) records.push_back({std::string(kLnLimitKey), model::RoundTripText(*choices.ln_limit)});
  return records;
}

void ReadAnalysisRecord(FieldReader& reader, model::AnalysisChoices& choices) {
  const std::string key = model::UpperCase(model::TrimBlanks(reader.ReadFieldBytes()));
  if (key == kCoefficientsKey) {
    const std::string field = reader.ReadTextField();
    const std::optional<model::CoefficientSource> source =
        model::FindCoefficientSource(model::TrimBlanks(field));
    if (!source) throw model::Fault(model::FaultCode::kTypeMismatch, field);
    choices.coefficients = *source;
  } else if (key == kBandKey) {
    // A normalized head lies from 0 to 1.
    const double low = ReadChoiceNumber(reader, [](double v) { return v >= 0 && v <= 1; });
    // The upper limit is checked against the lower one just read: 0.2 then 0.3 passes, 0.2 twice
    // passes as well, and 0.3 then 0.2 is a type mismatch.
    const double high = ReadChoiceNumber(reader, [&](double v) { return v >= low && v <= 1; });
    choices.band = model::HeadBand{.low = low, .high = high};
  } else if (key == kH0Key) {
    choices.h0 = ReadChoiceNumber(reader, Positive);
  } else if (key == kLnLimitKey) {
    choices.ln_limit = ReadChoiceNumber(reader, Positive);
  }
}

}  // namespace quenzo::files
