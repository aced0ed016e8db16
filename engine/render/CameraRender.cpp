// Camera::Render and the scene pass: which renderers a camera draws and in what order.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SceneDrawable.h"
#include "engine/render/ScenePass.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/gui/GuiPass.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/raster/FrameDamage.h"
#include "engine/render/raster/Screen.h"
#include "engine/scene/CastMemo.h"
#include "engine/scene/Debug.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// A clear writes like any draw: one quantisation, to nearest.
std::uint8_t Quantise(float value) {
  if (!(value > 0.0f)) return 0;
  if (value >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::nearbyint(value * 255.0f));
}

Color32 Quantise(Color c) { return {Quantise(c.r), Quantise(c.g), Quantise(c.b), Quantise(c.a)}; }

// One level of the sort: a sorting group or a renderer, keyed by layer value, order,
// distance from the camera (farther first) and hierarchy position.
struct SortNode {
  const void* identity = nullptr;
  std::int32_t layerValue = 0;
  std::int32_t order = 0;
  float distance = 0.0f;
  std::size_t hierarchy = 0;
};

bool DrawsBefore(const SortNode& a, const SortNode& b) {
  if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
  if (a.order != b.order) return a.order < b.order;
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.hierarchy < b.hierarchy;
}

struct DrawItem {
  SceneDrawable* drawable = nullptr;
  // The renderer's own level.
  SortNode own;
  // The groups above it, outermost first; empty for a drawable in no group (the common
  // case, which then sorts without a path of its own: a vector a drawable was an allocation
  // each).
  std::vector<SortNode> groups;

  std::size_t Depth() const { return groups.size() + 1; }
  const SortNode& Level(std::size_t i) const { return i < groups.size() ? groups[i] : own; }
};

// Items sort by the first level at which their paths part: members of one group stay
// together at the group's place, ordered inside it by their own keys.
bool ItemDrawsBefore(const DrawItem& a, const DrawItem& b) {
  const std::size_t common = std::min(a.Depth(), b.Depth());
  for (std::size_t i = 0; i < common; ++i) {
    const SortNode& x = a.Level(i);
    const SortNode& y = b.Level(i);
    if (x.identity != y.identity) return DrawsBefore(x, y);
  }
  return a.Depth() < b.Depth();
}

// The enabled sorting group on an object (the first, should there be several).
SortingGroup* GroupOn(const GameObject& object) {
  for (const Ref<SortingGroup>& group : object.GetComponents<SortingGroup>()) {
    if (SortingGroup* live = group.Get(); live != nullptr && live->IsActiveAndEnabled()) {
      return live;
    }
  }
  return nullptr;
}

// Every behaviour of the loaded scenes' active objects, in the order (and the very list)
// Object::FindObjectsByType<Behaviour> gives, with each type's cast asked once.
std::vector<Ref<Behaviour>> SceneBehaviours() {
  std::vector<Ref<Behaviour>> found;
  CastMemo<Behaviour, Object> behaviours;
  Object::ForEachSceneObject(false, [&](Object& object) {
    if (Behaviour* behaviour = behaviours.Cast(object)) found.emplace_back(behaviour);
    return true;
  });
  return found;
}

