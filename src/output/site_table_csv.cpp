/*
 * Builds the whole table as one string in memory: the byte-order mark, the header, then a row per
 * test. Every line gets its own short-lived CsvRow, which appends to the shared string and looks
 * after separators and quoting.
 */
#include "output/site_table_csv.h"

#include <cmath>
#include <optional>

#include "model/number_text.h"

namespace quenzo::output {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// The order here must match the order of the calls in SiteTableCsv's loop, since nothing checks
// it: a new column needs a name here and a call at the same place there.
constexpr std::string_view kHeader[] = {
    "file",    "site name", "well", "test date", "slug test type", "water level measurement",
    "K",       "K (cm/s)",  "K units", "n used", "r\u00b2", "95 % fit interval low",
    "95 % fit interval high", "coefficients", "band", "H0", "clean", "message"};

class CsvRow {
 public:
  explicit CsvRow(std::string& out) : out_(out) {}

  void Text(std::string_view text) {
    Separate();
    // Quotes only where needed: the field 5" pipe, old is written as "5"" pipe, old".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
      out_ += text;
      return;
    }
    out_ += '"';
    for (const char c : text) {
      if (c == '"') out_ += '"';
      out_ += c;
    }
    out_ += '"';
  }
  void Number(std::optional<double> value) {
    // An absent, NaN or infinite value still goes through Text as an empty field, so its comma is
    // written and later columns stay in place.
    Text(value && std::isfinite(*value) ? model::RoundTripText(*value) : std::string());
  }
  void End() { out_ += kLineEnd; }

 private:
  void Separate() {
    if (started_) out_ += ',';
    started_ = true;
  }

  std::string& out_;
  // Set by the first field even when that is empty, and not reset by End, so an object serves for
  // one line only.
  bool started_ = false;
};

}  // namespace

std::string SiteTableCsv(std::span<const model::SiteTest> tests, std::string_view k_units) {
  std::string csv(kByteOrderMark);
  CsvRow header(csv);
  for (const std::string_view name : kHeader) header.Text(name);
  header.End();
  for (const model::SiteTest& test : tests) {
    CsvRow row(csv);
    row.Text(test.file);
    row.Text(test.site_name);
    row.Text(test.well);
    row.Text(test.test_date);
    row.Text(test.slug_test_type);
    row.Text(test.measurement);
    row.Number(test.k);
    row.Number(test.k_cm_per_s);
    row.Text(k_units);
    row.Number(test.n_used ? std::optional<double>(*test.n_used) : std::nullopt);
    row.Number(test.r_squared);
    row.Number(test.k_low);
    row.Number(test.k_high);
    row.Text(test.coefficients);
    row.Text(test.band);
    row.Number(test.h0);
    row.Text(test.clean ? "yes" : "no");
    row.Text(test.message);
    row.End();
  }
  return csv;
}

}  // namespace quenzo::output
