/*
 * Sorts the components of a UI object into layout elements, controllers, groups and fitters, and
 * takes stock of a whole subtree before a layout pass. LayoutPlan's constructor adds the root and
 * expands it; each added node is scanned through a per-type cache, and its entries go into two
 * lists shared by all nodes. The nodes get their spans into those lists last. During the pass,
 * CurrentLayoutNodeScope publishes one plan and node through static state, which CurrentLayoutNode
 * and CurrentLayoutPlan read.
 */
#include "engine/ui/LayoutComponents.h"

#include <array>
#include <cstddef>
#include <limits>
#include <typeinfo>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::detail {
namespace {

// Where a component type's interfaces sit in its objects, as byte offsets from the
// Component subobject (constant for one most-derived type).
struct Kinds {
  // Zero can't mark a missing interface, because an interface may sit at offset 0 or, seen from
  // the Component subobject, at a negative one.
  static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
  std::ptrdiff_t element = kNone;
  std::ptrdiff_t controller = kNone;
  std::ptrdiff_t behaviour = kNone;
  bool self = false;
  bool group = false;
  bool layoutElement = false;
  bool fitter = false;
};

// Measures the distance on a live object, as a dynamic_cast can reach an interface that Component
// itself doesn't derive from.
template <class T>
std::ptrdiff_t OffsetOf(Component& component) {
  T* cast = dynamic_cast<T*>(&component);
  if (cast == nullptr) return Kinds::kNone;
  return reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&component);
}

// Undoes OffsetOf without another dynamic_cast. The offset must have been measured on an object of
// the same most-derived type, otherwise the pointer is wrong.
template <class T>
T* At(Component& component, std::ptrdiff_t offset) {
  if (offset == Kinds::kNone) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

// Facts of types, like code: kept for the program's life, never reset.
const Kinds& KindsOf(Component& component) {
  struct Cached {
    const std::type_info* type = nullptr;
    const Kinds* kinds = nullptr;
  };
  static std::unordered_map<const std::type_info*, Kinds> all;
  static std::array<Cached, 16> recent;  // in front of the map: a few types are most of them
  const std::type_info* type = &typeid(component);
  // The low four bits of the address are dropped, as alignment makes them vary little. Two types
  // that share a slot just replace each other there, and the loser is found in the map again.
  Cached& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent.size()];
  if (slot.type == type) return *slot.kinds;
  auto found = all.find(type);
  if (found == all.end()) {
    Kinds kinds;
    kinds.element = OffsetOf<ILayoutElement>(component);
    kinds.controller = OffsetOf<ILayoutController>(component);
    kinds.behaviour = OffsetOf<Behaviour>(component);
    kinds.self = dynamic_cast<ILayoutSelfController*>(&component) != nullptr;
    kinds.group = dynamic_cast<ILayoutGroup*>(&component) != nullptr;
    kinds.layoutElement = dynamic_cast<LayoutElement*>(&component) != nullptr;
    kinds.fitter = dynamic_cast<ContentSizeFitter*>(&component) != nullptr;
    found = all.emplace(type, kinds).first;  // node-based: the address stays
  }
  slot = {type, &found->second};
  return found->second;
}

struct PlanState {
  std::uint64_t nextPlanId = 1;
  const LayoutPlan* plan = nullptr;
  const LayoutNode* node = nullptr;
};

PlanState& State() {
  static PlanState state;
  return state;
}
// Not reset: between passes it holds nothing but the id counter, which only has to differ.

}  // namespace

