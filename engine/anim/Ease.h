#pragma once
// Engine::Ease: the easing curves of the tweening facility, as pure functions of the
// normalised time t in [0, 1] (0 at the start, 1 at the end). The driver turns time into t;
// an ease only shapes it. Every ease gives exactly 0 at t = 0 and exactly 1 at t = 1;
// the Back eases leave [0, 1] in between.
// Owned by: stateless. Thread: any.

#include <cstdint>

namespace Engine {

// The numbers are those of the usual tweening facility (Linear 1, InOutSine 4, OutBack 27),
// so an ease stored in data as a number keeps its meaning. Only the eases the game calls
// exist; the numbers in between belong to eases it never asks for.
enum class Ease : std::int32_t {
  Unset = 0,  // the default ease (OutQuad) wherever a tween is given an ease
  Linear = 1,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InCubic = 8,
  OutCubic = 9,
  InBack = 26,
  OutBack = 27,
};

// What a tween uses until it is given another ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back eases pull past their ends.
inline constexpr float kBackOvershoot = 1.70158f;

// A curve: t in [0, 1] to the eased fraction.
using EaseFunction = float (*)(float t);

// The curve of an ease (Unset: the default ease's). A number that names no ease above is an
// ArgumentOutOfRangeError.
EaseFunction EaseFunctionOf(Ease ease);
// EaseFunctionOf(ease)(t).
float EvaluateEase(Ease ease, float t);

}  // namespace Engine
