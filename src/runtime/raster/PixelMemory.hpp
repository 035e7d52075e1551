#pragma once

namespace runtime {

/// Makes the allocator hand large blocks, such as rasterised drawings and pictures, straight back to the system when
/// they are freed. By default it raises that threshold past the size of the first large block freed, after which a
/// screen's worth of freed rasters stays resident as holes in the heap, and each game played adds to them.
/// Also makes all threads share one heap. Idempotent; the runtime calls it as it starts.
void returnFreedPixelsToTheSystem();

} // namespace runtime
