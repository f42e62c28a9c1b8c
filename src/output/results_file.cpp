#include "output/results_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "files/atomic_file.h"
#include "files/windows_1252.h"
#include "model/common_fault.h"
#include "model/fault.h"
#include "output/report_lines.h"
#include "output/results_table_lines.h"
#include "toolkit/parallel_blocks.h"

namespace quenzo::output {
namespace {

// The table is written in blocks of so many rows: a block is formatted whole
// and written at once, so the file is never held whole, and blocks are
// formatted on several threads at once when there are many.
constexpr std::size_t kRowsPerBlock = 4096;

constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

// The report lines and the table heading, as the file's bytes.
std::string HeadBytes(const model::ProjectRecord& record, const model::ResultsSummary& summary) {
  std::string text;
  for (const ReportLine& line : ReportLines(record, summary)) AppendLine(text, line.text);
  AppendColumnLines(text, TableHeadingItems(summary), kLineEnd);
  return files::Utf8ToWindows1252(text, nullptr);
}

// The table lines of rows [first, first + kRowsPerBlock), as the file's bytes:
// written in place row by row; a block of plain ASCII, as they are, is
// given back as it is.
std::string BlockBytes(const model::ResultsTable& rows, std::size_t first) {
  const std::size_t end = std::min(rows.size(), first + kRowsPerBlock);
  // A table line of short texts takes some 70 characters; the blanks
  // between the cells are the buffer's own.
  std::string text((end - first) * 80, ' ');
  std::size_t size = 0;
  for (std::size_t i = first; i < end; ++i) {
    const TableRowLines row(rows, i);
    const std::size_t bound = size + row.SizeBound(kLineEnd.size());
    if (bound > text.size()) text.resize(std::max(bound, 2 * text.size()), ' ');
    size = static_cast<std::size_t>(row.Write(text.data() + size, kLineEnd) - text.data());
  }
  text.resize(size);
  return files::TakenToWindows1252(std::move(text), nullptr);
}

void WriteTable(files::AtomicFile& file, const model::ResultsTable& rows) {
  toolkit::RunBlocksInOrder<std::string>(
      rows.size(), kRowsPerBlock,
      [&](std::size_t block) { return BlockBytes(rows, block * kRowsPerBlock); },
      [&](std::size_t, std::string& bytes) { file.Write(bytes); });
}

}  // namespace

model::Outcome WriteResultsFile(const model::Session& session, const std::string& path) {
  try {
    files::AtomicFile file(path);
    file.Write(HeadBytes(session.record, session.summary));
    WriteTable(file, session.summary.results_table);
    file.Write(std::string(kReportSeparator) + "\r\n");
    file.Commit();
  } catch (const model::Fault& fault) {
    return model::FaultOutcome(fault);
  }
  return {};
}

}  // namespace quenzo::output
