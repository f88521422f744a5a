// Whether the tests run under the address sanitizer's leak checker, which changes what some of them can do.
#pragma once

namespace sb {

#ifdef __SANITIZE_ADDRESS__
// The software GL driver keeps a few allocations to the end, which the leak checker would report; and its
// allocator keeps its own books, which the C library cannot read.
inline constexpr bool kLeakChecked = true;
#else
inline constexpr bool kLeakChecked = false;
#endif

// Whether a test may draw with the software driver.
inline constexpr bool kCanDraw = !kLeakChecked;

}  // namespace sb
