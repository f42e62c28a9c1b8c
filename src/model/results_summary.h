#pragma once

#include <string>
#include <vector>

namespace quenzo::model {

struct ResultsTableRow {
  std::string TimeText;
  double TimeValue = 0;
  double TimeSec = 0;
  std::string LevelText;
  double Weight = 0;
  std::string FitCriterion;
  std::string YText;
  double YValue = 0;
  double FitYcm = 0;
  std::string FitYText;
};

// The snapshot of the last successful run that every output reads. The
// default state (zeros, empty texts, no rows) is the program-start state.
struct ResultsSummary {
  int PointCount = 0;
  double XMax = 0, YAxisMin = 0, YAxisMax = 0;
  double Slope = 0, Intercept = 0;
  double KValue = 0;
  int TimeUnitIndex = 0, LevelUnitIndex = 0;
  std::string SlopeLine, InterceptLine;
  std::string TimeHeader, YHeader, FitYHeader, RecoveryHeader, FitCriteriaHeader;
  std::string KLine;
  std::string HLine, LwLine, LeLine, DwLine, DcLine, RwLine, RcLine, PorosityLine, ReLine;
  std::string LeRwLine, ALine, BLine, CLine, LnReRwLine;
  std::string SlugTestTypeLine, RecoveryDataTypeLine, StaticWaterLevelLine;
  std::string DetailsText;
  std::vector<ResultsTableRow> ResultsTable;
};

}  // namespace quenzo::model
