// The save reader on any bytes: it must refuse or read them, never crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSave.hpp"
#include "plime/Singletons.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readFuzzSave({reinterpret_cast<const char*>(data), size});
    plime::Singletons::tearDown();
    return 0;
}
