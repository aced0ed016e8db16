#pragma once
// Double to float as IEEE rounding gives it, infinity only at or past the rounding
// midpoint above the largest float; the plain cast is undefined there in C++.
// Owned by: stateless. Thread: any.

// 3.4028235e+38, the shortest text of the largest float, is a little above it as a
// double and must still read as the largest float.
namespace Engine::Detail {

float NarrowToFloat(double value);

}  // namespace Engine::Detail
