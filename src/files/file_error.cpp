/*
 * Sorts operating-system error numbers into the few fault codes the program reports, by one switch
 * without state.
 */
#include "files/file_error.h"

#include <cerrno>

namespace quenzo::files {

model::FaultCode FaultForError(int error) {
  switch (error) {
    case ENOENT:
      return model::FaultCode::kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return model::FaultCode::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return model::FaultCode::kPermissionDenied;
    case ENAMETOOLONG:
    case EINVAL:
      return model::FaultCode::kBadFileName;
    case EIO:
      return model::FaultCode::kDeviceIo;
    // Any number not listed ends here, 0 included, so pass only the error of a failed operation.
    default:
      return model::FaultCode::kPathFileAccess;
  }
}

}  // namespace quenzo::files
