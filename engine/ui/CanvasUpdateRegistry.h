#pragma once
// Engine::CanvasUpdateRegistry: the UI's once-a-frame rebuild, run in the player loop's
// CanvasUpdate phase (after LateUpdate, before Render) and at once by
// Canvas::ForceUpdateCanvases(). An update runs its stages in this order:
//   Scalers    canvas scalers whose screen (or camera) size or settings changed, then root
//              canvases whose screen, scale factor or camera changed set their rects again
//   Layout     dirty layout roots, parents first
//   Clipping   clip rects of masks
//   Graphics   meshes, mesh effects and material modifiers of dirty graphics
//   Texts      dirty texts (their pre-render event included)
//   DrawLists  the per-canvas draw lists
// Only Scalers has built-in work; the builders of the other stages register rebuild targets
// (CanvasElement) for the next update. A target marked twice before an update runs once;
// one destroyed or unregistered before its turn is skipped; one marked during an update
// for a stage still to come runs in that update, for a stage that has run (or is running)
// in the next. Nothing is done in an update in which nothing changed.
// Owned by: static state (reset between tests). Thread: main thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class Canvas;
class CanvasScaler;

enum class CanvasUpdateStage : std::int32_t {
  Scalers = 0,
  Layout,
  Clipping,
  Graphics,
  Texts,
  DrawLists,
};
inline constexpr std::int32_t kCanvasUpdateStageCount = 6;

namespace detail {
// The registry's bookkeeping inside a target: the round of the stage's queue it was added in
// (0, or a round that has passed: not waiting) and its place in that round.
struct CanvasQueueSlot {
  std::uint64_t round = 0;
  std::size_t index = 0;
};
}  // namespace detail

// A rebuild target: an engine object (usually a component) that implements this
// interface. The registry keeps a handle to the object, so a destroyed target is skipped.
class CanvasElement {
 public:
  CanvasElement() = default;
  // A copy waits in no queue: where the original waits is the original's.
  CanvasElement(const CanvasElement&) {}
  CanvasElement& operator=(const CanvasElement&) { return *this; }
  virtual ~CanvasElement() = default;
  // Called once per update for each stage the target was registered for.
  virtual void Rebuild(CanvasUpdateStage stage) = 0;

 private:
  friend class CanvasUpdateRegistry;
  // Where the target waits in each stage's queue. A graphic marked dirty again while it
  // waits (a colour fading every frame) is then answered by one compare instead of a type
  // check, a handle and a hash look-up.
  mutable std::array<detail::CanvasQueueSlot, kCanvasUpdateStageCount> queueSlots_{};
};

// What updates have done so far (since start-up or the last static reset), for tests that
// prove an update with nothing dirty does nothing.
struct CanvasUpdateCounters {
  std::int64_t updates = 0;       // updates run (every frame, and forced ones)
  std::int64_t scalerRuns = 0;    // scale factors computed by canvas scalers
  std::int64_t canvasDrives = 0;  // root canvas rects set from the screen or a camera
  std::int64_t rebuilds = 0;      // Rebuild calls on registered targets
};

class CanvasUpdateRegistry {
 public:
  CanvasUpdateRegistry() = delete;

  // ---- Rebuild targets ----
  // Marks the target for the stage of the next update (or of this one; see above). The
  // target must be an engine Object (ArgumentError otherwise).
  static void RegisterForRebuild(CanvasUpdateStage stage, CanvasElement& element);
  static void UnregisterForRebuild(CanvasUpdateStage stage, const CanvasElement& element);
  // From every stage (a graphic being disabled).
  static void UnregisterForRebuild(const CanvasElement& element);
  static bool IsRegisteredForRebuild(CanvasUpdateStage stage, const CanvasElement& element);

  // ---- The update ----
  // Runs an update now. Inside an update (a rebuild forcing another) it does nothing.
  static void PerformUpdate();
  static bool IsUpdating();
  // Adds a function run at the start of a stage in every update, before the stage's
  // targets: work that must look for changes no setter reports (a rect mask moved with an
  // ancestor). Hooks are added at load time and stay for the program's life.
  static void AddStageHook(CanvasUpdateStage stage, void (*hook)());
  static CanvasUpdateCounters Counters();

  // ---- Canvases ----
  // Every enabled canvas on an active object, in the order they were enabled.
  static std::vector<Ref<Canvas>> EnabledCanvases();

 private:
  friend class Canvas;
  friend class CanvasScaler;

  static void AddCanvas(Canvas& canvas);
  static void RemoveCanvas(const Canvas& canvas);
  static void AddScaler(CanvasScaler& scaler);
  static void RemoveScaler(const CanvasScaler& scaler);
  static CanvasUpdateCounters& MutableCounters();
  static void RunScalers();
  static void RunStage(CanvasUpdateStage stage);
};

}  // namespace Engine
