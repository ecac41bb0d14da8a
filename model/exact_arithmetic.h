// Guards of the model's floating-point rules. Every score step is IEEE double precision
// with one rounding per operation in the written order, and a store into a float rounds
// once more. Excess precision (x87) or fast-math would silently change totals.
#pragma once

#include <cfloat>

#if defined(__FAST_MATH__)
#error "The score model must not be built with fast-math."
#endif

static_assert(FLT_EVAL_METHOD == 0,
              "The score model needs float and double operations evaluated in their own type.");
static_assert(DBL_MANT_DIG == 53 && FLT_MANT_DIG == 24, "IEEE single and double precision needed.");

namespace triagon {

// The double nearest one hundredth, always used as a multiplier, never as a division by 100.
inline constexpr double kHundredth = 0.01;

}  // namespace triagon
