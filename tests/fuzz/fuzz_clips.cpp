// The clip-library loader on any bytes: a clean LoadError or a library, never a crash, a hang or a blow-up.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzLibrary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::loadFuzzLibrary({reinterpret_cast<const char*>(data), size});
    return 0;
}
