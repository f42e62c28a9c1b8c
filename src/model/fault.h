#pragma once

#include <stdexcept>
#include <string>

namespace quenzo::model {

// The one catalogue of unexpected run-time faults. The numbers and
// descriptions are what the common fault message shows ("6 Overflow").
enum class FaultCode : int {
  kInvalidArgument = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kBadFileName = 52,
  kFileNotFound = 53,
  kDeviceIo = 57,
  kDiskFull = 61,
  kInputPastEndOfFile = 62,
  kPermissionDenied = 70,
  kPathFileAccess = 75,
  kPrinterError = 482,
};

const char* FaultDescription(FaultCode code);

// Raised where floating point or a file operation would go wrong; caught
// where the common fault message is due.
class Fault : public std::runtime_error {
 public:
  explicit Fault(FaultCode code);
  Fault(FaultCode code, const std::string& detail);

  FaultCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }
  // "number description", as the message box shows it.
  std::string MessageText() const;

 private:
  FaultCode code_;
};

}  // namespace quenzo::model
