// The raster modes: the (colour test, depth test) pairs that have span routines of their own.
// A mode's number is its row here; SelectRasterMode takes the first matching row.
#pragma once

#include <cstdint>

#include "globe/render_context.h"

struct RasterModePair {
  std::int32_t colorTest, depthTest;
};
constexpr RasterModePair kRasterModes[] = {
    {kTestAlways, kTestNever},       {kTestGreaterEqual, kTestGreaterEqual},
    {kTestLess, kTestNever},         {kTestAlways, kTestAlways},
    {kTestNever, kTestGreaterEqual}, {kTestNever, kTestNever},
    {kTestGreater, kTestGreater},    {kTestEqual, kTestEqual},
    {kTestLess, kTestLess},          {kTestNotEqual, kTestNotEqual},
    {kTestLessEqual, kTestLessEqual}};
constexpr int kRasterModeCount = sizeof kRasterModes / sizeof kRasterModes[0];

// Whether a depth test passes for the new depth against the stored one. Code 3 of a mode
// never writes depth (the value would not change), which Passes gives as well.
template <std::int32_t Code>
inline bool Passes(std::int32_t drawn, std::int32_t stored) {
  if constexpr (Code == kTestAlways) return true;
  if constexpr (Code == kTestGreater) return drawn > stored;
  if constexpr (Code == kTestGreaterEqual) return drawn >= stored;
  if constexpr (Code == kTestEqual) return drawn == stored;
  if constexpr (Code == kTestLessEqual) return drawn <= stored;
  if constexpr (Code == kTestLess) return drawn < stored;
  if constexpr (Code == kTestNotEqual) return drawn != stored;
  return false;
}

// The pick rasteriser's run-time test: only the codes 0 to 5 ever pass.
inline bool PickPasses(std::int32_t code, std::int32_t drawn, std::int32_t stored) {
  switch (code) {
    case kTestAlways:
      return true;
    case kTestGreater:
      return drawn > stored;
    case kTestGreaterEqual:
      return drawn >= stored;
    case kTestEqual:
      return drawn == stored;
    case kTestLessEqual:
      return drawn <= stored;
    case kTestLess:
      return drawn < stored;
    default:
      return false;
  }
}
