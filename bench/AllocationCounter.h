// bench/AllocationCounter: counts heap allocations so a benchmark can show a frame allocates nothing.
// Replaces the global operator new for the benchmark programs only.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t allocationCount();
}
