#include "engine/ui/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutOverlapAllowed.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/internal/CanvasOrder.h"

namespace Engine {

namespace {

// How far (screen pixels) shown glyphs or a rect may pass an edge before it counts: glyph
// ink and rounding stray that far in layouts that look right.
constexpr float kEdgeTolerance = 2.0f;
// Two selectables overlap when they share more than this many pixels both ways.
constexpr float kOverlapTolerance = 1.0f;
// Below this drawn alpha a graphic shows nothing a player can make out.
constexpr float kVisibleAlpha = 0.02f;
// A graphic drawn over a text covers it when it hides more than this share of the text.
constexpr float kCoveredShare = 0.5f;
// A plain white image counts when it covers more than this share of the screen.
constexpr float kWhiteImageShare = 0.25f;
// A single camel-case token at least this long reads as a key, not as words.
constexpr std::size_t kKeyMinLength = 9;
// Texts quoted in details are cut to about this many bytes.
constexpr std::size_t kQuoteLength = 40;

std::vector<LayoutCheck::BusyProbe>& Probes() {
  static std::vector<LayoutCheck::BusyProbe> probes;
  return probes;
}

ENGINE_STATIC_RESET("Engine::LayoutCheck", { Probes().clear(); })

// ---- Small helpers ----

// "Canvas/Panel/Ok": the names from the scene root down.
std::string PathOf(const GameObject& object) {
  std::vector<const std::string*> names{&object.Name()};
  for (Ref<Transform> parent = object.GetTransform()->Parent(); parent; parent = parent->Parent()) {
    names.push_back(&parent->GetGameObject()->Name());
  }
  std::string path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (name != names.rbegin()) path += '/';
    path += **name;
  }
  return path;
}

// 'text' on one line, cut (at a character boundary) when long.
std::string Quoted(std::string_view text) {
  std::string shown(text.substr(0, std::min(text.size(), kQuoteLength)));
  if (shown.size() < text.size()) {
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
      shown.pop_back();
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
    shown += "...";
  }
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  return "'" + shown + "'";
}

// 'Canvas/Panel/Ok', whole: a path is only useful in full.
std::string PathText(const std::string& path) { return "'" + path + "'"; }

float Area(const Rect& rect) {
  return std::max(rect.Width(), 0.0f) * std::max(rect.Height(), 0.0f);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.XMin(), b.XMin());
  const float yMin = std::max(a.YMin(), b.YMin());
  const float xMax = std::min(a.XMax(), b.XMax());
  const float yMax = std::min(a.YMax(), b.YMax());
  return Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

// The screen box around a rect in a transform's local space, seen through the canvas's event
// camera (none for an overlay, whose world space is screen pixels).
Rect ScreenBox(const Transform& transform, const Rect& local, const Ref<Camera>& camera) {
  const Matrix4x4 toWorld = transform.LocalToWorldMatrix();
  const std::array<Vector3, 4> corners{
      Vector3{local.XMin(), local.YMin(), 0.0f}, Vector3{local.XMin(), local.YMax(), 0.0f},
      Vector3{local.XMax(), local.YMax(), 0.0f}, Vector3{local.XMax(), local.YMin(), 0.0f}};
  float xMin = std::numeric_limits<float>::infinity();
  float yMin = xMin;
  float xMax = -xMin;
  float yMax = -xMin;
  for (const Vector3& corner : corners) {
    const Vector2 point =
        RectTransformUtility::WorldToScreenPoint(camera, toWorld.MultiplyPoint3x4(corner));
    xMin = std::min(xMin, point.x);
    yMin = std::min(yMin, point.y);
    xMax = std::max(xMax, point.x);
    yMax = std::max(yMax, point.y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The camera a root canvas takes pointers through, as the scripted driver sees it.
Ref<Camera> EventCameraOf(const Canvas& root) {
  if (const Ref<GraphicRaycaster> raycaster =
          root.GetGameObject()->GetComponent<GraphicRaycaster>()) {
    return raycaster->EventCamera();
  }
  if (root.RenderMode() == RenderMode::ScreenSpaceOverlay) return {};
  return root.WorldCamera();
}

// A single camel-case token of two or more capitalised words ("VariantLabelA",
// "AttackCommand"): a key of the texts tables shown instead of its text. Short words ("OK",
// "Back", "Shop") and anything with a space or punctuation are words.
bool LooksLikeKey(std::string_view text) {
  if (text.size() < kKeyMinLength) return false;
  if (text.front() < 'A' || text.front() > 'Z') return false;
  std::int32_t humps = 0;
  bool lower = false;
  bool previousLower = false;
  for (const char c : text) {
    const bool isUpper = c >= 'A' && c <= 'Z';
    const bool isLower = c >= 'a' && c <= 'z';
    const bool isDigit = c >= '0' && c <= '9';
    if (!isUpper && !isLower && !isDigit) return false;
    if (isUpper && previousLower) ++humps;
    lower = lower || isLower;
    previousLower = isLower || (isDigit && previousLower);
  }
  return lower && humps >= 1;
}

bool IsExempt(const GameObject& object) {
  return static_cast<bool>(object.GetComponentInParent<LayoutOverlapAllowed>(true));
}

// ---- The walk ----

// One object looked at, in hierarchy order.
struct Node {
  GameObject* object = nullptr;
  std::int32_t parent = -1;
  // One past the last node of its subtree.
  std::int32_t end = 0;
  // Its graphic in Walk::shown, or -1.
  std::int32_t shown = -1;
};

// A graphic as it is drawn: where on the screen (clipped by its masks) and whether a player
// sees it at all.
struct Shown {
  const Graphic* graphic = nullptr;
  const Text* text = nullptr;
  std::int32_t node = 0;
  std::int32_t root = 0;  // the root canvas it is drawn in
  const Canvas* sorting = nullptr;
  Rect area;
  bool visible = false;
  bool exempt = false;
};

// A selectable, with its rect on the screen clipped by its masks.
struct Clickable {
  const Selectable* selectable = nullptr;
  std::int32_t node = 0;
  std::int32_t root = 0;
  const Canvas* sorting = nullptr;
  Rect area;
  bool interactable = false;
  bool exempt = false;
};

// What applies to an object from above it.
struct Context {
  std::int32_t parent = -1;
  const Canvas* sorting = nullptr;
  std::optional<Rect> clip;  // screen space
  float alpha = 1.0f;
  bool exempt = false;
  bool inInputField = false;
};

struct Ranked {
  std::int64_t order = 0;
  LayoutFinding finding;
};

class Walk {
 public:
  Walk()
      : screen_(0.0f, 0.0f, static_cast<float>(Screen::Width()),
                static_cast<float>(Screen::Height())) {}

  void Root(const Canvas& root, std::int32_t rootIndex) {
    camera_ = EventCameraOf(root);
    rootIndex_ = rootIndex;
    Context context;
    const GameObject& object = *root.GetGameObject();
    if (const Ref<Transform> parent = object.GetTransform()->Parent()) {
      context.alpha = CanvasGroup::EffectiveAlpha(*parent->GetGameObject());
      context.inInputField =
          static_cast<bool>(parent->GetGameObject()->GetComponentInParent<InputField>());
    }
    context.exempt = IsExempt(object);
    Visit(*root.GetGameObject(), context);
  }

  void CheckCovered();
  void CheckOverlaps();
  void CheckReachable();
  bool IsModalLayer(const GameObject& hit, const Clickable& under) const;
  bool IsDialogCanvas(const Canvas* sorting) const;
  void AddBlockers(const std::vector<std::string>& paths);

  std::vector<LayoutFinding> Sorted() {
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const Ranked& a, const Ranked& b) { return a.order < b.order; });
    std::vector<LayoutFinding> sorted;
    sorted.reserve(findings_.size());
    for (Ranked& ranked : findings_) sorted.push_back(std::move(ranked.finding));
    return sorted;
  }

 private:
  void Visit(GameObject& object, Context context);
  void LookAtGraphic(const Graphic& graphic, const RectTransform& rect, const Context& context,
                     std::int32_t node);
  void LookAtText(const Text& text, const RectTransform& rect, const Shown& shown,
                  const Context& context, std::int32_t node);
  void CheckOnScreen(const Rect& area, std::int32_t node);
  void Add(std::int64_t order, const char* kind, const GameObject& object, std::string detail) {
    findings_.push_back({order, {kind, PathOf(object), std::move(detail)}});
  }
  // Whether b is drawn after (over) a.
  bool DrawnOver(const Shown& b, const Shown& a);

  Rect screen_;
  Ref<Camera> camera_;
  std::int32_t rootIndex_ = 0;
  std::vector<Node> nodes_;
  std::vector<Shown> shown_;
  std::vector<Clickable> clickables_;
  std::vector<Ranked> findings_;
  std::unordered_map<const Canvas*, std::size_t> drawRanks_;
};

void Walk::Visit(GameObject& object, Context context) {
  if (!object.ActiveInHierarchy()) return;
  if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
    if (!canvas->Enabled()) return;
    // A nested canvas with its own sorting draws apart, and the masks above do not act on it.
    if (context.sorting == nullptr || canvas->OverrideSorting()) {
      context.sorting = canvas.Get();
      context.clip.reset();
    }
  }
  for (const Ref<CanvasGroup>& group : object.GetComponents<CanvasGroup>()) {
    if (group->Enabled()) context.alpha *= group->Alpha();
  }
  if (context.alpha <= 0.0f) return;
  if (object.GetComponent<LayoutOverlapAllowed>()) context.exempt = true;
  if (object.GetComponent<InputField>()) context.inInputField = true;

  const Ref<RectTransform> rect = object.GetTransform().As<RectTransform>();
  if (rect) {
    if (const Ref<RectMask2D> mask = object.GetComponent<RectMask2D>(); mask && mask->Enabled()) {
      const Rect box = ScreenBox(*rect, mask->PaddedRect(), camera_);
      context.clip = context.clip ? Intersect(*context.clip, box) : box;
    }
  }

  const auto index = static_cast<std::int32_t>(nodes_.size());
  nodes_.push_back({&object, context.parent, index + 1, -1});

  if (rect) {
    if (const Ref<Graphic> graphic = object.GetComponent<Graphic>();
        graphic && graphic->IsActiveAndEnabled()) {
      LookAtGraphic(*graphic, *rect, context, index);
    }
    for (const Ref<Selectable>& selectable : object.GetComponents<Selectable>()) {
      if (!selectable->IsActiveAndEnabled()) continue;
      Rect area = ScreenBox(*rect, rect->Rect(), camera_);
      if (context.clip) area = Intersect(area, *context.clip);
      CheckOnScreen(area, index);
      clickables_.push_back({selectable.Get(), index, rootIndex_, context.sorting, area,
                             selectable->IsInteractable(), context.exempt});
      break;  // one per object: a second selectable on it adds nothing to look at
    }
  }

  Context below = context;
  below.parent = index;
  if (rect) {
    if (const Ref<Mask> mask = object.GetComponent<Mask>(); mask && mask->MaskEnabled()) {
      const Rect box = ScreenBox(*rect, rect->Rect(), camera_);
      below.clip = below.clip ? Intersect(*below.clip, box) : box;
    }
  }
  const Ref<Transform> transform = object.GetTransform();
  for (std::int32_t i = 0; i < transform->ChildCount(); ++i) {
    Visit(*transform->GetChild(i)->GetGameObject(), below);
  }
  nodes_[static_cast<std::size_t>(index)].end = static_cast<std::int32_t>(nodes_.size());
}

void Walk::LookAtGraphic(const Graphic& graphic, const RectTransform& rect, const Context& context,
                         std::int32_t node) {
  Shown shown;
  shown.graphic = &graphic;
  shown.text = dynamic_cast<const Text*>(&graphic);
  shown.node = node;
  shown.sorting = context.sorting;
  shown.exempt = context.exempt;

  float alpha = graphic.Color().a * context.alpha;
  if (const Ref<Engine::CanvasRenderer> renderer = graphic.CanvasRenderer())
    alpha *= renderer->GetAlpha();
  bool drawn = alpha > kVisibleAlpha;
  const GameObject& object = *graphic.GetGameObject();
  if (const Ref<Mask> mask = object.GetComponent<Mask>();
      mask && mask->MaskEnabled() && !mask->ShowMaskGraphic()) {
    drawn = false;  // it only shapes what is below it
  }
  const auto* image = dynamic_cast<const Image*>(&graphic);
  if (image != nullptr && image->GetType() == Image::Type::Filled && image->FillAmount() <= 0.0f)
    drawn = false;

  const auto* maskable = dynamic_cast<const MaskableGraphic*>(&graphic);
  const bool clipped = context.clip && (maskable == nullptr || maskable->Maskable());
  Rect local = rect.Rect();
  if (shown.text != nullptr) {
    const Engine::TextInfo& info = shown.text->TextInfo();
    const bool anyInk = std::any_of(info.characterInfo.begin(), info.characterInfo.end(),
                                    [](const TextCharacterInfo& c) { return c.isVisible; });
    if (anyInk) {
      const Vector3 min = info.textBounds.Min();
      const Vector3 max = info.textBounds.Max();
      local = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    } else {
      local = Rect(local.Center(), {0.0f, 0.0f});
    }
  }
  shown.area = ScreenBox(rect, local, camera_);
  if (clipped) shown.area = Intersect(shown.area, *context.clip);
  shown.visible = drawn && Area(shown.area) > 0.0f;

  shown.root = rootIndex_;
  nodes_[static_cast<std::size_t>(node)].shown = static_cast<std::int32_t>(shown_.size());
  shown_.push_back(shown);

  if (shown.text != nullptr) {
    if (drawn) LookAtText(*shown.text, rect, shown, context, node);
    return;
  }
  if (image != nullptr && shown.visible && !image->Sprite() &&
      image->Color() == Color(1.0f, 1.0f, 1.0f, 1.0f)) {
    const float share = Area(Intersect(shown.area, screen_)) / std::max(Area(screen_), 1.0f);
    if (share > kWhiteImageShare) {
      Add(node, kLayoutWhiteImage, object,
          fmt::format("a plain white rect over {:.0f}% of the screen, with no sprite and no colour "
                      "of its own",
                      share * 100.0f));
    }
  }
}

void Walk::LookAtText(const Text& text, const RectTransform& rect, const Shown& shown,
                      const Context& context, std::int32_t node) {
  const GameObject& object = *text.GetGameObject();
  const std::string& value = text.GetText();
  const Rect box = rect.Rect();
  float scale = text.DeviceScale();
  if (!(scale > 0.0f)) scale = 1.0f;

  if (shown.visible) {
    // Does what it shows fit its rect?
    const Engine::TextInfo& info = text.TextInfo();
    const float tolerance = kEdgeTolerance / scale;
    const Vector3 min = info.textBounds.Min();
    const Vector3 max = info.textBounds.Max();
    const bool spills = min.x < box.XMin() - tolerance || min.y < box.YMin() - tolerance ||
                        max.x > box.XMax() + tolerance || max.y > box.YMax() + tolerance;
    if (info.isTruncated || spills) {
      const bool wraps = text.TextWrappingMode() == TextWrappingModes::Normal;
      const Vector2 needed = text.GetPreferredValues(wraps ? box.Width() : 0.0f, 0.0f);
      Add(node, kLayoutTextOverflow, object,
          fmt::format("{} {}: it needs {:.0f} x {:.0f} px, its rect is {:.0f} x {:.0f}",
                      Quoted(value), info.isTruncated ? "is cut off" : "spills out of its rect",
                      needed.x * scale, needed.y * scale, box.Width() * scale,
                      box.Height() * scale));
    }
    CheckOnScreen(shown.area, node);
  }

  // Placeholders: what a player reads as a label nobody filled in. The texts of input fields
  // are the player's to fill.
  if (context.inInputField) return;
  if (value.empty()) {
    if (text.TextWasSet() || box.Width() <= 0.0f || box.Height() <= 0.0f) return;
    Rect area = ScreenBox(rect, box, camera_);
    if (context.clip && text.Maskable()) area = Intersect(area, *context.clip);
    if (Area(Intersect(area, screen_)) <= 0.0f) return;
    Add(node, kLayoutPlaceholderText, object,
        "shows nothing: the document leaves it empty and nothing has filled it in");
  } else if (value == object.Name()) {
    Add(node, kLayoutPlaceholderText, object, "shows its own object's name " + Quoted(value));
  } else if (LooksLikeKey(value)) {
    Add(node, kLayoutPlaceholderText, object,
        "shows " + Quoted(value) + ", a key rather than a text");
  }
}

void Walk::CheckOnScreen(const Rect& area, std::int32_t node) {
  if (Area(area) <= 0.0f) return;  // nothing shown (or all of it clipped by a mask)
  const GameObject& object = *nodes_[static_cast<std::size_t>(node)].object;
  const std::string screen =
      fmt::format("the {:.0f} x {:.0f} screen", screen_.Width(), screen_.Height());
  if (Area(Intersect(area, screen_)) <= 0.0f) {
    Add(node, kLayoutOffScreen, object,
        fmt::format("lies wholly outside {} (at {:.0f}, {:.0f}, {:.0f} x {:.0f})", screen, area.X(),
                    area.Y(), area.Width(), area.Height()));
    return;
  }
  std::string edges;
  const auto edge = [&](float by, const char* name) {
    if (by <= kEdgeTolerance) return;
    if (!edges.empty()) edges += ", ";
    edges += fmt::format("{:.0f} px past the {} edge", by, name);
  };
  edge(screen_.XMin() - area.XMin(), "left");
  edge(area.XMax() - screen_.XMax(), "right");
  edge(area.YMax() - screen_.YMax(), "top");
  edge(screen_.YMin() - area.YMin(), "bottom");
  if (!edges.empty()) Add(node, kLayoutOffScreen, object, "reaches " + edges + " of " + screen);
}

bool Walk::DrawnOver(const Shown& b, const Shown& a) {
  // Within one sorting canvas the draw order is the hierarchy order, and b comes later.
  if (a.sorting == b.sorting) return true;
  if (drawRanks_.empty()) {
    const std::vector<const CanvasDrawList*> lists = CanvasDrawList::All();
    for (std::size_t i = 0; i < lists.size(); ++i) {
      if (const Ref<Canvas> canvas = lists[i]->Canvas()) drawRanks_[canvas.Get()] = i;
    }
  }
  const auto rankA = drawRanks_.find(a.sorting);
  const auto rankB = drawRanks_.find(b.sorting);
  return rankA != drawRanks_.end() && rankB != drawRanks_.end() && rankB->second > rankA->second;
}

void Walk::CheckCovered() {
  for (const Shown& text : shown_) {
    if (text.text == nullptr || !text.visible || text.exempt) continue;
    const Node& node = nodes_[static_cast<std::size_t>(text.node)];
    if (node.parent < 0) continue;
    // Later siblings and what lies below them, in hierarchy order: the nodes after this
    // text's subtree up to the end of its parent's.
    const std::int32_t end = nodes_[static_cast<std::size_t>(node.parent)].end;
    const float textArea = Area(text.area);
    for (std::int32_t i = node.end; i < end; ++i) {
      const std::int32_t index = nodes_[static_cast<std::size_t>(i)].shown;
      if (index < 0) continue;
      const Shown& over = shown_[static_cast<std::size_t>(index)];
      if (!over.visible || over.exempt || !DrawnOver(over, text)) continue;
      // A dialog's layer over the screen hides the screen's texts on purpose.
      if (over.sorting != text.sorting && IsDialogCanvas(over.sorting)) continue;
      const float hidden = Area(Intersect(over.area, text.area));
      if (hidden > kCoveredShare * textArea) {
        Add(text.node, kLayoutTextCovered, *node.object,
            fmt::format("{} is {:.0f}% covered by {}", Quoted(text.text->GetText()),
                        100.0f * hidden / textArea,
                        PathText(PathOf(*over.graphic->GetGameObject()))));
        break;
      }
    }
  }
}

void Walk::CheckOverlaps() {
  for (std::size_t i = 0; i < clickables_.size(); ++i) {
    const Clickable& a = clickables_[i];
    if (!a.interactable || a.exempt || Area(a.area) <= 0.0f) continue;
    const std::int32_t aEnd = nodes_[static_cast<std::size_t>(a.node)].end;
    for (std::size_t j = i + 1; j < clickables_.size(); ++j) {
      const Clickable& b = clickables_[j];
      if (b.root != a.root) break;  // clickables are grouped by root canvas
      if (!b.interactable || b.exempt) continue;
      if (b.node < aEnd) continue;  // a holds b (b comes later, so b never holds a)
      // A dialog's buttons over the screen's: the dialog takes the presses while it is up.
      if (a.sorting != b.sorting && (IsDialogCanvas(a.sorting) || IsDialogCanvas(b.sorting)))
        continue;
      const Rect shared = Intersect(a.area, b.area);
      if (shared.Width() <= kOverlapTolerance || shared.Height() <= kOverlapTolerance) continue;
      Add(a.node, kLayoutSelectablesOverlap, *nodes_[static_cast<std::size_t>(a.node)].object,
          fmt::format("overlaps {} by {:.0f} x {:.0f} px",
                      PathText(PathOf(*nodes_[static_cast<std::size_t>(b.node)].object)),
                      shared.Width(), shared.Height()));
    }
  }
}

void Walk::CheckReachable() {
  for (const Clickable& clickable : clickables_) {
    if (!clickable.interactable || clickable.exempt) continue;
    const Rect target = Intersect(clickable.area, screen_);
    if (Area(target) <= 0.0f) continue;  // off the screen or clipped away: nothing to press
    // Where a player presses it: the middle of what is shown of it.
    const Vector2 point = target.Center();
    const GameObject& object = *nodes_[static_cast<std::size_t>(clickable.node)].object;
    const RaycastResult hit = GraphicRaycaster::Raycast(point);
    const std::string at =
        fmt::format("the pointer at its centre ({:.0f}, {:.0f})", point.x, point.y);
    if (!hit.IsValid()) {
      Add(clickable.node, kLayoutUnreachable, object,
          at + " hits nothing (no raycast target there)");
      continue;
    }
    if (hit.gameObject->GetTransform()->IsChildOf(object.GetTransform())) continue;
    if (IsExempt(*hit.gameObject)) continue;
    if (IsModalLayer(*hit.gameObject, clickable)) continue;
    Add(clickable.node, kLayoutUnreachable, object,
        at + " is taken by " + PathText(PathOf(*hit.gameObject)));
  }
}

// A dialog's layer: the press lands on a graphic of another root canvas that also draws a
// graphic covering the whole screen (the dialog's backdrop, under its panel), or of a nested
// canvas of its own sorting that does (a dialog a screen's document holds as its last child).
// It takes every press meant for the screen below while the dialog is up, which is what it is
// for, whether the press lands on the backdrop itself or on the panel above it.
bool Walk::IsModalLayer(const GameObject& hit, const Clickable& under) const {
  const Shown* hitShown = nullptr;
  for (const Shown& shown : shown_) {
    if (shown.graphic == nullptr || shown.graphic->GetGameObject().Get() != &hit) continue;
    hitShown = &shown;
    break;
  }
  if (hitShown == nullptr) return false;
  if (hitShown->root == under.root) {
    return hitShown->sorting != under.sorting && IsDialogCanvas(hitShown->sorting);
  }
  for (const Shown& shown : shown_) {
    if (shown.graphic == nullptr || shown.root != hitShown->root) continue;
    const Rect covered = Intersect(shown.area, screen_);
    if (covered.Width() >= screen_.Width() - kOverlapTolerance &&
        covered.Height() >= screen_.Height() - kOverlapTolerance) {
      return true;
    }
  }
  return false;
}

// A nested canvas that sorts on its own and draws a graphic over the whole screen: a dialog
// inside a screen's hierarchy, drawn over the screen and covering it on purpose while it is up.
bool Walk::IsDialogCanvas(const Canvas* sorting) const {
  if (sorting == nullptr || sorting->IsRootCanvas() || !sorting->OverrideSorting()) return false;
  for (const Shown& shown : shown_) {
    if (shown.sorting != sorting || !shown.visible) continue;
    const Rect covered = Intersect(shown.area, screen_);
    if (covered.Width() >= screen_.Width() - kOverlapTolerance &&
        covered.Height() >= screen_.Height() - kOverlapTolerance) {
      return true;
    }
  }
  return false;
}

void Walk::AddBlockers(const std::vector<std::string>& paths) {
  std::unordered_map<const GameObject*, std::int32_t> order;
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    order.emplace(nodes_[i].object, static_cast<std::int32_t>(i));
  for (const std::string& path : paths) {
    // In hierarchy order where the blocker is among what was looked at, else after it all.
    std::int64_t rank = static_cast<std::int64_t>(nodes_.size());
    if (const Ref<GameObject> object = UiDriver::Resolve(path)) {
      if (const auto found = order.find(object.Get()); found != order.end()) rank = found->second;
    }
    findings_.push_back({rank, {kLayoutBlockerUp, path, "a busy blocker is still up"}});
  }
}

}  // namespace

