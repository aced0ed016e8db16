/*
 * Keeps one list of draw items per sorting canvas and brings it up to date during the canvas
 * update. The marking calls only set flags and queue the list with CanvasUpdateRegistry; Rebuild
 * does the work later, either as a full Build that walks the draw order or as a Patch that swaps
 * meshes, materials and textures in existing items. Of and All hand out what was last built. The
 * lists live in a static map keyed by canvas address, and each list's canvas_ reference tells
 * whether that address still means the same canvas.
 */
#include "engine/ui/CanvasDrawList.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/SortingLayer.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/internal/CanvasOrder.h"

namespace Engine {
namespace {

struct ListState {
  // One list per canvas that is (or was, until its next build) a sorting canvas.
  std::unordered_map<const Canvas*, std::shared_ptr<CanvasDrawList>> lists;
  std::int64_t builds = 0;
  std::int64_t patches = 0;
};

ListState& State() {
  static ListState state;
  return state;
}

// Replacing the whole state drops the lists as well as both counters, so pointers obtained from Of
// or All do not survive a reset.
ENGINE_STATIC_RESET("Engine::CanvasDrawList", { State() = ListState{}; })

bool IsSortingCanvas(const Canvas& canvas) {
  return canvas.IsActiveAndEnabled() && GraphicRegistry::SortingCanvasOf(canvas).Get() == &canvas;
}

// Drawn as an overlay: an overlay canvas, or a camera canvas without a live camera.
bool IsOverlay(const Canvas& canvas) {
  const RenderMode mode = canvas.RenderMode();
  return mode == RenderMode::ScreenSpaceOverlay ||
         (mode == RenderMode::ScreenSpaceCamera && !canvas.WorldCamera());
}

}  // namespace

// Falls back to the identity matrix when the graphic has died since the list was built, as items
// outlive their graphics until the next build.
Matrix4x4 CanvasDrawItem::LocalToWorldMatrix() const {
  const Engine::Graphic* live = graphic.Get();
  return live != nullptr ? live->OwnTransform().LocalToWorldMatrix() : Matrix4x4::Identity();
}

// ---- All lists ----

const CanvasDrawList* CanvasDrawList::Of(const Engine::Canvas& canvas) {
  // A nested canvas without override sorting gets the list of the canvas it draws in. The result
  // is borrowed from the static map, and a list waiting for a rebuild is still returned with its
  // previous items.
  if (!canvas.IsActiveAndEnabled()) return nullptr;
  const Ref<Engine::Canvas> sorting = GraphicRegistry::SortingCanvasOf(canvas);
  if (!sorting) return nullptr;
  auto found = State().lists.find(sorting.Get());
  if (found == State().lists.end()) return nullptr;
  const CanvasDrawList& list = *found->second;
  // The map key is a bare address that a new canvas may have taken over, so the reference is
  // compared as well. An unbuilt list counts as no list.
  if (list.canvas_.Get() != sorting.Get() || !list.built_) return nullptr;
  return &list;
}

std::vector<const CanvasDrawList*> CanvasDrawList::All() {
  struct Keyed {
    const CanvasDrawList* list;
    bool overlay;
    std::int32_t layer;
    std::int32_t order;
    std::vector<std::int64_t> hierarchy;
  };
  std::vector<Keyed> keyed;
  for (const Ref<Engine::Canvas>& entry : CanvasUpdateRegistry::EnabledCanvases()) {
    const Engine::Canvas& canvas = *entry;
    // Without this test a nested canvas drawn inline would add its sorting canvas's list a second
    // time, since Of answers with that list.
    if (!IsSortingCanvas(canvas)) continue;
    const CanvasDrawList* list = Of(canvas);
    if (list == nullptr) continue;
    // The keys are computed once per canvas here, so the sort does not walk the hierarchy at every
    // comparison.
    keyed.push_back({list, IsOverlay(canvas), list->SortingLayerValue(), canvas.SortingOrder(),
                     detail::CanvasHierarchyKey(canvas)});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.overlay != b.overlay) return !a.overlay;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // Vectors compare element by element and a prefix comes first, so a canvas with key {0, 2} is
    // drawn before its nested canvas {0, 2, 1}, which ends up on top.
    return a.hierarchy < b.hierarchy;
  });
  std::vector<const CanvasDrawList*> lists;
  lists.reserve(keyed.size());
  for (const Keyed& entry : keyed) lists.push_back(entry.list);
  return lists;
}

