#pragma once

namespace bench {

/// What the kernel says of this process: its resident memory and the processor time and wall time it has used.
struct Memory {
    /// Resident now and at most so far, in KiB.
    long residentKiB = 0;
    long peakKiB = 0;
};

/// Reads VmRSS and VmHWM from /proc/self/status; zeros where it cannot.
Memory memoryNow();
/// Milliseconds of processor time of all threads, user and system, from getrusage.
double processCpuMilliseconds();
/// Wall milliseconds since the process started, as the kernel counts from its start time (to a clock tick).
double millisecondsSinceProcessStart();

} // namespace bench
