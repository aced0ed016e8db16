// The scene layer's hot paths against their anchors:
//  - Update dispatch over 10,000 behaviours against a plain loop of virtual calls (goal: <= 3x);
//  - the Ref liveness test against weak_ptr::expired();
//  - Instantiate of a 100-object prefab with 300 components (goal: under 1 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/internal/Lifecycle.h"

namespace {

constexpr int kBehaviours = 10000;

// ---- Update dispatch ----

int updates = 0;

class Ticker : public Engine::Behaviour {
  ENGINE_COMPONENT(Ticker, Engine::Behaviour)

 protected:
  void Update() override { ++updates; }
};

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct PlainTicker : PlainBase {
  void Update() override { ++updates; }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
  std::vector<std::shared_ptr<PlainBase>> owned;
  std::vector<PlainBase*> list;
  for (int i = 0; i < kBehaviours; ++i) {
    owned.push_back(std::make_shared<PlainTicker>());
    list.push_back(owned.back().get());
  }
  for (auto _ : state) {
    for (PlainBase* item : list) {
      benchmark::DoNotOptimize(item);  // a real virtual call, as the engine makes it
      item->Update();
    }
    benchmark::DoNotOptimize(updates);
  }
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop);

// The same loop over objects laid out as the engine's are: each as large as a Ticker and
// allocated between a GameObject-sized and a Transform-sized block, two derived types.
struct PlainTickerB : PlainBase {
  void Update() override { updates += 2; }
};
template <class Base>
struct Padded : Base {
  char padding[sizeof(Ticker) > sizeof(Base) ? sizeof(Ticker) - sizeof(Base) : 1] = {};
};

void BM_PlainVirtualLoopEngineLayout(benchmark::State& state) {
  std::vector<std::shared_ptr<void>> neighbours;
  std::vector<std::shared_ptr<PlainBase>> owned;
  std::vector<PlainBase*> list;
  for (int i = 0; i < kBehaviours; ++i) {
    neighbours.push_back(std::make_shared<Engine::GameObject>());
    neighbours.push_back(std::make_shared<Engine::Transform>());
    if (i % 2 == 0) {
      owned.push_back(std::make_shared<Padded<PlainTicker>>());
    } else {
      owned.push_back(std::make_shared<Padded<PlainTickerB>>());
    }
    list.push_back(owned.back().get());
  }
  for (auto _ : state) {
    for (PlainBase* item : list) {
      benchmark::DoNotOptimize(item);
      item->Update();
    }
    benchmark::DoNotOptimize(updates);
  }
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoopEngineLayout);

void BM_UpdateDispatch(benchmark::State& state) {
  Engine::Player::Reset();
  for (int i = 0; i < kBehaviours; ++i) {
    Engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
  }
  Engine::Player::RunFrame(0.0);  // every behaviour started
  for (auto _ : state) {
    Engine::BehaviourUpdater::RunUpdate();
    benchmark::DoNotOptimize(updates);
  }
  state.SetItemsProcessed(state.iterations() * kBehaviours);
  Engine::Player::Reset();
}
BENCHMARK(BM_UpdateDispatch);

// A whole frame: Start check, Update, coroutines, LateUpdate, end of frame, destroys.
void BM_FrameWith10000Behaviours(benchmark::State& state) {
  Engine::Player::Reset();
  for (int i = 0; i < kBehaviours; ++i) {
    Engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
  }
  Engine::Player::RunFrame(0.0);
  for (auto _ : state) Engine::Player::RunFrame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * kBehaviours);
  Engine::Player::Reset();
}
BENCHMARK(BM_FrameWith10000Behaviours);

// ---- Liveness ----

