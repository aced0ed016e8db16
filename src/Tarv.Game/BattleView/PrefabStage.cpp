/*
 * Keeps at most one prefab instance on stage: each show removes the previous one before cloning
 * the next. Waking publishes the stage in a shared registry slot, and its destruction withdraws
 * it.
 */
#include "Tarv.Game/BattleView/PrefabStage.h"

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "engine/scene/Application.h"

namespace Tarv::Game::BattleView {

const std::map<std::string, std::int32_t>& PrefabStage::ValueTable() { return StageValueTable(); }

void PrefabStage::Awake() {
  Core::SingletonBehaviour<PrefabStage>::Awake();
  if (!host_) host_ = GetTransform();
  Core::SceneReferenceRegistry::SetSlot4(this);
}

void PrefabStage::OnDestroy() {
  // The slot is emptied only while it still holds this object, so a stage registered later stays
  // in place.
  if (Core::SceneReferenceRegistry::GetSlot4().Holds(this))
    Core::SceneReferenceRegistry::SetSlot4(nullptr);
  Core::SingletonBehaviour<PrefabStage>::OnDestroy();
}

Engine::Ref<Engine::GameObject> PrefabStage::ShowPrefab(
    const Engine::Ref<Engine::GameObject>& prefab) {
  if (shown_) {
    shown_->SetActive(false);
    if (Engine::Application::IsPlaying()) {
      Engine::Object::Destroy(shown_);
    } else {
      Engine::Object::DestroyImmediate(shown_);
    }
  }
  // Dropped before the prefab check, so showing none leaves no reference to the destroyed
  // instance.
  shown_ = nullptr;
  if (!prefab) return {};
  // SetHost can store an empty reference, so the fallback is chosen again here.
  const Engine::Ref<Engine::Transform> parent = host_ ? host_ : GetTransform();
  shown_ = Engine::Object::Instantiate(prefab, parent);
  return shown_;
}

Engine::Ref<Engine::GameObject> PrefabStage::GetPanel(const std::optional<std::string>& /*key*/) {
  return {};
}

}  // namespace Tarv::Game::BattleView

ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::PrefabStage)
