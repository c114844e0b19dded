// The one table from host failures to the disk's error numbers, and from those to the codes of
// DOS's own calls.
#include "console/host/dos_errors.h"

#include <cerrno>

namespace zem::host {

// Each case gathers the host errno values that DOS would have reported alike, and 0 passes through
// as success, so a host call's raw errno can be handed in directly. Any errno not named, such as
// EIO, falls to the media error.
int dosErrorFor(int hostErrno) {
    switch (hostErrno) {
        case 0:
            return kDosOk;
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
            return kErrorFileNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kErrorDiskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return kErrorBadFileName;
        case EMFILE:
        case ENFILE:
            return kErrorTooManyFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        // A name already taken (EEXIST) and a descriptor not open for the call (EBADF) count as
        // refusals too.
        case EEXIST:
        case EBADF:
        case ENOEXEC:
            return kErrorPermissionDenied;
        case ENXIO:
        case ENODEV:
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
            return kErrorDiskNotReady;
        default:
            return kErrorDiskMedia;
    }
}

int dosCallErrorFor(int error, Transfer transfer) {
    switch (error) {
        case kDosOk:
            return kDosOk;
        case kErrorFileNotFound:
            return kDosCallFileNotFound;
        case kErrorBadFileName:
            return kDosCallPathNotFound;
        case kErrorTooManyFiles:
            return kDosCallTooManyOpenFiles;
        case kErrorPermissionDenied:
        case kErrorDiskFull:
            return kDosCallAccessDenied;
        case kErrorDiskNotReady:
            return kDosCallDriveNotReady;
        // Only the media error depends on the transfer. Any number outside this table, the
        // program's own errors included, becomes a general failure.
        case kErrorDiskMedia:
            return transfer == Transfer::kRead    ? kDosCallReadFault
                   : transfer == Transfer::kWrite ? kDosCallWriteFault
                                                  : kDosCallGeneralFailure;
        default:
            return kDosCallGeneralFailure;
    }
}

}  // namespace zem::host
