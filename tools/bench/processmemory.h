#pragma once

#include <QtGlobal>

// The process's resident memory from /proc/self/status, in KiB; 0 where
// there is no such file.
qint64 residentKiB();     // now (VmRSS)
qint64 peakResidentKiB(); // the most it has been (VmHWM)
