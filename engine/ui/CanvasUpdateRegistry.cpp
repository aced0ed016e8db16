#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <array>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Player.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {
namespace {

struct Entry {
  Ref<Object> life;        // the target's liveness
  CanvasElement* element;  // nullptr once unregistered
};

// Every queue round ever opened has its own number, never reused (not even across static
// resets): a target's slot naming a round that is not its queue's current one waits nowhere.
std::uint64_t NewRound() {
  static std::uint64_t last = 0;
  return ++last;
}

// The targets of one stage for the next run, each once. Each target keeps its own place in
// the queue (CanvasElement's slot), so that asking, adding again and removing need no index.
class StageQueue {
 public:
  using Slot = detail::CanvasQueueSlot;

  // Whether the target of this slot waits for the next run.
  bool Holds(const Slot& slot) const {
    return slot.round == round_ && entries_[slot.index].life;
  }

  void Add(Ref<Object> life, CanvasElement* element, Slot& slot) {
    if (slot.round == round_) {
      Entry& old = entries_[slot.index];
      if (old.life) return;  // already waiting
      // A dead target's memory was reused by a new one: the old entry stays skipped.
      old.element = nullptr;
      --waiting_;
    }
    slot.round = round_;
    slot.index = entries_.size();
    entries_.push_back({std::move(life), element});
    ++waiting_;
  }

  void Remove(Slot& slot) {
    if (slot.round != round_) return;
    entries_[slot.index].element = nullptr;
    slot.round = 0;
    --waiting_;
  }

  bool Empty() const { return waiting_ == 0; }

  std::vector<Entry> Take() {
    std::vector<Entry> taken = std::move(entries_);
    entries_.clear();
    waiting_ = 0;
    round_ = NewRound();  // every slot of the taken round now waits nowhere
    return taken;
  }

 private:
  std::vector<Entry> entries_;
  std::size_t waiting_ = 0;
  std::uint64_t round_ = NewRound();
};

struct RegistryState {
  std::array<StageQueue, kCanvasUpdateStageCount> queues;
  std::vector<Entry> running;  // the stage being run, so that unregistering reaches it
  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<CanvasScaler>> scalers;
  CanvasUpdateCounters counters;
  bool updating = false;
};

RegistryState& State() {
  static RegistryState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::CanvasUpdateRegistry", { State() = RegistryState{}; })

// Not reset: hooks are code, added once at load time.
std::array<std::vector<void (*)()>, kCanvasUpdateStageCount>& StageHooks() {
  static std::array<std::vector<void (*)()>, kCanvasUpdateStageCount> hooks;
  return hooks;
}

StageQueue& QueueOf(CanvasUpdateStage stage) {
  const auto index = static_cast<std::int32_t>(stage);
  if (index < 0 || index >= kCanvasUpdateStageCount) {
    throw ArgumentOutOfRangeError("CanvasUpdateRegistry: stage " + std::to_string(index) +
                                  " does not exist");
  }
  return State().queues[static_cast<std::size_t>(index)];
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, const T& item) {
  list.erase(
      std::remove_if(list.begin(), list.end(),
                     [&item](const Ref<T>& entry) { return !entry || entry.Get() == &item; }),
      list.end());
}

// How many transforms lie above a target (0 for targets that are not components).
int DepthOf(const Object* target) {
  const auto* component = dynamic_cast<const Component*>(target);
  if (component == nullptr) return 0;
  int depth = 0;
  for (Ref<Transform> up = component->GetTransform()->Parent(); up; up = up->Parent()) ++depth;
  return depth;
}

}  // namespace

// ---- Rebuild targets ----

void CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage stage, CanvasElement& element) {
  StageQueue& queue = QueueOf(stage);
  detail::CanvasQueueSlot& slot = element.queueSlots_[static_cast<std::size_t>(stage)];
  // Waiting already (only a live engine object ever waits): nothing to add.
  if (queue.Holds(slot)) return;
  auto* object = dynamic_cast<Object*>(&element);
  if (object == nullptr) {
    throw ArgumentError(
        "CanvasUpdateRegistry::RegisterForRebuild: a rebuild target must be an "
        "engine object");
  }
  Ref<Object> life(object);
  if (!life) return;  // destroyed: nothing to rebuild
  queue.Add(std::move(life), &element, slot);
}

void CanvasUpdateRegistry::UnregisterForRebuild(CanvasUpdateStage stage,
                                                const CanvasElement& element) {
  QueueOf(stage).Remove(element.queueSlots_[static_cast<std::size_t>(stage)]);
  // A stage being run skips it too (it may be waiting further down the same run).
  for (Entry& entry : State().running) {
    if (entry.element == &element) entry.element = nullptr;
  }
}