// The active behaviours in hierarchy order. The screen's frame finds them once for all of its
// cameras and its overlays (a walk over every object and component, with a type test each);
// a camera drawn on its own walks for itself. Sharing the list relies on drawing making,
// destroying, activating or enabling no behaviour: the drawables are the engine's own
// renderers and canvases, and none does. Builds with assertions walk again and report a
// drawable that broke this.
//
// The list is kept from frame to frame while the scene's change count (SceneChanges) has not
// moved since the end of the frame that made it: whatever changes the list (an object or
// component made or destroyed, activation, enabling, a parent, a sibling index, a root moved
// between scenes) marks a change. The walk and a handle a behaviour were a sixth of the
// main thread's recording of the hub's frame, for a list that is the same in most frames.
class FrameBehaviours {
 public:
  FrameBehaviours() : previous_(current_) {
    current_ = this;
    if (previous_ != nullptr) {
      // A frame within a frame (none of the engine's draws makes one) walks for itself and
      // leaves the outer frame's list as it is.
      own_ = SceneBehaviours();
      list_ = &own_;
      return;
    }
    Kept& kept = KeptList();
    if (!kept.valid || kept.generation != SceneChanges::Generation()) {
      kept.list = SceneBehaviours();
      kept.valid = true;
    }
    // Stamped when the frame ends: its own draws mark changes (their property sets) that
    // change no behaviour.
    kept.valid = false;
    list_ = &kept.list;
  }
  ~FrameBehaviours() {
    current_ = previous_;
    if (previous_ != nullptr) return;
    Kept& kept = KeptList();
    kept.valid = true;
    kept.generation = SceneChanges::Generation();
  }
  FrameBehaviours(const FrameBehaviours&) = delete;
  FrameBehaviours& operator=(const FrameBehaviours&) = delete;

  // The frame's list while one is open, else `own` filled by a walk of its own.
  static const std::vector<Ref<Behaviour>>& Get(std::vector<Ref<Behaviour>>& own) {
    if (current_ == nullptr) {
      own = SceneBehaviours();
      return own;
    }
#ifndef NDEBUG
    own = SceneBehaviours();
    if (!SameObjects(own, *current_->list_)) {
      Debug::LogError(
          "A scene draw made, destroyed or (de)activated behaviours, or the list kept from "
          "the last frame was stale: the frame's list of them was not the scene's");
      return own;
    }
#endif
    return *current_->list_;
  }

 private:
  struct Kept {
    std::vector<Ref<Behaviour>> list;
    std::uint64_t generation = 0;
    bool valid = false;  // false while a frame that may change it is open
  };
  static Kept& KeptList() {
    static Kept kept;
    return kept;
  }
  friend void ForgetKeptBehaviours();

  static bool SameObjects(const std::vector<Ref<Behaviour>>& a,
                          const std::vector<Ref<Behaviour>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].Identity() != b[i].Identity()) return false;
    }
    return true;
  }

  static inline FrameBehaviours* current_ = nullptr;
  FrameBehaviours* previous_;
  std::vector<Ref<Behaviour>> own_;
  const std::vector<Ref<Behaviour>>* list_ = nullptr;
};

void ForgetKeptBehaviours() { FrameBehaviours::KeptList() = {}; }

ENGINE_STATIC_RESET("Engine::ScenePass kept behaviours", { ForgetKeptBehaviours(); })

class SceneDraw {
 public:
  explicit SceneDraw(const Camera& camera)
      : camera_(camera), worldToCamera_(camera.WorldToCameraMatrix()) {}

  void Run(Raster::Target& target, const Rect& viewport) {
    Collect();
    std::stable_sort(items_.begin(), items_.end(), ItemDrawsBefore);
    SceneDrawContext context;
    context.target = &target;
    context.viewport = viewport;
    context.viewProjection = camera_.ProjectionMatrix() * worldToCamera_;
    context.worldToCamera = worldToCamera_;
    context.camera = &camera_;
    for (const DrawItem& item : items_) item.drawable->DrawScene(context);
  }

 private:
  float DistanceOf(const Transform& transform) const {
    return -worldToCamera_.MultiplyPoint3x4(transform.Position()).z;
  }

