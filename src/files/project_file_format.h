#pragma once

#include <string_view>

// The fixed texts of the project file, which its writer and its readers share.
namespace quenzo::files {

inline constexpr std::string_view kProjectFileMagic = "QUENZO PROJECT FILE";
inline constexpr std::string_view kVersionRecord = "VERSION";
inline constexpr std::string_view kProjectFileVersion = "3.0";
inline constexpr std::string_view kEndOfFileRecord = "END OF FILE";

inline constexpr std::string_view kSiteIdSection = "SITEID";
inline constexpr std::string_view kWellIdSection = "WELLID";
inline constexpr std::string_view kWellGeoSection = "WELLGEO";
inline constexpr std::string_view kRecDataSection = "RECDATA";
inline constexpr std::string_view kLsWeightSection = "LSWEIGHT";
inline constexpr std::string_view kPlotInfoSection = "PLOTINFO";
inline constexpr std::string_view kDataPointKey = "DATAPOINT";
inline constexpr std::string_view kAnalysisSection = "ANALYSIS";
inline constexpr std::string_view kCoefficientsKey = "COEFFICIENTS";
inline constexpr std::string_view kBandKey = "BAND";
inline constexpr std::string_view kH0Key = "H0";
inline constexpr std::string_view kLnLimitKey = "LNLIMIT";

// The filter of the open and save dialogs: project files, older input files,
// all files.
inline constexpr std::string_view kProjectFileFilter =
    "Quenzo 2 (*.qz2)|*.qz2|in files (*.in)|*.in|All Files (*.*)|*.*";

}  // namespace quenzo::files
