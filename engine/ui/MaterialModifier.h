#pragma once
// Engine::MaterialModifier: the interface of components that change the material a graphic
// draws with. When a graphic's material is rebuilt (at the canvas update after
// SetMaterialDirty), every component on its object that implements this interface is asked
// in component order, each given the previous one's answer (the first one the graphic's own
// material, the default UI material when none is set); the last answer is what the draw
// list carries. A modifier that is switched off answers its argument; one whose state
// changes calls SetMaterialDirty on the graphic. The returned material belongs to the
// modifier (it must outlive its use, as any material a graphic is given).
// Thread: main thread only.

#include "engine/render/Material.h"
#include "engine/scene/Ref.h"

namespace Engine {

class MaterialModifier {
 public:
  virtual ~MaterialModifier() = default;
  virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) = 0;
};

}  // namespace Engine
