/*
 * Keeps two tables: the graphics registered with each canvas, and a cached draw order for each
 * sorting canvas. Graphics enter and leave the first through Register and Unregister;
 * MarkOrderDirty only flags the second, and the next DrawOrderOf call pays for a new walk.
 * WalkDrawOrder does that walk depth first, returns the steps with masks and alpha, and stores the
 * order and the depths as it goes. The hooks turn hierarchy changes into new registrations and
 * dirty marks on the draw lists around them.
 */
#include "engine/ui/GraphicRegistry.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
namespace {

// The Ref tells a live entry from one left by a canvas that died, which the raw map key cannot do.
struct OrderCache {
  Ref<Canvas> canvas;
  std::vector<Ref<Graphic>> order;
  bool dirty = true;
};

// Canvases and graphics are held here by address for lookup and comparison only; nothing in this
// table is reached through those pointers.
struct RegistryState {
  // Each canvas's registered graphics (their order is the hierarchy's, walked when asked).
  std::unordered_map<const Canvas*, std::unordered_set<const Graphic*>> graphics;
  // Each sorting canvas's draw order, worked out at the first read after a change. Nodes
  // stay put, so DrawOrderOf can hand out references.
  std::unordered_map<const Canvas*, OrderCache> orders;
};

// A function-local static is built at the first call, so other static initializers may use the
// registry whatever their order.
RegistryState& State() {
  static RegistryState state;
  return state;
}

// Replacing the state frees the stored orders, so a reference from DrawOrderOf must not be kept
// across a reset.
ENGINE_STATIC_RESET("Engine::GraphicRegistry", { State() = RegistryState{}; })

Ref<Canvas> ParentCanvasOf(const Canvas& canvas) {
  // The search starts at the parent object, otherwise it could find the canvas itself.
  const Ref<Transform> parent = canvas.GetTransform()->Parent();
  if (!parent) return nullptr;
  return Canvas::FindCanvasOf(*parent->GetGameObject());
}

// An enabled canvas on the object other than `except`, if any.
const Canvas* OtherCanvasOn(const GameObject& object, const Canvas* except) {
  for (const Ref<Canvas>& canvas : object.GetComponents<Canvas>()) {
    if (canvas.Get() != except && canvas->Enabled()) return canvas.Get();
  }
  return nullptr;
}

// Depth-first walk that appends steps bottom first: an object's graphics, then its children, then
// the pop of its mask. Mask depth and alpha are passed by value, so what an object changes reaches
// its own subtree and not its siblings.
class DrawWalk {
 public:
  DrawWalk(const Canvas& sorting, std::vector<GraphicRegistry::Step>& out)
      : start_(sorting.GetGameObject().Get()), out_(out) {}

  void Visit(Transform& node, std::int32_t maskDepth, float alpha) {
    GameObject& object = *node.GetGameObject();
    // Leaving here drops the whole subtree, as nothing below an inactive object is active in the
    // hierarchy.
    if (!object.ActiveInHierarchy()) return;
    // One pass over the components (this walk runs over whole canvases): the final types
    // by their exact type, graphics by a cast.
    const std::vector<Ref<Component>> components = object.AllComponents();
    // The first four graphics need no heap allocation; further ones go to the vector, and emitting
    // the array first keeps component order.
    Graphic* graphics[4];
    std::size_t graphicCount = 0;
    std::vector<Graphic*> moreGraphics;
    const Graphic* maskGraphic = nullptr;
    bool showMaskGraphic = true;
    for (std::size_t i = 1; i < components.size(); ++i) {  // [0] is the Transform
      Component* component = components[i].Get();
      if (component == nullptr) continue;
      const std::type_info& type = typeid(*component);
      if (type == typeid(CanvasRenderer)) continue;
      if (type == typeid(Canvas)) {
        // A nested canvas with override sorting draws in a list of its own.
        const auto* canvas = static_cast<const Canvas*>(component);
        // Graphics are only collected in this loop, so returning here emits nothing for the
        // object, even for a graphic listed before its Canvas. The start object is exempt, or an
        // override-sorting canvas would leave out itself.
        if (&object != start_ && canvas->Enabled() && canvas->OverrideSorting()) return;
      } else if (type == typeid(CanvasGroup)) {
        const auto* group = static_cast<const CanvasGroup*>(component);
        // Alphas multiply down the tree: a group of 0.5 inside another of 0.5 gives 0.25.
        if (group->Enabled()) alpha *= Mathf::Clamp01(group->Alpha());
      } else if (type == typeid(Mask)) {
        const auto* mask = static_cast<const Mask*>(component);
        // Only the first enabled Mask counts. At kMaxDepth a further Mask is ignored: its graphic
        // becomes a plain Draw step and its children keep the current depth.
        if (maskGraphic == nullptr && maskDepth < Mask::kMaxDepth && mask->MaskEnabled()) {
          maskGraphic = mask->Graphic().Get();
          showMaskGraphic = mask->ShowMaskGraphic();
        }
      } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
        if (graphicCount < std::size(graphics)) {
          graphics[graphicCount++] = graphic;
        } else {
          moreGraphics.push_back(graphic);
        }
      }
    }
    // Runs after the component loop, so a CanvasGroup or Mask listed after the graphic still takes
    // effect on it.
    const auto emit = [&](Graphic* graphic) {
      if (!graphic->IsActiveAndEnabled() || !graphic->RegisteredCanvas()) return;
      GraphicRegistry::Step step;
      step.graphic = graphic;
      step.alpha = alpha * RendererAlpha(*graphic);
      if (graphic == maskGraphic) {
        step.kind = GraphicRegistry::StepKind::MaskPush;
        step.maskDepth = maskDepth;
        step.showGraphic = showMaskGraphic;
      } else {
        // A graphic that does not count as masked gets depth 0, however many masks lie above it.
        step.maskDepth = MaskUtilities::IsMasked(*graphic) ? maskDepth : 0;
      }
      out_.push_back(step);
    };
    for (std::size_t i = 0; i < graphicCount; ++i) emit(graphics[i]);
    for (Graphic* graphic : moreGraphics) emit(graphic);
    // With two nested masks the outer one pushes at 0, the inner one at 1, and graphics inside
    // both are at 2; the pops then come at 1 and 0.
    const std::int32_t childDepth = maskGraphic != nullptr ? maskDepth + 1 : maskDepth;
    for (std::int32_t i = 0; i < node.ChildCount(); ++i) {
      Visit(*node.GetChild(i), childDepth, alpha);
    }
    // The pop follows the whole subtree and carries the push's depth, so pushes and pops nest like
    // brackets.
    if (maskGraphic != nullptr) {
      GraphicRegistry::Step pop;
      pop.graphic = const_cast<Graphic*>(maskGraphic);
      pop.kind = GraphicRegistry::StepKind::MaskPop;
      pop.maskDepth = maskDepth;
      pop.alpha = alpha * RendererAlpha(*maskGraphic);
      pop.showGraphic = false;
      out_.push_back(pop);
    }
  }

