#pragma once

#include "model/session.h"
#include "toolkit/desktop.h"

namespace quenzo::testing {

// The worked example of a complete run: H 20, Lw 10, Le 5 ft; dw 8, dc 2 in;
// dpor 0; method D, rising head, pre-slug 10 ft; times in min; readings
// (0.5, 12), (1, 11), (1.5, 10.5), all used. The session is reset first.
void FillCompleteRun(model::Session& session, toolkit::Desktop& desktop);

// Sets the readings grid to these (time, level) rows from row 1, the rest of
// the 50 rows empty.
void SetReadings(model::Session& session,
                 std::initializer_list<std::pair<const char*, const char*>> rows);

// Sets the readings grid to `count` rows of whole numbers (time 1, 2, …
// and a level falling from 3999), so that the report of a run of them is
// long, in any locale.
void SetLongReadings(model::Session& session, int count);

}  // namespace quenzo::testing
