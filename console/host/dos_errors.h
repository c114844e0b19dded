// The error numbers of the disk and the program hand-over, defined once: the numbers the
// programs' error handlers know, the one table that turns a host failure into one of them, and
// the codes DOS's own calls answered with, which the launcher and the library reader report.
#pragma once

namespace zem {

// The numbers a failing file, disk or program start is reported with.
inline constexpr int kErrorFileNotFound = 53;
inline constexpr int kErrorDiskFull = 61;
inline constexpr int kErrorBadFileName = 64;
inline constexpr int kErrorTooManyFiles = 67;
inline constexpr int kErrorPermissionDenied = 70;
inline constexpr int kErrorDiskNotReady = 71;
inline constexpr int kErrorDiskMedia = 72;

}  // namespace zem

namespace zem::host {

inline constexpr int kDosOk = 0;

// The number for a host errno value: a missing file or directory is "file not found", a name
// the host refuses is a bad file name, no space is a full disk, too many open files is "too many
// files", a refused access (a read-only file system, a directory in a file's place, a file that
// may not be run) is "permission denied", a missing device is a disk that is not ready, and
// every other failure a disk media error.
[[nodiscard]] int dosErrorFor(int hostErrno);

// The error codes of DOS's own calls.
inline constexpr int kDosCallFileNotFound = 2;
inline constexpr int kDosCallPathNotFound = 3;
inline constexpr int kDosCallTooManyOpenFiles = 4;
inline constexpr int kDosCallAccessDenied = 5;
inline constexpr int kDosCallInvalidHandle = 6;
inline constexpr int kDosCallInvalidMemoryBlock = 9;
inline constexpr int kDosCallInvalidAccess = 12;
inline constexpr int kDosCallInvalidData = 13;
// The hardware faults, critical-error code 0 to 12 counted from here.
inline constexpr int kDosCallWriteProtected = 19;
inline constexpr int kDosCallDriveNotReady = 21;
inline constexpr int kDosCallWriteFault = 29;
inline constexpr int kDosCallReadFault = 30;
inline constexpr int kDosCallGeneralFailure = 31;

// What a failed call was doing when the disk failed under it.
enum class Transfer { kNone, kRead, kWrite };

// The code a DOS call answers for one of the numbers above: a missing file, a bad name (as a
// path DOS cannot follow), too many files, a refusal (a full disk refuses a new file too), a
// drive that is not ready, and a media error as a read or write fault, or a general failure
// outside a transfer.
[[nodiscard]] int dosCallErrorFor(int error, Transfer transfer = Transfer::kNone);

}  // namespace zem::host