 private:
  // A graphic without a renderer counts as opaque.
  static float RendererAlpha(const Graphic& graphic) {
    const Ref<CanvasRenderer> renderer = graphic.CanvasRenderer();
    return renderer ? renderer->GetAlpha() : 1.0f;
  }

  const GameObject* start_;
  std::vector<GraphicRegistry::Step>& out_;
};

}  // namespace

// ---- Queries ----

std::vector<Ref<Graphic>> GraphicRegistry::GraphicsOf(const Canvas& canvas) {
  std::vector<Ref<Graphic>> found;
  auto entry = State().graphics.find(&canvas);
  // With nothing registered there is no need to walk the subtree.
  if (entry == State().graphics.end() || entry->second.empty()) return found;
  // Hierarchy order: walk the canvas's subtree, leaving out other canvases' parts.
  struct Walker {
    const Canvas& canvas;
    std::vector<Ref<Graphic>>& found;
    void Visit(const GameObject& object) {
      if (!object.ActiveInHierarchy()) return;
      // An object with another enabled canvas ends the descent, since the graphics from there down
      // belong to that canvas or to deeper ones.
      if (&object != canvas.GetGameObject().Get() && OtherCanvasOn(object, &canvas) != nullptr) {
        return;
      }
      for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
        // The walk supplies the order, while the registration decides whether a graphic belongs.
        if (graphic->RegisteredCanvas().Get() == &canvas) found.push_back(graphic);
      }
      const Ref<Transform> transform = object.GetTransform();
      for (std::int32_t i = 0; i < transform->ChildCount(); ++i) {
        Visit(*transform->GetChild(i)->GetGameObject());
      }
    }
  } walker{canvas, found};
  walker.Visit(*canvas.GetGameObject());
  return found;
}

// The returned reference is to the cached vector, which a later walk refills in place; copy it
// before doing anything that may change the hierarchy.
const std::vector<Ref<Graphic>>& GraphicRegistry::DrawOrderOf(const Canvas& canvas) {
  static const std::vector<Ref<Graphic>> none;
  const Ref<Canvas> sorting = SortingCanvasOf(canvas);
  if (!sorting || !sorting->IsActiveAndEnabled()) return none;
  auto& orders = State().orders;
  auto found = orders.find(sorting.Get());
  // The middle test catches a new canvas allocated at the address of a dead one: the key matches,
  // but the stored Ref no longer leads to it.
  if (found == orders.end() || found->second.canvas.Get() != sorting.Get() ||
      found->second.dirty) {
    WalkDrawOrder(*sorting);  // stores the order
    // The walk may have erased and inserted entries, so the old iterator cannot be used.
    found = orders.find(sorting.Get());
  }
  return found->second.order;
}

