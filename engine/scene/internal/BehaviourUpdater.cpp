// The player's lists of enabled behaviours: those waiting for Start, and those that get
// Update and LateUpdate. A behaviour knows its slot, so leaving a list is O(1): the slot is
// emptied and the list is compacted at the next safe point (never during a walk). A walk
// covers the behaviours listed when it began; whoever joins meanwhile waits for the next one.

#include "engine/scene/Debug.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {
namespace {

constexpr std::int8_t kStarting = 0;  // waiting for Start
constexpr std::int8_t kUpdating = 1;  // started: Update and LateUpdate
constexpr std::int8_t kInStartBatch = 2;

struct List {
  std::vector<Behaviour*> items;
  std::size_t holes = 0;
};

struct UpdaterState {
  List lists[2];
  std::vector<Behaviour*> startBatch;  // the Start phase's batch being walked
  int walking = 0;
};

UpdaterState& State() {
  // Never destroyed: a behaviour still alive at exit may unregister from it.
  static auto* state = new UpdaterState;
  return *state;
}

void LogFailure(Behaviour* context) {
  try {
    throw;
  } catch (const std::exception& error) {
    Debug::LogException(error, context);
  } catch (...) {
    Debug::LogException(std::current_exception(), context);
  }
}

}  // namespace

void BehaviourUpdater::Add(Behaviour& behaviour) {
  if (behaviour.updateList_ != -1) return;
  const std::int8_t which = behaviour.started_ ? kUpdating : kStarting;
  List& list = State().lists[which];
  behaviour.updateList_ = which;
  behaviour.updateSlot_ = static_cast<std::int32_t>(list.items.size());
  list.items.push_back(&behaviour);
}

void BehaviourUpdater::Remove(Behaviour& behaviour) {
  const std::int8_t which = behaviour.updateList_;
  if (which == -1) return;
  const auto slot = static_cast<std::size_t>(behaviour.updateSlot_);
  UpdaterState& state = State();
  if (which == kInStartBatch) {
    if (slot < state.startBatch.size() && state.startBatch[slot] == &behaviour) {
      state.startBatch[slot] = nullptr;
    }
  } else {
    List& list = state.lists[which];
    if (slot < list.items.size() && list.items[slot] == &behaviour) {
      list.items[slot] = nullptr;
      ++list.holes;
    }
  }
  behaviour.updateList_ = -1;
  behaviour.updateSlot_ = -1;
}

void BehaviourUpdater::RunStart() {
  UpdaterState& state = State();
  // Behaviours enabled by a Start of this phase start in this phase as well (bounded).
  for (int round = 0; round < 16 && !state.lists[kStarting].items.empty(); ++round) {
    state.startBatch.clear();
    for (Behaviour* behaviour : state.lists[kStarting].items) {
      if (behaviour == nullptr) continue;
      behaviour->updateList_ = kInStartBatch;
      behaviour->updateSlot_ = static_cast<std::int32_t>(state.startBatch.size());
      state.startBatch.push_back(behaviour);
    }
    state.lists[kStarting].items.clear();
    state.lists[kStarting].holes = 0;
    for (std::size_t i = 0; i < state.startBatch.size(); ++i) {
      Behaviour* behaviour = state.startBatch[i];
      if (behaviour == nullptr) continue;
      state.startBatch[i] = nullptr;
      behaviour->updateList_ = -1;
      behaviour->started_ = true;
      Add(*behaviour);  // into the update list before Start, which may disable it again
      ComponentLifecycle::Call(*behaviour, &Behaviour::Start);
    }
    state.startBatch.clear();
  }
}

void BehaviourUpdater::CompactUpdating() {
  UpdaterState& state = State();
  List& list = state.lists[kUpdating];
  if (list.holes == 0 || state.walking > 0) return;
  std::size_t kept = 0;
  for (Behaviour* behaviour : list.items) {
    if (behaviour == nullptr) continue;
    behaviour->updateSlot_ = static_cast<std::int32_t>(kept);
    list.items[kept] = behaviour;
    ++kept;
  }
  list.items.resize(kept);
  list.holes = 0;
}

template <class Message>
void BehaviourUpdater::Walk(Message message) {
  UpdaterState& state = State();
  List& list = state.lists[kUpdating];
  CompactUpdating();
  ++state.walking;
  const std::size_t count = list.items.size();
  std::size_t i = 0;
  while (i < count) {
    Behaviour* current = nullptr;
    try {
      for (; i < count; ++i) {
        current = list.items[i];
        if (current != nullptr) message(*current);
      }
    } catch (...) {
      LogFailure(current);
      ++i;
    }
  }
  --state.walking;
  CompactUpdating();
}

void BehaviourUpdater::RunUpdate() {
  Walk([](Behaviour& behaviour) { behaviour.Update(); });
}

void BehaviourUpdater::RunLateUpdate() {
  Walk([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void BehaviourUpdater::RunOnGUI(const std::function<void(Behaviour&)>& before,
                                 const std::function<void(Behaviour&)>& after) {
  Walk([&before, &after](Behaviour& behaviour) {
    before(behaviour);
    try {
      behaviour.OnGUI();
    } catch (...) {
      after(behaviour);
      throw;
    }
    after(behaviour);
  });
}

void BehaviourUpdater::RunOnGUI(const bool* touched, void (*before)(Behaviour&),
                                 void (*after)(Behaviour&)) {
  Walk([touched, before, after](Behaviour& behaviour) {
    if (*touched) before(behaviour);
    try {
      behaviour.OnGUI();
    } catch (...) {
      if (*touched) after(behaviour);
      throw;
    }
    if (*touched) after(behaviour);
  });
}

std::size_t BehaviourUpdater::UpdatingCount() {
  const List& list = State().lists[kUpdating];
  return list.items.size() - list.holes;
}

void BehaviourUpdater::Reset() {
  UpdaterState& state = State();
  for (List& list : state.lists) {
    for (Behaviour* behaviour : list.items) {
      if (behaviour != nullptr) {
        behaviour->updateList_ = -1;
        behaviour->updateSlot_ = -1;
      }
    }
    list.items.clear();
    list.holes = 0;
  }
  for (Behaviour* behaviour : state.startBatch) {
    if (behaviour != nullptr) behaviour->updateList_ = -1;
  }
  state.startBatch.clear();
  state.walking = 0;
}

}  // namespace Engine