// Both tests run over the same 1,000 GameObjects, half of them destroyed.
struct LivenessFixture {
  LivenessFixture() {
    Engine::Player::Reset();
    for (int i = 0; i < 1000; ++i) refs.push_back(Engine::GameObject::Create("Alive"));
    for (const auto& ref : refs) weaks.push_back(ref->weak_from_this());
    for (int i = 0; i < 1000; i += 2) Engine::Object::DestroyImmediate(refs[i]);
    Engine::Player::RunFrame(0.0);  // the destroyed ones' memory is released
  }
  ~LivenessFixture() {
    refs.clear();
    Engine::Player::Reset();
  }
  std::vector<Engine::Ref<Engine::GameObject>> refs;
  std::vector<std::weak_ptr<Engine::Object>> weaks;
};

void BM_RefLiveness(benchmark::State& state) {
  LivenessFixture fixture;
  for (auto _ : state) {
    int alive = 0;
    for (const auto& ref : fixture.refs) alive += ref ? 1 : 0;
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RefLiveness);

void BM_WeakPtrExpired(benchmark::State& state) {
  LivenessFixture fixture;
  for (auto _ : state) {
    int alive = 0;
    for (const auto& weak : fixture.weaks) alive += weak.expired() ? 0 : 1;
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_WeakPtrExpired);

// ---- Instantiate ----

class Slot : public Engine::Behaviour {
  ENGINE_COMPONENT(Slot, Engine::Behaviour)
  ENGINE_FIELDS_INLINE(target_, weight_, title_)

 private:
  Engine::Ref<Engine::GameObject> target_;
  float weight_ = 0.0f;
  std::string title_;
};

class Marker : public Engine::Behaviour {
  ENGINE_COMPONENT(Marker, Engine::Behaviour)
  ENGINE_FIELDS_INLINE(slot_, neighbours_, offset_)

 private:
  Engine::Ref<Slot> slot_;
  std::vector<Engine::Ref<Engine::GameObject>> neighbours_;
  Engine::Vector3 offset_;
};

// 100 objects (a root with 9 groups of 11), each with its Transform, a Slot and a Marker:
// 300 components, most holding references inside the prefab.
std::string PrefabDocument() {
  int next = 1;
  auto object = [&next](const std::string& name, const std::string& children) {
    const int self = next;
    const int slot = next + 1;
    next += 3;
    return "{\"name\": \"" + name + "\", \"id\": " + std::to_string(self) +
           ", \"components\": [{\"type\": \"Slot\", \"id\": " + std::to_string(slot) +
           ", \"fields\": {\"target\": {\"ref\": 1}, \"weight\": 0.5, \"title\": \"" + name +
           "\"}}, {\"type\": \"Marker\", \"fields\": {\"slot\": {\"ref\": " + std::to_string(slot) +
           "}, \"neighbours\": [{\"ref\": 1}, {\"ref\": " + std::to_string(self) +
           "}], \"offset\": [1, 2, 3]}}], \"children\": [" + children + "]}";
  };
  std::string groups;
  for (int g = 0; g < 9; ++g) {
    const std::string groupName = "Group" + std::to_string(g);
    std::string leaves;
    for (int l = 0; l < 10; ++l) {
      if (l > 0) leaves += ", ";
      leaves += object(groupName + "Leaf" + std::to_string(l), "");
    }
    if (g > 0) groups += ", ";
    groups += object(groupName, leaves);
  }
  return "{\"objects\": [" + object("Root", groups) + "]}";
}

void BM_Instantiate100Objects300Components(benchmark::State& state) {
  Engine::Player::Reset();
  auto prefab = Engine::PrefabData::FromJson(PrefabDocument());
  Engine::Ref<Engine::GameObject> root = prefab->Root();
  std::size_t components = 0;
  root->VisitComponentsInChildren(true, [&components](Engine::Component&) {
    ++components;
    return true;
  });
  if (components != 300) state.SkipWithError("the prefab does not hold 300 components");
  for (auto _ : state) {
    Engine::Ref<Engine::GameObject> copy = Engine::Object::Instantiate(root);
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    Engine::Object::DestroyImmediate(copy);
    Engine::Player::RunFrame(0.0);  // releases the copy's memory
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 100);
  prefab.reset();
  Engine::Player::Reset();
}
BENCHMARK(BM_Instantiate100Objects300Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