  void Collect() {
    // One walk gives the hierarchy position of drawables and groups alike.
    std::vector<Ref<Behaviour>> own;
    const std::vector<Ref<Behaviour>>& behaviours = FrameBehaviours::Get(own);
    CastMemo<SceneDrawable, Behaviour> drawables;
    // A drawable's objects up to the root are active (it is), so their groups are in the
    // list: with no enabled group in it, no drawable has one above it, and the walk up each
    // drawable's parents (a component search at every level) is left out.
    CastMemo<SortingGroup, Behaviour> groups;
    const bool anyGroup =
        std::any_of(behaviours.begin(), behaviours.end(), [&](const Ref<Behaviour>& b) {
          Behaviour* behaviour = b.Get();
          return behaviour != nullptr && groups.Cast(*behaviour) != nullptr &&
                 behaviour->IsActiveAndEnabled();
        });
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
      Behaviour* behaviour = behaviours[i].Get();
      if (behaviour == nullptr) continue;
      auto* drawable = drawables.Cast(*behaviour);
      if (drawable == nullptr || !Draws(*behaviour, *drawable)) continue;
      const float distance = DistanceOf(behaviour->OwnTransform());
      if (!(distance >= camera_.NearClipPlane() && distance <= camera_.FarClipPlane())) continue;
      DrawItem item;
      item.drawable = drawable;
      item.own = {drawable, SortingLayer::GetLayerValueFromID(drawable->DrawSortingLayerID()),
                  drawable->DrawSortingOrder(), distance, i};
      for (Ref<Transform> at = anyGroup ? behaviour->GetTransform() : Ref<Transform>(); at;
           at = at->Parent()) {
        SortingGroup* group = GroupOn(*at->GetGameObject());
        if (group == nullptr) continue;
        item.groups.push_back({group, SortingLayer::GetLayerValueFromID(group->SortingLayerID()),
                               group->SortingOrder(), DistanceOf(*at),
                               HierarchyOf(behaviours, group)});
        if (group->SortAtRoot()) break;
      }
      std::reverse(item.groups.begin(), item.groups.end());
      items_.push_back(std::move(item));
    }
  }

  // A group's place in the walk; the table is made on the first group met (most scenes
  // have none).
  std::size_t HierarchyOf(const std::vector<Ref<Behaviour>>& behaviours, const void* group) {
    if (hierarchy_.empty()) {
      hierarchy_.reserve(behaviours.size());
      for (std::size_t i = 0; i < behaviours.size(); ++i) hierarchy_[behaviours[i].Get()] = i;
    }
    const auto found = hierarchy_.find(group);
    return found != hierarchy_.end() ? found->second : 0;
  }

  bool Draws(const Behaviour& behaviour, const SceneDrawable& drawable) const {
    if (!behaviour.IsActiveAndEnabled() || drawable.DrawsOverScreen()) return false;
    const std::int32_t layer = behaviour.OwnGameObject().Layer();
    if (layer < 0 || layer > 31) return false;
    if (((static_cast<std::uint32_t>(camera_.CullingMask()) >> layer) & 1U) == 0) return false;
    return drawable.DrawsFor(camera_);
  }

  const Camera& camera_;
  Matrix4x4 worldToCamera_;
  std::unordered_map<const void*, std::size_t> hierarchy_;
  std::vector<DrawItem> items_;
};

}  // namespace

