#pragma once
// Engine::CanvasGroup: settings for everything below an object. Its alpha multiplies every
// graphic below it (nested groups multiply); interactable false makes every selectable
// below it not interactable; blocksRaycasts false lets pointers through everything below
// it. A disabled group counts for nothing. The Effective* helpers answer what applies to an
// object: its own groups and its ancestors' taken together.
// Owned by: its GameObject. Thread: main thread only.

#include "engine/scene/Behaviour.h"

namespace Engine {

class CanvasGroup final : public Behaviour {
  ENGINE_COMPONENT(CanvasGroup, Behaviour)
  ENGINE_FIELDS(alpha_, interactable_, blocksRaycasts_)

 public:
  // Clamped into 0..1.
  float Alpha() const { return alpha_; }
  void SetAlpha(float value);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

  // ---- What applies to an object (its groups and every ancestor's) ----
  // The product of the enabled groups' alphas (1 without any).
  static float EffectiveAlpha(const GameObject& object);
  // False when an enabled group at or above the object is not interactable.
  static bool EffectiveInteractable(const GameObject& object);
  // False when an enabled group at or above the object does not block raycasts.
  static bool EffectiveBlocksRaycasts(const GameObject& object);

 protected:
  // The alpha below changes: the draw lists showing it are built again.
  void OnEnable() override;
  void OnDisable() override;
  void OnFieldsChanged() override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace Engine