void CanvasDrawList::MarkListOf(const Engine::Canvas& canvas, bool create) {
  SceneChanges::Mark();
  ListState& state = State();
  auto found = state.lists.find(&canvas);
  if (found != state.lists.end() && found->second->canvas_.Get() != &canvas) {
    // A dead canvas's memory holds a new one: start over.
    state.lists.erase(found);
    found = state.lists.end();
  }
  if (found == state.lists.end()) {
    // Without `create`, a canvas that has no list is left alone; MarkDirty uses this for canvases
    // that may never have sorted on their own.
    if (!create) return;
    // Lists of canvases that died go (a list still queued is then skipped by the registry).
    for (auto it = state.lists.begin(); it != state.lists.end();) {
      it = it->second->canvas_ ? std::next(it) : state.lists.erase(it);
    }
    auto list = std::make_shared<CanvasDrawList>();
    list->canvas_ = Ref<Engine::Canvas>(const_cast<Engine::Canvas*>(&canvas));
    list->SetName("DrawList " + canvas.Name());
    found = state.lists.emplace(&canvas, std::move(list)).first;
  }
  found->second->structureDirty_ = true;
  // The full build reads every graphic afresh, so the single changes noted so far are no longer
  // needed.
  found->second->changed_.clear();
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::DrawLists, *found->second);
}

// Takes the cheap path only when a built list with an unchanged structure exists; otherwise it
// falls back to MarkDirty. A graphic marked twice is queued twice, and Patch then just assigns its
// current values again.
void CanvasDrawList::MarkGraphicChanged(const Graphic& graphic) {
  SceneChanges::Mark();
  const Ref<Engine::Canvas>& canvas = graphic.RegisteredCanvas();
  if (!canvas) return;
  const Ref<Engine::Canvas> sorting = GraphicRegistry::SortingCanvasOf(*canvas);
  if (!sorting) return;
  auto found = State().lists.find(sorting.Get());
  if (found == State().lists.end() || found->second->canvas_.Get() != sorting.Get() ||
      !found->second->built_ || found->second->structureDirty_) {
    MarkDirty(*canvas);
    return;
  }
  CanvasDrawList& list = *found->second;
  list.changed_.emplace_back(const_cast<Graphic*>(&graphic));
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::DrawLists, list);
}

void CanvasDrawList::MarkDirty(const Engine::Canvas& canvas) {
  SceneChanges::Mark();
  // The canvas's own list, if it had one (it may just have stopped being a sorting canvas),
  // and the list it now draws in.
  MarkListOf(canvas, false);
  // When override sorting is switched off on a nested canvas, the call above queues its old list,
  // which Build then empties, and the calls below queue the list that takes over its graphics. For
  // a canvas that sorts on its own, both calls reach the same list.
  const Ref<Engine::Canvas> sorting = GraphicRegistry::SortingCanvasOf(canvas);
  if (!sorting) return;
  GraphicRegistry::MarkOrderDirty(*sorting);
  MarkListOf(*sorting, true);
}

void CanvasDrawList::MarkDirtyBelow(const GameObject& object) {
  SceneChanges::Mark();
  // The graphics below belong to the object's canvas or to canvases below the object.
  if (const Ref<Engine::Canvas> canvas = Engine::Canvas::FindCanvasOf(object)) MarkDirty(*canvas);
  const Ref<Transform> top = object.GetTransform();
  for (const Ref<Engine::Canvas>& canvas : CanvasUpdateRegistry::EnabledCanvases()) {
    if (canvas->GetTransform()->IsChildOf(top)) MarkDirty(*canvas);
  }
}

std::int64_t CanvasDrawList::BuildCount() { return State().builds; }

std::int64_t CanvasDrawList::PatchCount() { return State().patches; }

// ---- One list ----

Ref<Canvas> CanvasDrawList::RootCanvas() const {
  // A list can outlive its canvas until it is removed from the map, so this getter and the ones
  // below return neutral values once the canvas is gone.
  return canvas_ ? canvas_->RootCanvas() : Ref<Engine::Canvas>();
}

RenderMode CanvasDrawList::RenderMode() const {
  return canvas_ ? canvas_->RenderMode() : RenderMode::ScreenSpaceOverlay;
}

Ref<Camera> CanvasDrawList::WorldCamera() const {
  return canvas_ ? canvas_->WorldCamera() : Ref<Camera>();
}

std::int32_t CanvasDrawList::SortingLayerValue() const {
  return canvas_ ? SortingLayer::GetLayerValueFromID(canvas_->SortingLayerID()) : 0;
}

std::int32_t CanvasDrawList::SortingOrder() const { return canvas_ ? canvas_->SortingOrder() : 0; }

void CanvasDrawList::Rebuild(CanvasUpdateStage stage) {
  if (stage != CanvasUpdateStage::DrawLists) return;
  if (structureDirty_) {
    Build();
  } else {
    Patch();
  }
}

