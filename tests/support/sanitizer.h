#pragma once
// AddressSanitizer's allocator ends the process on a request it cannot satisfy instead of
// throwing std::bad_alloc, so the tests of that path skip in a sanitizer build.
#include <gtest/gtest.h>

namespace vxtest {
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
} // namespace vxtest

#define VX_SKIP_FAILING_ALLOCATION_UNDER_ASAN()                                                            \
    do {                                                                                                  \
        if (vxtest::kAddressSanitizer)                                                                    \
            GTEST_SKIP() << "AddressSanitizer aborts on a failing huge allocation instead of throwing"; \
    } while (0)
