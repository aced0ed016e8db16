#pragma once
// MaterialSwapCache: gives interface graphics a special look (greyed or tinted icons of
// locked and disabled buttons, state looks of item cells) by giving each graphic its own
// copy of one base material, with the graphic's texture and an amount written into it.
// Switching the look off gives the graphic its default material back; the copy is kept for
// the next time and destroyed with the cache.
// Owned by: its GameObject; it owns the copies it made. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace Tarv::UI {

class MaterialSwapCache final : public Engine::Behaviour {
  ENGINE_COMPONENT(MaterialSwapCache, Engine::Behaviour)
  ENGINE_FIELDS(baseMaterial_)

 public:
  MaterialSwapCache() = default;

  // The amounts callers pass: locked or disabled buttons, and every other widget.
  static constexpr float kLockedAmount = 0.75f;
  static constexpr float kStateAmount = 0.9f;

  // On: the graphic's own copy of the base material (made on first use) with its texture
  // and the amount. Off: the default material; the copy forgets the texture. A missing
  // graphic is a warning, a missing base material (on) an error; nothing changes then.
  void Apply(const Engine::Ref<Engine::Graphic>& graphic, bool on, float amount);

  const Engine::Ref<Engine::Material>& BaseMaterial() const { return baseMaterial_; }
  void SetBaseMaterial(Engine::Ref<Engine::Material> material) {
    baseMaterial_ = std::move(material);
  }
  // The copy made for a graphic, or none.
  Engine::Ref<Engine::Material> CopyFor(const Engine::Ref<Engine::Graphic>& graphic) const;
  std::size_t CopyCount() const { return copies_.size(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Material> baseMaterial_;
  // Insertion-ordered; a handful of graphics per cache.
  std::vector<std::pair<Engine::Ref<Engine::Graphic>, std::shared_ptr<Engine::Material>>> copies_;
};

}  // namespace Tarv::UI
