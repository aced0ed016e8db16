#pragma once
// Two components that outline a world sprite by placing four copies of it behind it, shifted
// up, down, left and right, all drawn with one material of the kit's sprite outline shader
// (colour, then its three floats: width, alpha, gain). SpriteOutline builds once at start
// with a fixed shift and slightly enlarged copies, and its strength can change at run time;
// SpriteOutlineLive builds on every enable, reuses its copies by name, keeps its material
// out of saving and destroys it with itself.
// Owned by: their GameObjects (the copies are children; the live variant owns its material).
// Thread: main thread only.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"

namespace Tarv::UI {

namespace SpriteOutlineCopies {
// Up, down, left, right: copy i (counted from 1) takes kDirections[i - 1].
inline constexpr std::array<Engine::Vector2, 4> kDirections = {
    Engine::Vector2(0, 1), Engine::Vector2(0, -1), Engine::Vector2(-1, 0), Engine::Vector2(1, 0)};
// The name of copy i (1 to 4).
std::string CopyName(int index);
}  // namespace SpriteOutlineCopies

class SpriteOutlineLive final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteOutlineLive, Engine::Behaviour)
  ENGINE_FIELDS(colour_, floatA_, floatB_, floatC_, shift_)

 public:
  SpriteOutlineLive() = default;

  void Build();
  Engine::Ref<Engine::Material> OutlineMaterial() const { return material_; }
  void SetShift(float shift) { shift_ = shift; }

 protected:
  void OnEnable() override { Build(); }
  void OnDestroy() override;

 private:
  Engine::Color colour_{1.0f, 0.0f, 0.0f, 1.0f};
  float floatA_ = 0.6f;
  float floatB_ = 1.5f;
  float floatC_ = 2.5f;
  float shift_ = 0.002f;
  Engine::Ref<Engine::SpriteRenderer> source_;
  std::shared_ptr<Engine::Material> material_;
};

class SpriteOutline final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteOutline, Engine::Behaviour)
  ENGINE_FIELDS(colour_, floatA_, floatB_, floatC_)

 public:
  SpriteOutline() = default;

  static constexpr float kShift = 0.002f;
  static constexpr float kCopyScale = 1.06f;

  void Build();
  // The first float, clamped to 0..1, written at once when the material lives.
  void SetStrength(float value);
  float Strength() const { return floatA_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Copies() const { return copies_; }

 protected:
  void Start() override { Build(); }

 private:
  Engine::Color colour_{1.0f, 0.0f, 0.0f, 1.0f};
  float floatA_ = 0.24f;
  float floatB_ = 4.3f;
  float floatC_ = 22.0f;
  Engine::Ref<Engine::SpriteRenderer> source_;
  std::shared_ptr<Engine::Material> material_;
  std::vector<Engine::Ref<Engine::GameObject>> copies_;
};

}  // namespace Tarv::UI
