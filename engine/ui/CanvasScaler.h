#pragma once
// Engine::CanvasScaler: sets the scale factor of the root canvas on its object.
//   ConstantPixelSize    the factor is scaleFactor
//   ScaleWithScreenSize  the factor is 2^lerp(log2(w / refW), log2(h / refH), match) for a
//                        view of w x h (the screen, or a camera canvas's camera pixel rect)
//                        and referenceResolution refW x refH (MatchWidthOrHeight: match 0
//                        follows the width, 1 the height)
// It applies when enabled, when a setting changes, and in the canvas update when the view
// size changed; disabled, it gives the canvas factor 1 again. On a world canvas, or an
// object without a root canvas, it does nothing. A reference or view without area gives 1.
// Owned by: its GameObject. Thread: main thread only.

#include <array>
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

// How a scaler matches the view to its reference, with the engine's numbering; Expand (1)
// and Shrink (2) are not built.
enum class ScreenMatchMode : std::int32_t { MatchWidthOrHeight = 0 };

class CanvasScaler final : public Behaviour {
  ENGINE_COMPONENT(CanvasScaler, Behaviour)
  ENGINE_FIELDS(uiScaleMode_, scaleFactor_, referenceResolution_, screenMatchMode_,
                matchWidthOrHeight_)

 public:
  // The engine's numbering; ConstantPhysicalSize (2) is not built.
  enum class ScaleMode : std::int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  ScaleMode UiScaleMode() const { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode mode);
  // The factor of ConstantPixelSize.
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float value);
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 value);
  Engine::ScreenMatchMode ScreenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(Engine::ScreenMatchMode mode);
  // Clamped into 0..1 when used.
  float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasUpdateRegistry;

  using Inputs = std::array<float, 8>;
  // Computes and hands the factor to the canvas when the inputs changed (or forced);
  // answers whether it did.
  bool Apply(bool force);

  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  Engine::ScreenMatchMode screenMatchMode_ = Engine::ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;

  Inputs lastInputs_{};
  bool applied_ = false;
};

}  // namespace Engine