void Camera::Render() {
  Raster::Target* target = nullptr;
  if (!targetTexture_.IsAssigned()) {
    target = &Raster::ScreenTarget();
  } else if (RenderTexture* live = targetTexture_.Get()) {
    target = &live->Surface();
  }
  if (target == nullptr) return;  // the target texture was destroyed
  const Engine::Rect viewport = PixelRect();
  const Raster::PixelRect area = Raster::PixelRect::Covering(viewport).Intersect(target->Bounds());
  if (area.IsEmpty()) return;
  // The clear and the scene's draws are drawn together, in bands, when the scope ends.
  Raster::DrawRecording recording(*target);
  switch (clearFlags_) {
    case CameraClearFlags::Skybox:  // there are no skyboxes: the background colour shows
    case CameraClearFlags::SolidColor:
      target->Fill(area, Quantise(backgroundColor_));
      target->FillMask(area, 0);
      break;
    case CameraClearFlags::Depth:
      target->FillMask(area, 0);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  Raster::SetEngineGlobals(*target);
  SceneDraw(*this).Run(*target, viewport);
}

namespace ScenePass {

std::vector<Ref<Camera>> CamerasByDepth(bool withTarget) {
  std::vector<Ref<Camera>> cameras;
  for (const Ref<Camera>& camera : Camera::AllCameras()) {
    if (camera->TargetTexture().IsAssigned() == withTarget) cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
    return a->Depth() < b->Depth();
  });
  return cameras;
}

void RenderTargetCameras() {
  for (const Ref<Camera>& camera : CamerasByDepth(true)) {
    if (Camera* live = camera.Get(); live != nullptr && live->IsActiveAndEnabled()) live->Render();
  }
}

namespace {

// The frame's own commands, in front of the GUI's.
void RecordScreen(Raster::Target& screen) {
  screen.Fill(screen.Bounds(), Color32(0, 0, 0, 255));
  // The mask starts every frame empty too, so that what a pixel receives never depends on
  // an earlier frame: a pixel left as it was must be what drawing it again would give.
  screen.FillMask(screen.Bounds(), 0);
  const FrameBehaviours behaviours;
  for (const Ref<Camera>& camera : CamerasByDepth(false)) {
    if (Camera* live = camera.Get(); live != nullptr && live->IsActiveAndEnabled()) live->Render();
  }
  RenderOverlays(screen);
}

}  // namespace

void RenderScreen() {
  Raster::Target& screen = Raster::ScreenTarget();
  // Recorded whole, drawn where it differs from the kept frame (raster/FrameDamage.h).
  Raster::ScreenFrame frame(screen);
  if (!Raster::KeptFrameIsCurrent(screen)) {
    RecordScreen(screen);
    const std::size_t before = frame.Recorded();
    GuiPass::Repaint(screen);
    frame.SetGuiCommands(frame.Recorded() - before);
    return;
  }
  // Nothing changed that could change a pixel, but OnGUI may draw from anything: its
  // Repaint goes first. When it draws nothing, the kept frame is this frame.
  GuiPass::Repaint(screen);
  const std::size_t gui = frame.RecordedReaching();
  if (gui == 0 && !frame.DrawnEarly() && frame.KeptGuiCommands() == 0) {
    frame.KeepFrame();
    return;
  }
  if (frame.DrawnEarly()) {
    // The GUI's part was drawn already (something read the pixels): the frame is drawn
    // whole again, the GUI last as always.
    RecordScreen(screen);
    const std::size_t before = frame.Recorded();
    GuiPass::Repaint(screen);
    frame.SetGuiCommands(frame.Recorded() - before);
    return;
  }
  RecordScreen(screen);
  frame.MoveToEnd(gui);
  frame.SetGuiCommands(gui);
}

void RenderOverlays(Raster::Target& screen) {
  struct Overlay {
    SceneDrawable* drawable;
    SortNode key;
  };
  std::vector<Overlay> overlays;
  std::vector<Ref<Behaviour>> own;
  const std::vector<Ref<Behaviour>>& behaviours = FrameBehaviours::Get(own);
  CastMemo<SceneDrawable, Behaviour> drawables;
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    Behaviour* behaviour = behaviours[i].Get();
    if (behaviour == nullptr) continue;
    auto* drawable = drawables.Cast(*behaviour);
    if (drawable == nullptr || !behaviour->IsActiveAndEnabled() || !drawable->DrawsOverScreen()) {
      continue;
    }
    overlays.push_back(
        {drawable,
         {drawable, SortingLayer::GetLayerValueFromID(drawable->DrawSortingLayerID()),
          drawable->DrawSortingOrder(), 0.0f, i}});
  }
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](const Overlay& a, const Overlay& b) { return DrawsBefore(a.key, b.key); });
  if (overlays.empty()) return;
  SceneDrawContext context;
  context.target = &screen;
  context.viewport =
      Rect(0.0f, 0.0f, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
  context.viewProjection = Matrix4x4::Ortho(0.0f, static_cast<float>(screen.Width()), 0.0f,
                                            static_cast<float>(screen.Height()), -1.0f, 1.0f);
  Raster::DrawRecording recording(screen);
  Raster::SetEngineGlobals(screen);
  for (const Overlay& overlay : overlays) overlay.drawable->DrawScene(context);
}

}  // namespace ScenePass
}  // namespace Engine