std::vector<LayoutFinding> LayoutCheck::Run() {
  Canvas::ForceUpdateCanvases();

  // The game's probes first, so nothing they do happens while the walk holds the tree.
  const std::vector<std::string> blockers = BusyBlockers();

  // Root canvases of the loaded scenes, in hierarchy order. A world canvas no camera sees is
  // not on the screen.
  std::vector<std::pair<std::vector<std::int64_t>, Ref<Canvas>>> roots;
  for (const Ref<Canvas>& canvas : CanvasUpdateRegistry::EnabledCanvases()) {
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    if (!canvas->GetGameObject()->GetScene().IsValid()) continue;
    if (canvas->RenderMode() == RenderMode::WorldSpace && !EventCameraOf(*canvas)) continue;
    roots.emplace_back(detail::CanvasHierarchyKey(*canvas), canvas);
  }
  std::sort(roots.begin(), roots.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });

  Walk walk;
  for (std::size_t i = 0; i < roots.size(); ++i)
    walk.Root(*roots[i].second, static_cast<std::int32_t>(i));
  walk.CheckCovered();
  walk.CheckOverlaps();
  walk.CheckReachable();
  walk.AddBlockers(blockers);
  return walk.Sorted();
}

std::string LayoutCheck::Describe(const LayoutFinding& finding) {
  return "layout: " + finding.kind + " at " + finding.path + ": " + finding.detail;
}

void LayoutCheck::AddBusyProbe(BusyProbe probe) {
  if (probe) Probes().push_back(std::move(probe));
}

void LayoutCheck::ClearBusyProbes() { Probes().clear(); }

std::vector<std::string> LayoutCheck::BusyBlockers() {
  std::vector<std::string> blockers;
  const std::vector<BusyProbe> probes = Probes();
  for (const BusyProbe& probe : probes) {
    if (std::optional<std::string> path = probe()) blockers.push_back(std::move(*path));
  }
  return blockers;
}

}  // namespace Engine
