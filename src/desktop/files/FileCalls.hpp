#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace desktop {

/// The system calls that replace a document, behind one seam so that tests can fill the disk, make it read-only or
/// stop the program between any two of them.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
    virtual ssize_t write(int descriptor, const void* data, std::size_t size) {
        return ::write(descriptor, data, size);
    }
    virtual int fsync(int descriptor) { return ::fsync(descriptor); }
    virtual int rename(const char* from, const char* to) { return std::rename(from, to); }
};

} // namespace desktop
