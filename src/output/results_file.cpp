#include "output/results_file.h"

#include <string_view>

#include "files/atomic_file.h"
#include "files/windows_1252.h"
#include "model/fault.h"
#include "output/report_lines.h"
#include "output/results_table_lines.h"

namespace quenzo::output {
namespace {

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += "\r\n";
}

void AppendColumns(std::string& text, const TableItems& items) {
  for (const std::string& line : ColumnLines(items)) AppendLine(text, line);
}

std::string ResultsFileText(const model::ProjectRecord& record,
                            const model::ResultsSummary& summary) {
  std::string text;
  for (const ReportLine& line : ReportLines(record, summary)) AppendLine(text, line.text);
  AppendColumns(text, TableHeadingItems(summary));
  for (const model::ResultsTableRow& row : summary.results_table) {
    AppendColumns(text, TableRowItems(row));
  }
  AppendLine(text, kReportSeparator);
  return text;
}

}  // namespace

model::Outcome WriteResultsFile(const model::Session& session, const std::string& path) {
  try {
    const std::string text = ResultsFileText(session.record, session.summary);
    files::WriteFileAtomically(path, files::Utf8ToWindows1252(text, nullptr));
  } catch (const model::Fault& fault) {
    return {model::kError, fault.MessageText()};
  }
  return {};
}

}  // namespace quenzo::output