void ScanLayout(const GameObject& object, LayoutScan& scan) {
  scan.elements.clear();
  scan.controllers.clear();
  scan.hasGroup = false;
  scan.ignoreLayout = false;
  scan.fitter = nullptr;
  std::size_t selfControllers = 0;
  // Leaves after the resets above, so a reused scan never shows the previous object's results.
  if (object.ComponentCount() <= 1) return;  // the transform alone
  for (Ref<Component>& component : object.AllComponents()) {
    Component& c = *component;
    const Kinds& kinds = KindsOf(c);
    if (kinds.element == Kinds::kNone && kinds.controller == Kinds::kNone) continue;
    const Behaviour* behaviour = At<Behaviour>(c, kinds.behaviour);
    // A component that isn't a Behaviour has no enabled state here, so it always counts.
    if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
    if (kinds.group) scan.hasGroup = true;
    if (kinds.layoutElement && static_cast<LayoutElement&>(c).IgnoreLayout()) {
      scan.ignoreLayout = true;
    }
    // Later fitters on the same object don't replace the first one.
    if (kinds.fitter && !scan.fitter) {
      scan.fitter = Ref<ContentSizeFitter>(&static_cast<ContentSizeFitter&>(c));
    }
    const bool isElement = kinds.element != Kinds::kNone;
    const bool isController = kinds.controller != Kinds::kNone;
    if (isElement) {
      // The handle moves into the last list that takes it (fewer reference counts).
      scan.elements.push_back(
          {isController ? component : std::move(component), At<ILayoutElement>(c, kinds.element)});
    }
    if (isController) {
      LayoutControllerEntry entry{std::move(component), At<ILayoutController>(c, kinds.controller)};
      if (kinds.self) {
        // Inserting at the running count keeps component order among self controllers. With a
        // group G, then self controllers S1 and S2, the list goes G, then S1 G, then S1 S2 G.
        scan.controllers.insert(
            scan.controllers.begin() + static_cast<std::ptrdiff_t>(selfControllers++),
            std::move(entry));
      } else {
        scan.controllers.push_back(std::move(entry));
      }
    }
  }
}

namespace {

// The winner of one property so far (LayoutUtility's rule).
struct Pick {
  void Offer(std::int32_t priority, float candidate) {
    // A negative size means not set. It is dropped before its priority is looked at, so an unset
    // value of high priority doesn't hide a set one of lower priority.
    if (candidate < 0.0f || priority < priority_) return;
    // A higher priority replaces the value even when it is smaller; on equal priority the larger
    // wins. Offers of 100 at priority 0, 40 at priority 1 and 150 at priority 0 give 40.
    if (priority > priority_) {
      priority_ = priority;
      value = candidate;
    } else if (candidate > value) {
      value = candidate;
    }
  }

  float value = 0.0f;

 private:
  std::int32_t priority_ = std::numeric_limits<std::int32_t>::min();
};

}  // namespace

// Each property is picked on its own, so min may come from one element and preferred from another.
// Without any offer a size is 0.
LayoutUtility::Sizes SizesOf(std::span<const LayoutElementEntry> elements, int axis) {
  Pick min;
  Pick preferred;
  Pick flexible;
  for (const LayoutElementEntry& entry : elements) {
    if (!entry.life) continue;  // destroyed during the pass
    const ILayoutElement& element = *entry.element;
    const std::int32_t priority = element.LayoutPriority();
    if (axis == 0) {
      min.Offer(priority, element.MinWidth());
      preferred.Offer(priority, element.PreferredWidth());
      flexible.Offer(priority, element.FlexibleWidth());
    } else {
      min.Offer(priority, element.MinHeight());
      preferred.Offer(priority, element.PreferredHeight());
      flexible.Offer(priority, element.FlexibleHeight());
    }
  }
  LayoutUtility::Sizes sizes;
  sizes.min = min.value;
  // Preferred never falls below min: min 80 with preferred 50 gives 80.
  sizes.preferred = preferred.value > min.value ? preferred.value : min.value;
  sizes.flexible = flexible.value;
  return sizes;
}

// ---- LayoutPlan ----

LayoutPlan::LayoutPlan(RectTransform& root) : id_(State().nextPlanId++) {
  Expand(Add(Ref<RectTransform>(&root)));
  // Every list is complete: the spans can point in now.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Ranges& r = ranges_[i];
    nodes_[i].elements = std::span<const LayoutElementEntry>(elements_.data() + r.elementsBegin,
                                                             r.elementsEnd - r.elementsBegin);
    nodes_[i].controllers = std::span<const LayoutControllerEntry>(
        controllers_.data() + r.controllersBegin, r.controllersEnd - r.controllersBegin);
  }
}

