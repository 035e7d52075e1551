#pragma once

namespace bench {

/// What the kernel says of this process: its resident memory and the processor time and wall time it has used.
struct Memory {
    /// Resident now and at most so far, in KiB.
    long residentKiB = 0;
    long peakKiB = 0;
    /// Of the resident, what is anonymous (the heap, stacks, mapped blocks) rather than files such as libraries.
    long anonymousKiB = 0;
    /// The allocator's own count: bytes handed out and not freed, and bytes freed but still held in its arenas.
    long heapInUseKiB = 0;
    long heapHeldFreeKiB = 0;
};

/// Reads VmRSS and VmHWM from /proc/self/status, the anonymous share from /proc/self/smaps_rollup and the heap's from
/// the allocator; zeros where it cannot.
Memory memoryNow();
/// Milliseconds of processor time of all threads, user and system, from getrusage.
double processCpuMilliseconds();
/// Wall milliseconds since the process started, as the kernel counts from its start time (to a clock tick).
double millisecondsSinceProcessStart();

} // namespace bench