void CanvasUpdateRegistry::UnregisterForRebuild(const CanvasElement& element) {
  for (std::int32_t i = 0; i < kCanvasUpdateStageCount; ++i) {
    UnregisterForRebuild(static_cast<CanvasUpdateStage>(i), element);
  }
}

bool CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage stage,
                                                  const CanvasElement& element) {
  return QueueOf(stage).Holds(element.queueSlots_[static_cast<std::size_t>(stage)]);
}

// ---- The update ----

void CanvasUpdateRegistry::PerformUpdate() {
  RegistryState& state = State();
  if (state.updating) return;
  state.updating = true;
  struct Done {
    ~Done() {
      State().updating = false;
      State().running.clear();
    }
  } done;
  ++state.counters.updates;
  RunScalers();
  for (std::int32_t i = 0; i < kCanvasUpdateStageCount; ++i) {
    RunStage(static_cast<CanvasUpdateStage>(i));
  }
}

void CanvasUpdateRegistry::RunScalers() {
  RegistryState& state = State();
  // Scalers first: a changed factor drives its canvas at once.
  const std::vector<Ref<CanvasScaler>> scalers = state.scalers;
  for (const Ref<CanvasScaler>& scaler : scalers) {
    if (scaler) scaler->Apply(false);
  }
  const std::vector<Ref<Canvas>> canvases = state.canvases;
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas) canvas->Drive(false);
  }
}

void CanvasUpdateRegistry::AddStageHook(CanvasUpdateStage stage, void (*hook)()) {
  QueueOf(stage);  // checks the stage
  StageHooks()[static_cast<std::size_t>(stage)].push_back(hook);
}

void CanvasUpdateRegistry::RunStage(CanvasUpdateStage stage) {
  RegistryState& state = State();
  for (void (*hook)() : StageHooks()[static_cast<std::size_t>(stage)]) {
    try {
      hook();
    } catch (...) {
      Debug::LogException(std::current_exception(), nullptr);
    }
  }
  StageQueue& queue = QueueOf(stage);
  if (queue.Empty()) return;
  state.running = queue.Take();
  if (stage == CanvasUpdateStage::Layout) {
    // Parents first, so that a child's layout sees its parent's final size.
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(state.running.size());
    for (std::size_t i = 0; i < state.running.size(); ++i) {
      order.emplace_back(DepthOf(state.running[i].life.Get()), i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Entry> sorted;
    sorted.reserve(order.size());
    for (const auto& [depth, i] : order) sorted.push_back(std::move(state.running[i]));
    state.running = std::move(sorted);
  }
  // By index: a rebuild may unregister later entries (they are nulled, not removed).
  for (std::size_t i = 0; i < state.running.size(); ++i) {
    Entry& entry = state.running[i];
    if (entry.element == nullptr || !entry.life) continue;
    CanvasElement* element = entry.element;
    const Object* context = entry.life.Get();
    ++state.counters.rebuilds;
    try {
      element->Rebuild(stage);
    } catch (...) {
      Debug::LogException(std::current_exception(), context);
    }
  }
  state.running.clear();
}

bool CanvasUpdateRegistry::IsUpdating() { return State().updating; }

CanvasUpdateCounters CanvasUpdateRegistry::Counters() { return State().counters; }

CanvasUpdateCounters& CanvasUpdateRegistry::MutableCounters() { return State().counters; }

// ---- Canvases and scalers ----

std::vector<Ref<Canvas>> CanvasUpdateRegistry::EnabledCanvases() {
  std::vector<Ref<Canvas>> live;
  for (const Ref<Canvas>& canvas : State().canvases) {
    if (canvas && canvas->IsActiveAndEnabled()) live.push_back(canvas);
  }
  return live;
}

void CanvasUpdateRegistry::AddCanvas(Canvas& canvas) {
  RemoveFrom(State().canvases, canvas);
  State().canvases.emplace_back(&canvas);
}

void CanvasUpdateRegistry::RemoveCanvas(const Canvas& canvas) {
  RemoveFrom(State().canvases, canvas);
}

void CanvasUpdateRegistry::AddScaler(CanvasScaler& scaler) {
  RemoveFrom(State().scalers, scaler);
  State().scalers.emplace_back(&scaler);
}

void CanvasUpdateRegistry::RemoveScaler(const CanvasScaler& scaler) {
  RemoveFrom(State().scalers, scaler);
}

}  // namespace Engine

ENGINE_PLAYER_LOOP_SYSTEM(Engine::PlayerLoopPhase::CanvasUpdate,
                          &Engine::CanvasUpdateRegistry::PerformUpdate)
