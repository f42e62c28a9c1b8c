/*
 * Feeds whole exports as text to ReadDelimitedExport and checks what comes back: the readings as
 * time and level texts, the report on how the export was understood, and the problem text when the
 * import stops. The small helpers build the user's choices and flatten the readings into rows that
 * can be compared. A problem stops the whole import, while a bad row is only refused and counted,
 * so the tests look at the two separately. Between them they cover finding the header and columns,
 * dates and clock times, units, refusals and text encodings. The expected messages are exact, so
 * rewording one in the reader means changing it here.
 */
#include "import/delimited_export_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "import/date_order.h"
#include "model/units.h"

namespace quenzo::import {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;
using ::testing::ElementsAre;

// Rows of the readings count from 1, so the loop runs up to and including Count(). The texts are
// compared rather than numbers, which lets a test see trailing zeros and the exact rounding.
Rows RowsOf(const ImportedReadings& imported) {
  Rows rows;
  for (int row = 1; row <= imported.readings.Count(); ++row) {
    rows.emplace_back(imported.readings.TimeText(row), imported.readings.LevelText(row));
  }
  return rows;
}

// Passing std::nullopt stands for a project without a time unit, which the reader reports as a
// problem when it has to work out elapsed times.
ImportChoices Choices(std::optional<model::TimeUnit> time_unit = model::TimeUnit::kSeconds) {
  return {.time_unit = time_unit};
}

// An empty text leaves that column for the reader to find. Any other text must be one that
// ParseColumnChoice accepts, since its result is dereferenced unchecked.
ImportChoices Columns(std::string_view time, std::string_view level) {
  ImportChoices choices;
  if (!time.empty()) choices.time_column = *ParseColumnChoice(time);
  if (!level.empty()) choices.level_column = *ParseColumnChoice(level);
  return choices;
}

// The start may be a clock time alone or a date with a clock time; the tests rely on the reader
// treating the two differently.
ImportChoices StartingAt(std::string_view start,
                         std::optional<model::TimeUnit> time_unit = model::TimeUnit::kSeconds) {
  ImportChoices choices = Choices(time_unit);
  choices.start = ParseStartTime(start);
  return choices;
}

TEST(DelimitedExportReaderTest, MetadataHeadIsPassedOverAndTheHeaderFound) {
  const ImportedReadings imported = ReadDelimitedExport(
      "Level logger, firmware 2.1\r\n"
      "Serial number,123456\r\n"
      "Interval,30\r\n"
      "\r\n"
      "Date,Time,Level (ft),Temperature\r\n"
      "2024-05-01,09:00:30,12,11.5\r\n"
      "2024-05-01,09:01:00,11,11.4\r\n"
      "\r\n"
      "2024-05-01,09:01:30,10.5,11.4\r\n",
      Choices(model::TimeUnit::kMinutes));
  ASSERT_EQ(imported.problem, "");
  EXPECT_EQ(RowsOf(imported), (Rows{{"0", "12"}, {"0.5", "11"}, {"1", "10.5"}}));
  const ImportReport& report = imported.report;
  EXPECT_EQ(report.header_line, 5);
  EXPECT_EQ(report.first_line, 6);
  // Columns in the layout count from 0, unlike those in the messages and in the user's choices,
  // which count from 1.
  EXPECT_EQ(report.layout, (ExportLayout{.time_form = TimeForm::kDateAndClock,
                                         .time_column = 0,
                                         .clock_column = 1,
                                         .level_column = 2}));
  EXPECT_EQ(report.time_name, "Date");
  EXPECT_EQ(report.clock_name, "Time");
  EXPECT_EQ(report.level_name, "Level (ft)");
  EXPECT_EQ(report.readings, 3);
  EXPECT_EQ(report.refused, 0);
}

// The record number is the first numeric column and would be taken for the time if position alone
// decided.
TEST(DelimitedExportReaderTest, DefaultColumnsPreferAClockOrDateOverARecordNumber) {
  const std::string text =
      "Record,Time,Pressure,Level\n1,12:00:00,0.61,2.5\n2,12:00:10,0.55,2.25\n3,12:00:20,0.5,2\n";
  // The level is the column named as one, not the pressure before it.
  ImportedReadings imported = ReadDelimitedExport(text, Choices());
  EXPECT_EQ(RowsOf(imported), (Rows{{"0", "2.5"}, {"10", "2.25"}, {"20", "2"}}));
  // By name in any case, and by number.
  for (const auto& [time, level] : {std::pair{"time", "LEVEL"}, std::pair{"2", "4"}}) {
    // The number "2" names the Time column, which is index 1 in the layout. Both ways of naming
    // must give the rows that the default choice gave.
    imported = ReadDelimitedExport(text, Columns(time, level));
    EXPECT_EQ(RowsOf(imported), (Rows{{"0", "2.5"}, {"10", "2.25"}, {"20", "2"}})) << time;
  }
  // Numbers only: the first is the time, in the project's unit as written.
  imported = ReadDelimitedExport("t,h\n0,1\n0.5,2\n1.50,3\n", Choices(model::TimeUnit::kMinutes));
  // A numeric time already in the project's unit keeps its text, so "1.50" is not shortened to
  // "1.5".
  EXPECT_EQ(RowsOf(imported), (Rows{{"0", "1"}, {"0.5", "2"}, {"1.50", "3"}}));
  EXPECT_EQ(imported.report.layout.time_form, TimeForm::kNumber);
}

// The column name is given in UTF-8 while the header holds the single byte 0xB0, so the header
// must be converted before names are compared. The literals are split after the escape because the
// "C" that follows is a hex digit and would be read as part of it.
TEST(DelimitedExportReaderTest, AWindows1252HeaderAnswersToItsUtf8Name) {
  const ImportedReadings imported = ReadDelimitedExport(
      "Zeit;Temp (\xB0"
      "C);Pegel\n0;8,5;1,5\n1;8,5;1,25\n2;8,5;x\n",
      Columns("",
              "temp (\xC2\xB0"
              "c)"));
  EXPECT_EQ(imported.report.level_name,
            "Temp (\xC2\xB0"
            "C)");
  // The "x" in the last row does no harm: it stands in the Pegel column, and only the chosen level
  // column has to hold a number.
  EXPECT_EQ(RowsOf(imported), (Rows{{"0", "8.5"}, {"1", "8.5"}, {"2", "8.5"}}));
  // The refusal quotes the text it refused in UTF-8 too.
  const ImportedReadings by_level = ReadDelimitedExport(
      "t,h\n0,1\n1,2\n2,3\n3,\xB5"
      "m\n",
      Choices());
  EXPECT_THAT(by_level.report.first_refusals,
              ElementsAre(ImportRefusal{5,
                                        "the level \"\xC2\xB5"
                                        "m\" in column 2 is not a number"}));
}

// With semicolons between the fields a comma can be the decimal sign, in the seconds of a time as
// well as in a level. From 00.250 to 01.500 is 1.25 seconds, and to 02 it is 1.75. Only the sign
// is replaced, so "3,0" keeps its zero as "3.0".
TEST(DelimitedExportReaderTest, SemicolonsAndDecimalCommasBecomeTheGridsNumbers) {
  const ImportedReadings imported = ReadDelimitedExport(
      "\"Date and time\";\"Level (m)\"\n"
      "\"2024-05-01 09:00:00,250\";\"3,125\"\n"
      "\"2024-05-01 09:00:01,500\";\"3,0\"\n"
      "\"2024-05-01 09:00:02\";\"2,875\"\n",
      Choices());
  ASSERT_EQ(imported.problem, "");
  EXPECT_EQ(imported.report.format, (DelimitedFormat{';', ','}));
  EXPECT_EQ(RowsOf(imported), (Rows{{"0", "3.125"}, {"1.25", "3.0"}, {"1.75", "2.875"}}));

  const ImportedReadings numbers =
      ReadDelimitedExport("Zeit;Pegel\n0;1,5\n0,25;1,25\n0,5;1\n", Choices());
  EXPECT_EQ(RowsOf(numbers), (Rows{{"0", "1.5"}, {"0.25", "1.25"}, {"0.5", "1"}}));
}

// Clock times carry no date, so a fall from 23:59:30 to 00:00:00 counts as the next day. The last
// row lies 22 h 59 min 30 s after 00:00:30, which is 1379.5 minutes on top of 1, hence 1380.5.
TEST(DelimitedExportReaderTest, ClockTimesRollOverMidnight) {
  const std::string text =
      "Time\tLevel\n23:59:30\t12\n00:00:00\t11\n00:00:30\t10.5\n23:00:00\t10\n";
  ImportedReadings imported = ReadDelimitedExport(text, Choices(model::TimeUnit::kMinutes));
  EXPECT_EQ(RowsOf(imported), (Rows{{"0", "12"}, {"0.5", "11"}, {"1", "10.5"}, {"1380.5", "10"}}));

  // A start later in the day than the first reading is on the day before.
  imported = ReadDelimitedExport(text, StartingAt("23:59:00", model::TimeUnit::kMinutes));
  EXPECT_EQ(RowsOf(imported)[0], (std::pair<std::string, std::string>{"0.5", "12"}));
  // Midnight is earlier than the first reading at 23:59:30, so the start is on the same day and
  // the second reading, at the next midnight, is 24 hours after it.
  imported = ReadDelimitedExport(text, StartingAt("00:00:00", model::TimeUnit::kHours));
  EXPECT_EQ(RowsOf(imported)[1], (std::pair<std::string, std::string>{"24", "11"}));
}

// Converted times are written with up to 15 significant digits, and very small ones in exponent
// form. One second is 1/60 = 0.0166666666666667 minutes, and 1/86400 = 1.15740740740741E-05 days.
TEST(DelimitedExportReaderTest, ElapsedTimesInTheProjectsUnitAndGeneralFormat) {
  const std::string text =
      "when,level\n2024-05-01 09:00:00,1\n2024-05-01 09:00:01,2\n2024-05-02 09:00:00.001,3\n";
  const struct {
    model::TimeUnit unit;
    Rows rows;
  } cases[] = {
      {model::TimeUnit::kSeconds, {{"0", "1"}, {"1", "2"}, {"86400.001", "3"}}},
      {model::TimeUnit::kMinutes,
       {{"0", "1"}, {"0.0166666666666667", "2"}, {"1440.00001666667", "3"}}},
      {model::TimeUnit::kDays,
       {{"0", "1"}, {"1.15740740740741E-05", "2"}, {"1.00000001157407", "3"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(RowsOf(ReadDelimitedExport(text, Choices(c.unit))), c.rows);
}

// Zero is the earliest reading, not the first row, so no time is negative and the first row
// becomes 10. The dates could be read day first or month first, but as they are all the same date
// the order makes no difference.
TEST(DelimitedExportReaderTest, RowsOutOfTimeOrderKeepTheirOrderFromTheEarliest) {
  const ImportedReadings imported = ReadDelimitedExport(
      "t,h\n05/01/2024 10:00:10,1\n05/01/2024 10:00:00,2\n05/01/2024 10:00:20,3\n", Choices());
  EXPECT_EQ(RowsOf(imported), (Rows{{"10", "1"}, {"0", "2"}, {"20", "3"}}));
}

TEST(DelimitedExportReaderTest, RefusedRowsAreCountedAndTheFirstTenNamed) {
  std::string text = "Date,Time,Level\n2024-05-01,09:00:00,5\n2024-05-01,09:00:01,4\n";
  text += "2024-05-01,09:00:02,3\n";
  text += "2024-05-01,09:00:03,--\n";               // line 5
  text += "2024-05-01,,2\n";                        // 6
  text += "2024-05-01,9:00:4,2\n";                  // 7
  text += "2024-13-01,09:00:05,2\n";                // 8
  text += "2024-05-01,09:00:06,\n";                 // 9
  text += "2024-05-01,09:00:07\n";                  // 10
  text += "End of data\n";                          // 11
  for (int i = 0; i < 5; ++i) text += "garbage\n";  // 12 to 16
  text += "2024-05-01,09:00:09,1\n";                // 17
  const ImportedReadings imported = ReadDelimitedExport(text, Choices());
  ASSERT_EQ(imported.problem, "");
  EXPECT_EQ(imported.report.readings, 4);
  EXPECT_EQ(imported.report.refused, 12);
  EXPECT_THAT(
      imported.report.first_refusals,
      ElementsAre(
          ImportRefusal{5, "the level \"--\" in column 3 is not a number"},
          ImportRefusal{6, "no time in column 2"},
          ImportRefusal{7, "the time \"9:00:4\" in column 2 is not a clock time hh:mm:ss"},
          ImportRefusal{8, "the date \"2024-13-01\" in column 1 is not a date"},
          ImportRefusal{9, "no level in column 3"},
          ImportRefusal{10, "2 columns, too few for a time and a level"},
          ImportRefusal{11, "1 column, too few for a time and a level"},
          ImportRefusal{12, "1 column, too few for a time and a level"},
          ImportRefusal{13, "1 column, too few for a time and a level"},
          ImportRefusal{14, "1 column, too few for a time and a level"}));
  // The last reading is 9 seconds after the first one at 09:00:00; the refused rows between them
  // do not shift the time.
  EXPECT_EQ(RowsOf(imported).back(), (std::pair<std::string, std::string>{"9", "1"}));
}

// Elapsed times count from the given start, not from the first reading kept: 09:00:30 becomes 30,
// not 0. The rows before the start are refused by line while the rest of the export is still
// imported.
TEST(DelimitedExportReaderTest, ADatedStartRefusesTheReadingsBeforeIt) {
  const ImportedReadings imported = ReadDelimitedExport(
      "t,h\n2024-05-01 08:59:50,9\n2024-05-01 08:59:55,9\n2024-05-01 09:00:30,8\n"
      "2024-05-01 09:01:00,7\n",
      StartingAt("2024-05-01 09:00:00"));
  EXPECT_EQ(RowsOf(imported), (Rows{{"30", "8"}, {"60", "7"}}));
  EXPECT_THAT(imported.report.first_refusals,
              ElementsAre(ImportRefusal{2, "the time is before the start"},
                          ImportRefusal{3, "the time is before the start"}));
  // A start without a date goes with date times too.
  const ImportedReadings clock = ReadDelimitedExport(
      "t,h\n2024-05-01 09:00:30,8\n2024-05-01 09:01:00,7\n", StartingAt("09:00:00"));
  EXPECT_EQ(RowsOf(clock), (Rows{{"30", "8"}, {"60", "7"}}));
}

// Each case stops the import with a text meant for the user. A start fits only if it can be
// compared with the times: plain numbers take none, and clock times without dates take none that
// has a date.
TEST(DelimitedExportReaderTest, WhatCannotBeImportedIsSaid) {
  const struct {
    std::string text;
    ImportChoices choices;
    std::string problem;
  } cases[] = {
      {"", Choices(), "No readings were found in the export: no rows with a time and a level."},
      {"Site,North\nWell,MW-3\n", Choices(),
       "No readings were found in the export: no rows with a time and a level. Line 1, the "
       "first row tried: no field holds a number, a clock time or a date."},
      {"t,h\n1,2\n2,3\n", Columns("Time", ""), "The export has no column named \"Time\"."},
      {"t,h\n1,2\n2,3\n", Columns("", "Level"), "The export has no column named \"Level\"."},
      {"t,h\n1,2\n2,3\n", StartingAt("09:00:00"),
       "The times of the export are numbers: a start time applies to clock times and dates "
       "only."},
      {"t,h\n09:00:00,2\n09:00:01,3\n", StartingAt("2024-05-01 09:00:00"),
       "The start time has a date, and the times of the export have none."},
      {"t,h\n2024-05-01 09:00:00,2\n", StartingAt("2024-05-02 09:00:00"),
       "No reading of the export is at or after the start time."},
      {"t,h\n09:00:00,2\n", Choices(std::nullopt),
       "The project has no time unit for the elapsed times."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadDelimitedExport(c.text, c.choices).problem, c.problem) << c.text;
  }
}

TEST(DelimitedExportReaderTest, ABadRowAmongTheFirstIsRefusedNotTakenForTheHeader) {
  const std::string text = "Time,Level\n0,12\n1,--\n2\n3,11\n4,10.5\n5,10\n";
  for (const ImportChoices& choices : {Choices(), Columns("Time", "Level")}) {
    const ImportedReadings imported = ReadDelimitedExport(text, choices);
    EXPECT_EQ(imported.report.header_line, 1);
    EXPECT_EQ(RowsOf(imported), (Rows{{"0", "12"}, {"3", "11"}, {"4", "10.5"}, {"5", "10"}}));
    EXPECT_THAT(imported.report.first_refusals,
                ElementsAre(ImportRefusal{3, "the level \"--\" in column 2 is not a number"},
                            ImportRefusal{4, "1 column, too few for a time and a level"}));
  }
}

TEST(DelimitedExportReaderTest, AShortTableAfterAHeaderStillReads) {
  // Numeric times are kept as written and not shifted to begin at zero, so the single row stays at
  // 1.
  EXPECT_EQ(RowsOf(ReadDelimitedExport("Time,Level\n1,2\n", Choices())), (Rows{{"1", "2"}}));
  // A lone readable line among metadata is no table: three in a row are.
  const ImportedReadings imported =
      ReadDelimitedExport("Offset,1,2\nName,x,y\nt,h\n1,2\n2,3\n3,4\n", Choices());
  EXPECT_EQ(imported.report.header_line, 3);
  EXPECT_EQ(imported.report.refused, 0);
}

}  // namespace
}  // namespace quenzo::import

namespace quenzo::import {
namespace {

// A date such as 05/06/2024 fits two orders, and a wrong guess would silently change the elapsed
// times. The reader therefore looks at the whole column and stops when the order matters but is
// not settled. Read day first, the ambiguous text spans 30 seconds over midnight; read month first
// it runs from May 6 to June 6, which is 30 days and 30 seconds, or 2592030 seconds.
TEST(DelimitedExportReaderTest, TheDateOrderIsProvedByTheWholeColumnOrStops) {
  const std::string ambiguous = "Date Time,Level\n05/06/2024 23:59:30,12\n06/06/2024 00:00:00,11\n";
  const struct {
    std::string text;
    DateOrder given;
    std::string problem;
    std::string last_time;  // in seconds from the first reading
  } cases[] = {
      // A day above 12 anywhere proves day first, from the first row on.
      {"Date Time,Level\n31/05/2024 23:59:30,12\n01/06/2024 00:00:00,11\n", DateOrder::kUndecided,
       "", "30"},
      {"Date Time,Level\n05/30/2024 23:59:30,12\n05/31/2024 00:00:00,11\n", DateOrder::kUndecided,
       "", "30"},
      {ambiguous, DateOrder::kUndecided, std::string(kDateOrderUnknown), ""},
      {ambiguous, DateOrder::kDayFirst, "", "30"},
      {ambiguous, DateOrder::kMonthFirst, "", "2592030"},
      // Both orders seem proved: no order reads the file.
      {"Date Time,Level\n13/05/2024 09:00:00,12\n05/14/2024 09:00:00,11\n",
       DateOrder::kUndecided, std::string(kDateOrderUnknown), ""},
      // One day all through: the order changes no elapsed time.
      {"Date Time,Level\n05/06/2024 09:00:00,12\n05/06/2024 09:00:30,11\n", DateOrder::kUndecided,
       "", "30"},
      {"Date Time,Level\n14.05.2024 09:00:00,12\n14.05.2024 09:00:30,11\n", DateOrder::kUndecided,
       "", "30"},
  };
  for (const auto& c : cases) {
    ImportChoices choices;
    choices.date_order = c.given;
    const ImportedReadings imported = ReadDelimitedExport(c.text, choices);
    EXPECT_EQ(imported.problem, c.problem) << c.text;
    // The last time is compared only where no problem is expected: a stopped import promises no
    // rows here, and back() on an empty vector is undefined.
    if (c.problem.empty()) EXPECT_EQ(RowsOf(imported).back().first, c.last_time) << c.text;
  }
  // A dated start on another day than the export's would move with the order.
  ImportChoices started;
  // The start is June 5. Day first, the first reading is 10 seconds after it; month first, it is
  // May 6 and well before it. Having one date throughout therefore no longer makes the order
  // harmless.
  started.start = ParseStartTime("2024-06-05 09:00:00");
  EXPECT_EQ(ReadDelimitedExport("t,h\n05/06/2024 09:00:10,12\n05/06/2024 09:00:30,11\n", started)
                .problem,
            kDateOrderUnknown);
}

// A step back within the morning or within the afternoon is a reading out of order, not a new day.
// Treating 11:59:40 after 11:59:50 as the next day would push the later readings on by 24 hours.
// The step from 23:59:59 to 00:00:01 does pass midnight, so the time goes from 43209 to 43211
// seconds.
TEST(DelimitedExportReaderTest, AClockStepBackPassesMidnightOnlyFromAfternoonToMorning) {
  const ImportedReadings imported = ReadDelimitedExport(
      "Time,Level\n11:59:50,12\n11:59:40,11.9\n12:00:00,11\n13:00:00,10.9\n12:30:00,10.8\n"
      "23:59:59,10.5\n00:00:01,10\n",
      Choices());
  EXPECT_EQ(RowsOf(imported), (Rows{{"0", "12"},
                                    {"10", "11"},
                                    {"3610", "10.9"},
                                    {"43209", "10.5"},
                                    {"43211", "10"}}));
  const std::string out_of_order =
      "\" in column 1 is out of order: earlier than the reading before it, and not past midnight";
  EXPECT_THAT(imported.report.first_refusals,
              ElementsAre(ImportRefusal{3, "the time \"11:59:40" + out_of_order},
                          ImportRefusal{6, "the time \"12:30:00" + out_of_order}));
}

// The project here uses minutes and feet, so 30 seconds become 0.5, one metre becomes
// 3.28083989501312 and 30.48 cm become 1. A units row below the header is used for the units and
// is not refused as a bad reading.
TEST(DelimitedExportReaderTest, UnitsAreReadFromTheHeaderOrTheUnitsRowAndConverted) {
  const struct {
    std::string text;
    std::optional<model::TimeUnit> export_time_unit;
    std::optional<LevelUnit> export_level_unit;
    Rows rows;
    std::vector<std::string> warnings;
  } cases[] = {
      {"ET (sec),Level (ft)\n30,12\n90,11\n", {}, {}, {{"0.5", "12"}, {"1.5", "11"}}, {}},
      {"Sec,Depth [m]\n30,1\n90,2\n", {}, {}, {{"0.5", "3.28083989501312"},
                                               {"1.5", "6.56167979002625"}}, {}},
      {"Elapsed, hrs;Level, in\n1;12\n2;6\n", {}, {}, {{"60", "1"}, {"120", "0.5"}}, {}},
      {"Time,Level\nmin,cm\n1,30.48\n2,15.24\n", {}, {}, {{"1", "1"}, {"2", "0.5"}}, {}},
      // What the user says wins over the header.
      {"Time (s),Level (ft)\n1,12\n2,11\n", model::TimeUnit::kMinutes, {}, {{"1", "12"}, {"2", "11"}},
       {}},
      {"Time,Level\n1,12\n2,11\n", {}, {}, {{"1", "12"}, {"2", "11"}},
       {"The export's times name no unit; they were read as min, the template's time unit. Give "
        "--time-unit to say otherwise."}},
  };
  for (const auto& c : cases) {
    ImportChoices choices{.time_unit = model::TimeUnit::kMinutes,
                          .level_unit = model::LengthUnit::kFeet,
                          .export_time_unit = c.export_time_unit,
                          .export_level_unit = c.export_level_unit};
    const ImportedReadings imported = ReadDelimitedExport(c.text, choices);
    ASSERT_EQ(imported.problem, "") << c.text;
    EXPECT_EQ(RowsOf(imported), c.rows) << c.text;
    // The whole list is compared, so an unexpected warning fails too. In the last case neither
    // column names a unit, and only the time is warned about.
    EXPECT_EQ(imported.report.warnings, c.warnings) << c.text;
  }
  // A pressure only from a column named and given its unit.
  ImportChoices pressure{.time_unit = model::TimeUnit::kMinutes,
                         .level_unit = model::LengthUnit::kMetres,
                         .export_level_unit = LevelUnit::kKilopascals};
  pressure.level_column = *ParseColumnChoice("P");
  const ImportedReadings imported = ReadDelimitedExport("t (min),P\n0,10\n1,20\n", pressure);
  // One kilopascal is taken as 0.101972 metres of water, so 10 kPa become 1.01972 m. The
  // conversion is also announced in a warning.
  EXPECT_EQ(RowsOf(imported), (Rows{{"0", "1.01972"}, {"1", "2.03944"}}));
  EXPECT_THAT(imported.report.warnings.at(0), ::testing::StartsWith("The levels of column 2 were "
                                                                     "converted from kPa to m"));
  // Clearing the column while the kilopascal unit stays set leaves a pressure unit without a named
  // column, which must stop the import.
  pressure.level_column = {};
  EXPECT_EQ(ReadDelimitedExport("t (min),Level\n0,10\n1,20\n", pressure).problem,
            "A pressure is read as a level only from a column named with --level-col.");
}

// A column is chosen when its name speaks of a water level, or when it is the only one with
// numbers after the time and its name does not point to another quantity. Otherwise the import
// stops and lists the candidates, leaving out the names when the export has no header.
TEST(DelimitedExportReaderTest, TheLevelColumnIsNeverGuessedAmongSeveral) {
  const struct {
    std::string text;
    std::string problem;
    // Counted from 0 as in the layout; -1 marks the cases that stop with a problem, where it is
    // not compared.
    int level_column;
  } cases[] = {
      {"Date Time,Pressure (psi),Water Temp,Depth to water (ft)\n"
       "2024-05-01 09:00:00,14.7,11.5,12\n2024-05-01 09:00:30,14.3,11.5,11\n",
       "", 3},
      {"Time,Reading\n0,12\n1,11\n", "", 1},
      {"Time,A,B\n0,12,3\n1,11,3\n",
       "No column of the export is named as a water level, and more than one holds numbers after "
       "the time: column 2 \"A\", column 3 \"B\". Give --level-col with the number or the name of "
       "the level column.",
       -1},
      {"0,12,3\n1,11,3\n2,10,3\n",
       "No column of the export is named as a water level, and more than one holds numbers after "
       "the time: column 2, column 3. Give --level-col with the number or the name of the level "
       "column.",
       -1},
      {"Time,Pressure (kPa)\n0,12\n1,11\n",
       "No column of the export is named as a water level, and the one that holds numbers after "
       "the time, column 2 \"Pressure (kPa)\", holds another quantity. Give --level-col with the "
       "number or the name of the level column; a pressure column needs --level-unit psi, kPa or "
       "mbar as well.",
       -1},
  };
  for (const auto& c : cases) {
    const ImportedReadings imported = ReadDelimitedExport(c.text, Choices());
    EXPECT_EQ(imported.problem, c.problem) << c.text;
    if (c.problem.empty()) EXPECT_EQ(imported.report.layout.level_column, c.level_column);
  }
}

// A refusal repeats text from the export, so its length must be bounded: a field of about a
// million digits would otherwise land in the message whole. The "x" at the end is what makes the
// field fail as a number.
TEST(DelimitedExportReaderTest, AHugeFieldIsQuotedToEightyCharacters) {
  const std::string huge(1 << 20, '7');
  const ImportedReadings imported =
      ReadDelimitedExport("Time,Level\n0,12\n1,11\n2," + huge + "x\n3,10\n", Choices());
  ASSERT_EQ(imported.report.first_refusals.size(), 1u);
  EXPECT_EQ(imported.report.first_refusals[0].reason,
            "the level \"" + huge.substr(0, 80) + "...\" in column 2 is not a number");
  // Characters, not bytes: a cut never falls inside one.
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "\xC2\xB5";
  // The sign takes two bytes, so 80 characters are 160 bytes. A cut after 80 bytes would show only
  // 40 of them.
  EXPECT_EQ(ShownFieldText(wide), wide.substr(0, 160) + "...");
}

// The text is plain ASCII, so its UTF-16 form is just each byte with a zero byte after it for
// little endian, or before it for big endian. The byte order mark in front tells the reader which
// of the two it has.
TEST(DelimitedExportReaderTest, Utf16IsReadByItsByteOrderMarkOrStopped) {
  const std::string text = "Time (min),Level (ft)\r\n0,12\r\n1,11\r\n";
  std::string little = "\xFF\xFE";
  std::string big = "\xFE\xFF";
  for (const char c : text) {
    little += c, little += '\0';
    big += '\0', big += c;
  }
  for (const std::string& bytes : {little, big}) {
    EXPECT_EQ(RowsOf(ReadDelimitedExport(bytes, Choices(model::TimeUnit::kMinutes))),
              (Rows{{"0", "12"}, {"1", "11"}}));
  }
  // The bytes 00 D8 are a high surrogate, and the "0" after it is not the low one it needs. The
  // offset counts from the start of the export, mark included, so it equals the size of the good
  // part. The length 4 is given because the literal holds zero bytes that would end it early.
  EXPECT_EQ(ReadDelimitedExport(little + std::string("\x00\xD8" "0\0", 4), Choices()).problem,
            "The export is UTF-16LE text with a broken character at byte offset " +
                std::to_string(little.size()) + ".");
  // Five bytes are the mark, the whole "T" at offsets 2 and 3, and half a character at offset 4.
  EXPECT_EQ(ReadDelimitedExport(little.substr(0, 5), Choices()).problem,
            "The export is UTF-16LE text with a broken character at byte offset 4.");
  // The little-endian UTF-32 mark begins with the UTF-16 one, so the longer mark has to win;
  // otherwise these bytes would pass for UTF-16 text holding a zero character.
  EXPECT_EQ(ReadDelimitedExport(std::string("\xFF\xFE\0\0", 4), Choices()).problem,
            "The export is UTF-32 text, which the import does not read; save it as UTF-8 or "
            "UTF-16.");
}

}  // namespace
}  // namespace quenzo::import
