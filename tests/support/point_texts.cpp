/*
 * Writes a point's texts into a fresh copy of the table's texts, so other holders of the shared
 * ones keep theirs unchanged.
 */
#include "support/point_texts.h"

#include <memory>

#include "model/project_record.h"

namespace quenzo::testing {

void SetPointTexts(model::RecoveryTable& table, std::size_t i, std::string_view time_text,
                   std::string_view reading_text) {
  const int row = static_cast<int>(i) + 1;
  auto texts = table.texts ? std::make_shared<toolkit::CellTexts>(*table.texts)
                           : std::make_shared<toolkit::CellTexts>(3);
  // Row 0 is left alone, so point 2 goes to row 3 and needs at least 4 rows.
  if (texts->Rows() <= row) texts->Resize(row + 1);
  texts->Set(row, model::kReadingTimeColumn, time_text);
  texts->Set(row, model::kReadingLevelColumn, reading_text);
  table.points[i].row = row;
  table.texts = std::move(texts);
}

}  // namespace quenzo::testing