// Climbs through parent canvases until one overrides sorting or has no parent. With root A, B
// nested in A, and C in B overriding sorting, B gives A and C gives C.
Ref<Canvas> GraphicRegistry::SortingCanvasOf(const Canvas& canvas) {
  Ref<Canvas> current(const_cast<Canvas*>(&canvas));
  while (current) {
    if (current->OverrideSorting()) return current;
    Ref<Canvas> parent = ParentCanvasOf(*current);
    if (!parent) return current;
    current = std::move(parent);
  }
  return current;
}

std::vector<GraphicRegistry::Step> GraphicRegistry::WalkDrawOrder(const Canvas& sortingCanvas) {
  std::vector<Step> steps;
  const Ref<Transform> start = sortingCanvas.GetTransform();
  const Ref<Transform> parent = start->Parent();
  // Groups above the canvas count as well.
  const float alpha = parent ? CanvasGroup::EffectiveAlpha(*parent->GetGameObject()) : 1.0f;
  DrawWalk(sortingCanvas, steps).Visit(*start, 0, alpha);
  auto& orders = State().orders;
  if (orders.find(&sortingCanvas) == orders.end()) {
    // A new entry: the ones of canvases that died go first.
    std::erase_if(orders, [](const auto& entry) { return !entry.second.canvas; });
  }
  OrderCache& cache = orders[&sortingCanvas];
  cache.canvas = Ref<Canvas>(const_cast<Canvas*>(&sortingCanvas));
  cache.order.clear();
  for (const Step& step : steps) {
    // A pop names the same graphic as its push; counting it would list the graphic twice and shift
    // later depths. Push, child, pop gives depths 0 and 1.
    if (step.kind == StepKind::MaskPop) continue;
    // The depth is the graphic's index in the stored order, so it must be taken before the append
    // below.
    step.graphic->depth_ = static_cast<std::int32_t>(cache.order.size());
    if (auto* maskable = dynamic_cast<MaskableGraphic*>(step.graphic)) {
      maskable->maskDepth_ = MaskUtilities::IsMasked(*maskable) ? step.maskDepth : 0;
    }
    cache.order.emplace_back(step.graphic);
  }
  cache.dirty = false;
  return steps;
}

// ---- Hooks ----

void GraphicRegistry::ChildrenChanged(const Transform& parent) {
  // A dead transform or object is not searched for a canvas.
  if (!parent.IsAlive()) return;
  const Ref<GameObject> object = parent.GetGameObject();
  if (!object || !object->IsAlive()) return;
  const Ref<Canvas> canvas = Canvas::FindCanvasOf(*object);
  if (canvas) CanvasDrawList::MarkDirty(*canvas);
}

void GraphicRegistry::RectMoved(const Transform& rect) {
  // The size is unchanged, but the rect now lies elsewhere around its pivot, so vertices and clip
  // rects made from it are stale.
  for (const Ref<Graphic>& graphic : rect.GetGameObject()->GetComponents<Graphic>()) {
    if (graphic->IsActiveAndEnabled()) graphic->SetVerticesDirty();
  }
  for (const Ref<RectMask2D>& mask : rect.GetGameObject()->GetComponents<RectMask2D>()) {
    if (mask->IsActiveAndEnabled()) mask->MarkClippingDirty();
  }
}

void GraphicRegistry::CanvasHierarchyChanged(const Canvas& canvas) {
  const Ref<GameObject> object = canvas.GetGameObject();
  // Registrations are renewed first, so that the clipping and draw list marks below come after
  // each graphic has looked for its canvas again.
  for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>(true)) {
    if (graphic) graphic->UpdateCanvasRegistration();
  }
  for (const Ref<MaskableGraphic>& graphic : object->GetComponentsInChildren<MaskableGraphic>()) {
    if (graphic) graphic->SetClippingDirty();
  }
  CanvasDrawList::MarkDirty(canvas);
  // Graphics can pass between this canvas and its parent's list, so both are marked.
  if (const Ref<Canvas> parent = ParentCanvasOf(canvas)) CanvasDrawList::MarkDirty(*parent);
}

// ---- Registration ----

void GraphicRegistry::Register(const Canvas& canvas, Graphic& graphic) {
  // The set makes a repeated registration harmless.
  State().graphics[&canvas].insert(&graphic);
}

// Takes the canvas as a bare key that is never dereferenced, so it only has to be the address used
// at Register.
void GraphicRegistry::Unregister(const Canvas* canvasKey, const Graphic& graphic) {
  auto entry = State().graphics.find(canvasKey);
  if (entry == State().graphics.end()) return;
  entry->second.erase(&graphic);
  if (entry->second.empty()) State().graphics.erase(entry);
}

// A canvas without an entry needs no mark, because DrawOrderOf walks when it finds none.
void GraphicRegistry::MarkOrderDirty(const Canvas& sortingCanvas) {
  auto entry = State().orders.find(&sortingCanvas);
  if (entry != State().orders.end()) entry->second.dirty = true;
}

}  // namespace Engine
