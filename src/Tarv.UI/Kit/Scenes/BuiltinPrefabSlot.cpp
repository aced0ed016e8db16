#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"

#include "Tarv.UI/Kit/Scenes/SceneLinkTexts.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

void BuiltinPrefabSlot::Awake() {
  if (placed_) return;
  if (address_.empty()) {
    Engine::Debug::LogError(std::string(SceneLinkTexts::kSlotWithoutAddress), this);
    return;
  }
  Engine::Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>(address_);
  if (!prefab) {
    Engine::Debug::LogError(Engine::Format(SceneLinkTexts::kSlotMissingPrefab, address_), this);
    return;
  }
  // Made in place: a root lands in the scene being loaded (the one whose objects are waking),
  // so a screen that keeps itself for the run (DontDestroyOnLoad wants a root) can.
  const Engine::Ref<Engine::Transform> parent = GetTransform()->Parent();
  placed_ = parent ? Engine::Object::Instantiate(prefab, parent, false)
                   : Engine::Object::Instantiate(prefab);
  if (placed_->GetScene() == GetGameObject()->GetScene()) {
    placed_->GetTransform()->SetSiblingIndex(GetTransform()->GetSiblingIndex() + 1);
  }
  placed_->SetName(prefab->Name());
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::BuiltinPrefabSlot)
