#include "ProcessFigures.hpp"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {
namespace {

/// Field 22 of /proc/self/stat, the start time in clock ticks since boot.
constexpr int START_TIME_FIELD = 22;

double milliseconds(const timeval& time) {
    return double(time.tv_sec) * 1000 + double(time.tv_usec) / 1000;
}

/// Calls `take` with each "Key: number" line of a /proc file.
template <class Take>
void readKibFields(const char* path, Take take) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string key;
        long kib = 0;
        if (words >> key >> kib) {
            take(key, kib);
        }
    }
}

} // namespace

Memory memoryNow() {
    Memory memory;
    readKibFields("/proc/self/status", [&memory](const std::string& key, long kib) {
        if (key == "VmRSS:") {
            memory.residentKiB = kib;
        } else if (key == "VmHWM:") {
            memory.peakKiB = kib;
        }
    });
    readKibFields("/proc/self/smaps_rollup", [&memory](const std::string& key, long kib) {
        if (key == "Anonymous:") {
            memory.anonymousKiB = kib;
        }
    });
    // Summed over all arenas; blocks mapped on their own count as in use.
    const struct mallinfo2 heap = mallinfo2();
    memory.heapInUseKiB = static_cast<long>((heap.uordblks + heap.hblkhd) >> 10);
    memory.heapHeldFreeKiB = static_cast<long>(heap.fordblks >> 10);
    return memory;
}

double processCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

double millisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command name, in parentheses, may hold spaces: count the fields after its closing one.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= START_TIME_FIELD && fields >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - std::stod(field) / ticks) * 1000;
}

} // namespace bench
