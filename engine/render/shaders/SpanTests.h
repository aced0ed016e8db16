#pragma once
// What the built-in fragment programs ask of a span before they take a path for a colour the
// span holds throughout.

#include "engine/render/ShaderProgram.h"

namespace Engine {

// Whether the interpolated vertex colour is the same at every pixel of the span.
inline bool ColourIsConstant(const FragmentSpan& span) {
  for (int k = 0; k < 4; ++k) {
    if (!span.IsConstant(FragmentSpan::kColor + k)) return false;
  }
  return true;
}

// Whether it is also the same on every row the span stands for (FragmentSpan::rows).
inline bool ColourIsConstantOnRows(const FragmentSpan& span) {
  for (int k = 0; k < 4; ++k) {
    if (!span.IsConstantOnRows(FragmentSpan::kColor + k)) return false;
  }
  return true;
}

}  // namespace Engine