void CanvasDrawList::Patch() {
  // A patch counts as a build too, and it raises the version, so a reader comparing versions
  // notices the new meshes.
  ++State().builds;
  ++State().patches;
  ++version_;
  // The queue is emptied before the loop, so a graphic marked while the loop runs goes into a
  // fresh queue and does not disturb the iteration.
  const std::vector<Ref<Engine::Graphic>> changed = std::move(changed_);
  changed_.clear();
  for (const Ref<Engine::Graphic>& graphic : changed) {
    if (!graphic) continue;
    const Engine::Graphic* key = graphic.Get();
    // Entries sort by graphic, then by item index, so searching with index 0 lands on the
    // graphic's first item. A mask drawn as items 3 and 7 has two neighbouring entries, and the
    // loop refreshes both; a graphic without items matches nothing.
    auto it = std::lower_bound(itemsOf_.begin(), itemsOf_.end(), std::make_pair(key, 0u));
    for (; it != itemsOf_.end() && it->first == key; ++it) {
      CanvasDrawItem& item = items_[it->second];
      item.vertices = graphic->SharedVertices();
      item.material = graphic->MaterialForRendering();
      item.texture = graphic->MainTexture();
    }
  }
}

// Starts from an empty, unbuilt list and sets built_ only at the end, so after the early return Of
// answers nullptr. Alpha, clip rect and stencil state are read only here, so a change to them
// needs MarkDirty, not MarkGraphicChanged.
void CanvasDrawList::Build() {
  ListState& state = State();
  ++state.builds;
  ++version_;
  items_.clear();
  itemsOf_.clear();
  changed_.clear();
  structureDirty_ = false;
  built_ = false;
  // A canvas no longer drawn on its own keeps an empty, unbuilt list: its graphics are in
  // another list now.
  if (!canvas_ || !IsSortingCanvas(*canvas_)) return;
  for (const GraphicRegistry::Step& step : GraphicRegistry::WalkDrawOrder(*canvas_)) {
    CanvasDrawItem item;
    Graphic& graphic = *step.graphic;
    item.graphic = Ref<Graphic>(&graphic);
    item.vertices = graphic.SharedVertices();
    item.material = graphic.MaterialForRendering();
    item.texture = graphic.MainTexture();
    item.alpha = step.alpha;
    if (const auto* maskable = dynamic_cast<const MaskableGraphic*>(&graphic)) {
      if (maskable->Maskable() && maskable->HasClipRect()) {
        item.hasClipRect = true;
        item.clipRect = maskable->ClipRect();
      }
    }
    // A push at maskDepth 1 draws where bit 0 is set and sets bit 1; content at depth 2 then needs
    // both bits, and the pop at depth 1 clears bit 1 again.
    item.maskDepth = step.maskDepth;
    switch (step.kind) {
      case GraphicRegistry::StepKind::Draw:
        item.stencilOp = StencilOp::Keep;
        break;
      case GraphicRegistry::StepKind::MaskPush:
        item.stencilOp = StencilOp::Push;
        item.colorWrite = step.showGraphic;
        break;
      case GraphicRegistry::StepKind::MaskPop:
        item.stencilOp = StencilOp::Pop;
        item.colorWrite = false;
        break;
    }
    // Must come before the push_back, while size() is still the index this item will get.
    itemsOf_.emplace_back(&graphic, static_cast<std::uint32_t>(items_.size()));
    items_.push_back(std::move(item));
  }
  // Patch finds items by binary search, which needs this order.
  std::sort(itemsOf_.begin(), itemsOf_.end());
  built_ = true;
}

// Collects sibling indices from the canvas up to its root object, adds the scene's rank and
// reverses the result. A canvas that is child 1 of root object 2 in scene 0 collects 1, 2, 0 and
// returns {0, 2, 1}.
std::vector<std::int64_t> detail::CanvasHierarchyKey(const Canvas& canvas) {
  std::vector<std::int64_t> key;
  const Ref<GameObject> object = canvas.GetGameObject();
  for (Ref<Transform> at = object->GetTransform(); at; at = at->Parent()) {
    key.push_back(at->GetSiblingIndex());
  }
  const Scene scene = object->GetScene();
  std::int32_t rank = SceneManager::SceneCount();  // the survive-scene-loads scene is last
  for (std::int32_t i = 0; i < SceneManager::SceneCount(); ++i) {
    if (SceneManager::GetSceneAt(i) == scene) {
      rank = i;
      break;
    }
  }
  key.push_back(rank);
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace Engine
