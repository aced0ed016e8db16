/*
 * Turns a list of unit entries into live views in the scene and keeps them in a map by unit id.
 * SpawnAsync works in stages: clear, check the entries, load the prefabs, instantiate inactive
 * views, await their set-up, then register and activate them. generation_ links Clear to a
 * suspended SpawnAsync: the spawn remembers the number it started with and compares it after each
 * await, so its views reach views_ only if no Clear came in between.
 */
#include "Tarv.Game/BattleView/UnitViewRegistry.h"

#include <algorithm>
#include <set>

#include "Tarv.Game/BattleView/StageParts.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {
namespace {

// Needed after each co_await, because Clear or another SpawnAsync can run while the coroutine is
// suspended. A spawn that began as generation 3 and finds 4 on resuming ends here.
void ThrowIfStale(const Engine::CancellationToken& cancellation, std::int32_t generation,
                  std::int32_t current) {
  cancellation.ThrowIfCancellationRequested();
  if (generation != current)
    throw Engine::OperationCanceledError(std::string(BoardTexts::kErrorSpawnOvertaken));
}

}  // namespace

void UnitViewRegistry::Clear() {
  // Raised before the first view is destroyed, so a suspended spawn is already out of date if
  // destruction runs other code.
  ++generation_;
  // Destroying a view may run code that reads the registry: walk a copy, then empty it.
  const auto views = views_;
  for (const auto& [id, view] : views) DestroyView(view);
  views_.clear();
}

void UnitViewRegistry::DestroyView(const Engine::Ref<Engine::Component>& view) {
  if (!view) return;
  const Engine::Ref<Engine::GameObject> object = view->GetGameObject();
  object->SetActive(false);
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(object);
  } else {
    Engine::Object::DestroyImmediate(object);
  }
}

std::int32_t UnitViewRegistry::HideUnbound(const Engine::Ref<Engine::Component>& root) {
  if (!root) return 0;
  std::int32_t visited = 0;
  for (const auto& view : root->GetComponentsInChildren<SpawnedUnitView>(true)) {
    ++visited;
    if (!view->BoundUnit()) view->GetGameObject()->SetActive(false);
  }
  return visited;
}

Engine::Task<void> UnitViewRegistry::SpawnAsync(PrefabLoader loader,
                                                std::vector<UnitViewEntry> entries,
                                                Engine::Ref<SpawnedUnitView> viewPrefab,
                                                Engine::CancellationToken cancellation) {
  Clear();
  // Read after Clear, whose increment would otherwise make this spawn look stale to itself.
  const std::int32_t generation = generation_;
  if (entries.empty()) co_return;
  if (!viewPrefab || !viewPrefab->VisualRoot())
    throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorNoViewPrefab));

  // Everything is checked before anything loads.
  std::set<std::string> ids;
  std::set<const SlotAnchor*> anchors;
  for (const UnitViewEntry& entry : entries) {
    if (!entry.unit || !entry.anchor)
      throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorEntryIncomplete));
    // insert().second is false for a value the set already holds, which is how repeats show up.
    // Anchors are compared by address, so two anchors with equal settings still count as
    // different.
    if (entry.unit->id.empty() || !ids.insert(entry.unit->id).second ||
        !anchors.insert(entry.anchor.Get()).second)
      throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorEntryRepeated));
    HideUnbound(entry.anchor);
  }

  std::vector<std::string> keys;
  // Collects each prefab key once, in first-seen order: entries with keys x, y, x give two loads,
  // and prefabs[0] serves the first and third entry.
  for (const UnitViewEntry& entry : entries) {
    if (std::find(keys.begin(), keys.end(), entry.unit->prefabKey) == keys.end())
      keys.push_back(entry.unit->prefabKey);
  }
  std::vector<Engine::Task<Engine::Ref<Engine::GameObject>>> loads;
  loads.reserve(keys.size());
  for (const std::string& key : keys) loads.push_back(loader(key));
  const std::vector<Engine::Ref<Engine::GameObject>> prefabs =
      co_await Engine::WhenAll(std::move(loads));
  ThrowIfStale(cancellation, generation, generation_);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Checked for all keys before the first Instantiate, so an unusable prefab leaves no partly
    // built set of views behind.
    if (!prefabs[i] || !prefabs[i]->GetComponent<UnitVisual>())
      throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorPrefabUnusable) + keys[i]);
  }

  std::vector<Engine::Ref<SpawnedUnitView>> spawned;
  std::vector<Engine::Task<void>> setUps;
  for (const UnitViewEntry& entry : entries) {
    cancellation.ThrowIfCancellationRequested();
    // Checked again because an anchor that was valid above can be destroyed while the loads are
    // awaited.
    if (!entry.anchor)
      throw Engine::OperationCanceledError(std::string(BoardTexts::kErrorAnchorGone));
    const Engine::Ref<SpawnedUnitView> view =
        Engine::Object::Instantiate(viewPrefab, entry.anchor->GetTransform(), false);
    const Engine::Ref<Engine::GameObject> object = view->GetGameObject();
    // Stays inactive until every visual has finished its set-up, so no half-prepared unit is seen.
    object->SetActive(false);
    const Engine::Ref<Engine::Transform> transform = view->GetTransform();
    transform->SetLocalPosition(Engine::Vector3::Zero());
    transform->SetLocalRotation(Engine::Quaternion::Identity());
    object->SetName(std::string(BoardTexts::kViewNamePrefix) + entry.unit->id);
    const auto keyIndex = static_cast<std::size_t>(
        std::find(keys.begin(), keys.end(), entry.unit->prefabKey) - keys.begin());
    const Engine::Ref<Engine::GameObject> visualObject =
        Engine::Object::Instantiate(prefabs[keyIndex], view->VisualRoot(), false);
    view->SetSecondSide(entry.anchor->Side() != 0);
    // Must come before SetUpAsync, which is reached through view->Visual().
    view->SetVisual(visualObject->GetComponent<UnitVisual>());
    view->SetBoundUnit(entry.unit);
    setUps.push_back(view->Visual()->SetUpAsync(entry.unit->definitionKey, entry.unit->stats));
    spawned.push_back(view);
  }
  co_await Engine::WhenAll(std::move(setUps));
  ThrowIfStale(cancellation, generation, generation_);

  for (const auto& view : spawned) {
    if (!views_.emplace(view->BoundUnit()->id, view).second)
      throw Engine::ArgumentError("unit views: the id " + view->BoundUnit()->id +
                                  " is registered already");
  }
  // A second loop, so that StartView already finds all the views of this spawn in the registry.
  for (const auto& view : spawned) {
    view->GetGameObject()->SetActive(true);
    view->StartView();
  }
}

}  // namespace Tarv::Game::BattleView
