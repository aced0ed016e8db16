#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/StaticReset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutComponents.h"

namespace Engine {
namespace {

// The registry's rebuild target for every pending root: one engine object (not a component),
// so that roots marked while the Layout stage runs are still laid out in that stage.
class LayoutQueue final : public Object, public CanvasElement {
 public:
  LayoutQueue() : Object("LayoutRebuilder") {}
  void Rebuild(CanvasUpdateStage stage) override;
};

struct Pending {
  Ref<RectTransform> rect;  // empty once taken off
  std::int32_t depth = 0;
};

struct RebuilderState {
  std::shared_ptr<LayoutQueue> queue;
  std::vector<Pending> pending;
  std::unordered_map<const RectTransform*, std::size_t> index;  // into pending
  std::vector<const RectTransform*> rebuilding;  // roots being rebuilt, innermost last
  bool runningStage = false;
  std::int64_t rebuilds = 0;
};

RebuilderState& State() {
  static RebuilderState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::LayoutRebuilder", { State() = RebuilderState{}; })

bool HasEnabledGroup(const RectTransform& rect) {
  detail::LayoutScan scan;
  detail::ScanLayout(*rect.GetGameObject(), scan);
  return scan.hasGroup;
}

bool HasEnabledController(const RectTransform& rect) {
  detail::LayoutScan scan;
  detail::ScanLayout(*rect.GetGameObject(), scan);
  return !scan.controllers.empty();
}

std::int32_t DepthOf(const Transform& transform) {
  std::int32_t depth = 0;
  for (Ref<Transform> up = transform.Parent(); up; up = up->Parent()) ++depth;
  return depth;
}

// ---- The four walks ----

// Children before parents.
void Calculate(const detail::LayoutPlan& plan, std::uint32_t index, bool vertical) {
  const detail::LayoutNode& node = plan.Node(index);
  if (!node.Expanded()) return;
  for (std::uint32_t c = 0; c < node.childCount; ++c) {
    Calculate(plan, node.firstChild + c, vertical);
  }
  const detail::CurrentLayoutNodeScope current(plan, node);
  for (const detail::LayoutElementEntry& entry : node.elements) {
    if (!entry.life) continue;  // destroyed meanwhile
    if (vertical) {
      entry.element->CalculateLayoutInputVertical();
    } else {
      entry.element->CalculateLayoutInputHorizontal();
    }
  }
}

// Parents before children.
void Control(const detail::LayoutPlan& plan, std::uint32_t index, bool vertical) {
  const detail::LayoutNode& node = plan.Node(index);
  if (node.controllers.empty()) return;
  {
    const detail::CurrentLayoutNodeScope current(plan, node);
    for (const detail::LayoutControllerEntry& entry : node.controllers) {
      if (!entry.life) continue;
      if (vertical) {
        entry.controller->SetLayoutVertical();
      } else {
        entry.controller->SetLayoutHorizontal();
      }
    }
  }
  for (std::uint32_t c = 0; c < node.childCount; ++c) {
    Control(plan, node.firstChild + c, vertical);
  }
}

void RebuildRoot(RectTransform& root) {
  RebuilderState& state = State();
  ++state.rebuilds;
  state.rebuilding.push_back(&root);
  struct Pop {
    ~Pop() { State().rebuilding.pop_back(); }
  } pop;
  {
    const detail::LayoutPlan plan(root);
    Calculate(plan, 0, false);
    Control(plan, 0, false);
    Calculate(plan, 0, true);
    Control(plan, 0, true);
  }
  if (!root.IsAlive()) return;
  // Inside the rebuild still: what the handlers mark of this very root is dropped.
  root.ForceUpdateRectTransforms();
}

// ---- The queue ----

void Unmark(const RectTransform& rect) {
  RebuilderState& state = State();
  auto found = state.index.find(&rect);
  if (found == state.index.end()) return;
  state.pending[found->second].rect = nullptr;
  state.index.erase(found);
}

void MarkRoot(RectTransform& root) {
  RebuilderState& state = State();
  auto found = state.index.find(&root);
  if (found != state.index.end()) {
    if (state.pending[found->second].rect) return;  // already waiting
    // A dead root's memory was reused by a new one: the old entry stays skipped.
    state.index.erase(found);
  }
  state.index[&root] = state.pending.size();
  state.pending.push_back({Ref<RectTransform>(&root), DepthOf(root)});
  // The stage loop below takes it in this update; otherwise the next update runs the queue.
  if (state.runningStage) return;
  if (!state.queue) state.queue = std::make_shared<LayoutQueue>();
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Layout, *state.queue);
}

void LayoutQueue::Rebuild(CanvasUpdateStage stage) {
  if (stage != CanvasUpdateStage::Layout) return;
  RebuilderState& state = State();
  state.runningStage = true;
  struct Done {
    ~Done() { State().runningStage = false; }
  } done;
  for (int round = 0; !state.pending.empty(); ++round) {
    if (round == LayoutRebuilder::kMaxLayoutRounds) {
      std::string names;
      for (const Pending& entry : state.pending) {
        if (!entry.rect) continue;
        if (!names.empty()) names += ", ";
        names += "'" + entry.rect->Name() + "'";
      }
      Debug::LogError("LayoutRebuilder: the layout of " + names + " did not settle after " +
                      std::to_string(LayoutRebuilder::kMaxLayoutRounds) +
                      " rounds in one canvas update; the rest waits for the next one");
      // The registry takes a target marked during its own stage in the next update.
      CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Layout, *this);
      return;
    }
    std::vector<Pending> taken = std::move(state.pending);
    state.pending.clear();
    state.index.clear();
    std::stable_sort(taken.begin(), taken.end(),
                     [](const Pending& a, const Pending& b) { return a.depth < b.depth; });
    for (Pending& entry : taken) {
      // Depth was taken at marking; a root moved since then is still rebuilt, in the old
      // order, which only costs a repeat.
      if (!entry.rect || !entry.rect->GetGameObject()->ActiveInHierarchy()) continue;
      try {
        RebuildRoot(*entry.rect);
      } catch (...) {
        Debug::LogException(std::current_exception(), entry.rect.Get());
      }
    }
  }
}

}  // namespace

