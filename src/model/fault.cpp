/*
 * Supplies the wording of run-time faults. FaultDescription is the single source: both
 * constructors pass its text to runtime_error and MessageText puts the number in front of it, so
 * rewording an entry changes what() and the message box together.
 */
#include "model/fault.h"

namespace quenzo::model {

const char* FaultDescription(FaultCode code) {
  switch (code) {
    case FaultCode::kInvalidArgument: return "Invalid procedure call or argument";
    case FaultCode::kOverflow: return "Overflow";
    case FaultCode::kOutOfMemory: return "Out of memory";
    case FaultCode::kSubscriptOutOfRange: return "Subscript out of range";
    case FaultCode::kDivisionByZero: return "Division by zero";
    case FaultCode::kTypeMismatch: return "Type mismatch";
    case FaultCode::kBadFileName: return "Bad file name or number";
    case FaultCode::kFileNotFound: return "File not found";
    case FaultCode::kDeviceIo: return "Device I/O error";
    case FaultCode::kDiskFull: return "Disk full";
    case FaultCode::kInputPastEndOfFile: return "Input past end of file";
    case FaultCode::kPermissionDenied: return "Permission denied";
    case FaultCode::kPathFileAccess: return "Path/File access error";
    case FaultCode::kPrinterError: return "Printer error";
  }
  // Reached by a value that matches no enumerator, such as one cast from an unlisted number.
  return "Application-defined or object-defined error";
}

Fault::Fault(FaultCode code) : std::runtime_error(FaultDescription(code)), code_(code) {}

// The detail (a path, say) goes into what() for logs; the message box text
// stays the catalogue's.
Fault::Fault(FaultCode code, const std::string& detail)
    : std::runtime_error(std::string(FaultDescription(code)) + ": " + detail), code_(code) {}

// Looks the description up again instead of using what(), which may end in a detail. For kDiskFull
// the result is "61 Disk full".
std::string Fault::MessageText() const {
  return std::to_string(number()) + " " + FaultDescription(code_);
}

}  // namespace quenzo::model