std::uint32_t LayoutPlan::Add(Ref<RectTransform> rect) {
  // Reused, so that a pass allocates no lists per node; emptied after each use, so it keeps
  // no handles between passes (and needs no static reset).
  static LayoutScan scan;
  const GameObject& object = *rect->GetGameObject();
  ScanLayout(object, scan);
  LayoutNode node;
  node.active = object.ActiveInHierarchy();
  node.ignoreLayout = scan.ignoreLayout;
  node.fitter = scan.fitter;
  node.rect = std::move(rect);
  // Positions rather than pointers, since both lists still grow and may move their storage.
  Ranges ranges{elements_.size(), 0, controllers_.size(), 0};
  elements_.insert(elements_.end(), std::make_move_iterator(scan.elements.begin()),
                   std::make_move_iterator(scan.elements.end()));
  controllers_.insert(controllers_.end(), std::make_move_iterator(scan.controllers.begin()),
                      std::make_move_iterator(scan.controllers.end()));
  ranges.elementsEnd = elements_.size();
  ranges.controllersEnd = controllers_.size();
  // Until the spans are set, Expanded() needs to know whether there are any.
  node.elements = std::span<const LayoutElementEntry>(
      static_cast<const LayoutElementEntry*>(nullptr), ranges.elementsEnd - ranges.elementsBegin);
  node.controllers =
      std::span<const LayoutControllerEntry>(static_cast<const LayoutControllerEntry*>(nullptr),
                                             ranges.controllersEnd - ranges.controllersBegin);
  nodes_.push_back(std::move(node));
  ranges_.push_back(ranges);
  scan.elements.clear();
  scan.controllers.clear();
  scan.fitter = nullptr;
  return static_cast<std::uint32_t>(nodes_.size() - 1);
}

void LayoutPlan::Expand(std::uint32_t index) {
  if (!nodes_[index].Expanded()) return;
  // A handle of its own, because Add appends to nodes_ and may move the nodes. For the same reason
  // the node is reached by index again below.
  const Ref<RectTransform> rect = nodes_[index].rect;
  const auto first = static_cast<std::uint32_t>(nodes_.size());
  std::uint32_t count = 0;
  for (std::int32_t i = 0; i < rect->ChildCount(); ++i) {
    Ref<RectTransform> child = rect->GetChild(i).As<RectTransform>();
    // Children without a RectTransform get no node and aren't counted, so childCount can be less
    // than ChildCount().
    if (!child) continue;
    Add(std::move(child));
    ++count;
  }
  nodes_[index].firstChild = first;
  nodes_[index].childCount = count;
  // Descends after all siblings are added, which keeps them adjacent. A root with children A and B
  // gets nodes 0, 1 and 2; A's children start at 3.
  for (std::uint32_t c = first; c < first + count; ++c) Expand(c);
}

// ---- The current node ----

CurrentLayoutNodeScope::CurrentLayoutNodeScope(const LayoutPlan& plan, const LayoutNode& node)
    : previousPlan_(State().plan), previousNode_(State().node) {
  // Holds plain pointers, so the plan and node must outlive the scope. Scopes must end in reverse
  // order for nested passes to get their own node back.
  State().plan = &plan;
  State().node = &node;
}

CurrentLayoutNodeScope::~CurrentLayoutNodeScope() {
  State().plan = previousPlan_;
  State().node = previousNode_;
}

const LayoutNode* CurrentLayoutNode(const RectTransform& rect) {
  const LayoutNode* node = State().node;
  return node != nullptr && node->rect.Get() == &rect ? node : nullptr;
}

const LayoutPlan* CurrentLayoutPlan() { return State().plan; }

}  // namespace Engine::detail