// ---- LayoutRebuilder ----

Ref<RectTransform> LayoutRebuilder::FindLayoutRoot(const Ref<RectTransform>& rect) {
  if (!rect) return nullptr;
  Ref<RectTransform> root = rect;
  for (Ref<RectTransform> parent = rect->Parent().As<RectTransform>();
       parent && HasEnabledGroup(*parent); parent = parent->Parent().As<RectTransform>()) {
    root = parent;
  }
  if (root.Get() == rect.Get() && !HasEnabledController(*rect)) return nullptr;
  return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
  const Ref<RectTransform> root = FindLayoutRoot(rect);
  if (root) MarkRoot(*root);
}

void LayoutRebuilder::MarkLayoutForRebuildFromLayoutChange(const Ref<RectTransform>& rect) {
  const Ref<RectTransform> root = FindLayoutRoot(rect);
  if (!root) return;
  const std::vector<const RectTransform*>& rebuilding = State().rebuilding;
  if (!rebuilding.empty() && rebuilding.back() == root.Get()) return;
  MarkRoot(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect) {
  if (!rect) return;
  Unmark(*rect);
  RebuildRoot(*rect);
}

void LayoutRebuilder::DriveRect(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax,
                                Vector2 sizeDelta, Vector2 anchoredPosition) {
  const auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
  if (same(anchorMin, rect.AnchorMin()) && same(anchorMax, rect.AnchorMax()) &&
      same(sizeDelta, rect.SizeDelta()) && same(anchoredPosition, rect.AnchoredPosition())) {
    return;
  }
  // Behind the setters' back (RectTransform's own way of taking several values at once).
  // The declared fields sit at the same place in every RectTransform (a final type), so
  // they are looked up by name once.
  struct Offsets {
    std::ptrdiff_t anchorMin, anchorMax, sizeDelta, anchoredPosition;
  };
  static const Offsets offsets = [&rect] {
    const auto at = [&rect](const char* name) {
      return reinterpret_cast<char*>(rect.FindField<Vector2>(name)) -
             reinterpret_cast<char*>(&rect);
    };
    return Offsets{at("anchorMin"), at("anchorMax"), at("sizeDelta"), at("anchoredPosition")};
  }();
  char* base = reinterpret_cast<char*>(&rect);
  *reinterpret_cast<Vector2*>(base + offsets.anchorMin) = anchorMin;
  *reinterpret_cast<Vector2*>(base + offsets.anchorMax) = anchorMax;
  *reinterpret_cast<Vector2*>(base + offsets.sizeDelta) = sizeDelta;
  *reinterpret_cast<Vector2*>(base + offsets.anchoredPosition) = anchoredPosition;
  if (State().rebuilding.empty()) rect.ForceUpdateRectTransforms();
}

bool LayoutRebuilder::IsRebuildingLayout() { return !State().rebuilding.empty(); }

std::int64_t LayoutRebuilder::RebuildCount() { return State().rebuilds; }

}  // namespace Engine
