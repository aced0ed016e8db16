#pragma once
// Engine::detail: the layout system's view of objects' components (which are layout
// elements, controllers, groups, the LayoutElement and the fitter), for LayoutRebuilder,
// LayoutUtility and the layout components; not an API for other code.
//
// A pass asks the same questions of each rect many times (four walks, and every group of
// its children's sizes), so a pass first takes stock of its subtree once, in a LayoutPlan:
// one node per rect it will visit, with that object's layout components and children.
// Components enabled or added and children added during a pass therefore count from the
// next pass (each of those marks the layout anyway). While the pass calls the components of
// a node, that node is the current one: a group finds its children's nodes through it, and
// LayoutUtility answers for the current node's rect from it.
// The component kinds are found by dynamic_cast once per component type, then by the type.
// Owned by: LayoutRebuilder (a plan lives for one pass; passes nest).
// Thread: main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

class ContentSizeFitter;
class GameObject;
class RectTransform;

namespace detail {

struct LayoutElementEntry {
  Ref<Component> life;
  ILayoutElement* element = nullptr;
};

struct LayoutControllerEntry {
  Ref<Component> life;
  ILayoutController* controller = nullptr;
};

// What one object carries that counts (Behaviours only while active and enabled).
struct LayoutScan {
  std::vector<LayoutElementEntry> elements;
  // Self controllers first, then the others, each in component order.
  std::vector<LayoutControllerEntry> controllers;
  bool hasGroup = false;          // an ILayoutGroup
  bool ignoreLayout = false;      // a LayoutElement with ignoreLayout set
  Ref<ContentSizeFitter> fitter;  // the first fitter
};

// Scans the object now into scan (its lists are cleared first, their room reused).
void ScanLayout(const GameObject& object, LayoutScan& scan);

// The three sizes from a list of elements, by LayoutUtility's rule.
LayoutUtility::Sizes SizesOf(std::span<const LayoutElementEntry> elements, int axis);

struct LayoutNode {
  Ref<RectTransform> rect;
  bool active = false;  // its object is active in the hierarchy
  bool ignoreLayout = false;
  Ref<ContentSizeFitter> fitter;
  std::span<const LayoutElementEntry> elements;
  std::span<const LayoutControllerEntry> controllers;
  // Its RectTransform children are the nodes firstChild .. firstChild + childCount - 1,
  // listed when the pass visits them (the node has an element or a controller).
  std::uint32_t firstChild = 0;
  std::uint32_t childCount = 0;

  bool Expanded() const { return !elements.empty() || !controllers.empty(); }
  LayoutUtility::Sizes Sizes(int axis) const { return SizesOf(elements, axis); }
};

class LayoutPlan {
 public:
  // Takes stock of root's subtree as a pass walks it (the root is node 0).
  explicit LayoutPlan(RectTransform& root);
  LayoutPlan(const LayoutPlan&) = delete;
  LayoutPlan& operator=(const LayoutPlan&) = delete;

  const LayoutNode& Node(std::uint32_t index) const { return nodes_[index]; }
  // Unique among the plans made since start-up.
  std::uint64_t Id() const { return id_; }

 private:
  struct Ranges {
    std::size_t elementsBegin, elementsEnd, controllersBegin, controllersEnd;
  };

  std::uint32_t Add(Ref<RectTransform> rect);
  void Expand(std::uint32_t index);

  std::uint64_t id_;
  std::vector<LayoutNode> nodes_;
  std::vector<Ranges> ranges_;  // per node, into the two lists below until the spans are set
  std::vector<LayoutElementEntry> elements_;
  std::vector<LayoutControllerEntry> controllers_;
};

// Makes node the current one while it lives (the pass calls its components).
class CurrentLayoutNodeScope {
 public:
  CurrentLayoutNodeScope(const LayoutPlan& plan, const LayoutNode& node);
  ~CurrentLayoutNodeScope();
  CurrentLayoutNodeScope(const CurrentLayoutNodeScope&) = delete;
  CurrentLayoutNodeScope& operator=(const CurrentLayoutNodeScope&) = delete;

 private:
  const LayoutPlan* previousPlan_;
  const LayoutNode* previousNode_;
};

// The current node when it is rect's, else nullptr.
const LayoutNode* CurrentLayoutNode(const RectTransform& rect);
// The plan of the current node (nullptr outside a pass's calls).
const LayoutPlan* CurrentLayoutPlan();

}  // namespace detail
}  // namespace Engine
