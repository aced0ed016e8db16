#pragma once
// What the enemy unit, unit behaviour and summon view tests share: a stream that counts its
// draws and answers scripted values, a status table of slot 1 whose debuffs a test switches,
// a recorder of callbacks with the virtual time they came at, and a headless enemy (a unit
// with a visual carrying a UnitBehaviour and a data-driven action set, no animator).
// Owned by: the test. Thread: the test's thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.DataGame/Battle/ContentDefinition.h"
#include "Tarv.DataGame/Battle/DefinitionEntry.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing::EnemyKit {

// Answers the scripted values in order (then the lower bound, or 0), counting every draw.
class CountingStream final : public Engine::RandomStream {
 public:
  CountingStream() : Engine::RandomStream(1) {}
  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    ++draws;
    if (ints.empty()) return min;
    const std::int32_t value = ints.front();
    ints.pop_front();
    return value < min || value >= max ? min : value;
  }
  float Range(float min, float) override {
    ++draws;
    return min;
  }
  float Value() override {
    ++draws;
    return 0.0f;
  }
  double NextDouble() override {
    ++draws;
    if (doubles.empty()) return 0.0;
    const double value = doubles.front();
    doubles.pop_front();
    return value;
  }
  std::int32_t Next(std::int32_t) override {
    ++draws;
    return 0;
  }

  std::deque<std::int32_t> ints;
  std::deque<double> doubles;
  std::int32_t draws = 0;
};

// Slot 1: the debuffs a test made active, by unit id and key.
class StubStatuses final : public Tarv::Core::IStatusTableSlot {
 public:
  std::shared_ptr<Tarv::Core::StatusEntry> FindThird(const std::string&,
                                                     const std::string&) override {
    return nullptr;
  }
  std::shared_ptr<Tarv::Core::StatusEntry> FindBuff(const std::string&,
                                                    const std::string&) override {
    return nullptr;
  }
  std::shared_ptr<Tarv::Core::StatusEntry> FindDebuff(const std::string& unitId,
                                                      const std::string& key) override {
    if (active.count({unitId, key}) == 0) return nullptr;
    auto entry = std::make_shared<Tarv::Core::StatusEntry>();
    entry->Key = key;
    entry->Count = 2;
    return entry;
  }

  std::set<std::pair<std::string, std::string>> active;
};

// Callbacks by name with the seconds since Start().
class Timeline {
 public:
  void Start() { start_ = Engine::Time::ScaledTimeAsDouble(); }
  std::function<void()> Mark(std::string name) {
    return [this, name = std::move(name)] {
      events.emplace_back(name, Engine::Time::ScaledTimeAsDouble() - start_);
    };
  }
  std::int32_t Count(const std::string& name) const {
    std::int32_t count = 0;
    for (const auto& event : events) count += event.first == name ? 1 : 0;
    return count;
  }
  // The time of the first event of that name; -1 when there is none.
  double At(const std::string& name) const {
    for (const auto& event : events) {
      if (event.first == name) return event.second;
    }
    return -1.0;
  }

  std::vector<std::pair<std::string, double>> events;

 private:
  double start_ = 0.0;
};

// A waited time is right within one frame of 1/60 s for each wait in the chain that led to
// it (a wait ends on the first frame at or after its time).
inline void ExpectAbout(double expected, double actual, const std::string& what,
                        std::int32_t waits = 1) {
  EXPECT_LE(expected - 1e-6, actual) << what;
  EXPECT_NEAR(expected, actual, waits * TestWorld::kFrame + 1e-6) << what;
}

inline std::shared_ptr<Tarv::DataGame::DefinitionEntry> Entry(std::int32_t id,
                                                              std::int32_t order = 1,
                                                              std::int32_t weight = 1) {
  auto entry = std::make_shared<Tarv::DataGame::DefinitionEntry>();
  entry->Id = id;
  entry->AnimKey = "Action" + std::to_string(id);
  entry->Order = order;
  entry->Weight = weight;
  return entry;
}

inline Tarv::DataGame::EnemyStatsData Data(std::int32_t maxHp, std::int32_t maxEnergy = 40) {
  Tarv::DataGame::EnemyStatsData data;
  data.Key = "Goblin";
  data.Level = 3;
  data.MaxHp = maxHp;
  data.MaxEnergy = maxEnergy;
  data.Speed = 120;
  return data;
}

// A headless enemy: the unit, and its visual with the behaviour and the action set.
struct HeadlessEnemy {
  Engine::Ref<Tarv::DataGame::EnemyUnit> unit;
  Engine::Ref<Engine::GameObject> visual;
  Engine::Ref<Tarv::DataGame::UnitBehaviour> behaviour;
  Engine::Ref<Tarv::DataGame::ContentDefinition> actions;

  // The entries as the unit holds them (its own copies of the templates).
  const Tarv::DataGame::ContentDefinition::EntryList& Entries() const { return actions->Entries(); }
};

inline HeadlessEnemy MakeEnemy(
    TestWorld& world, const Tarv::DataGame::EnemyStatsData& data,
    const std::vector<std::shared_ptr<Tarv::DataGame::DefinitionEntry>>& templates,
    Engine::RandomStream* random, bool useRotation = true) {
  HeadlessEnemy enemy;
  enemy.unit = world.CreateWith<Tarv::DataGame::EnemyUnit>("Enemy");
  enemy.unit->SetId("enemy-1");
  enemy.visual = world.CreateObject("Visual");
  enemy.behaviour = enemy.visual->AddComponent<Tarv::DataGame::UnitBehaviour>();
  enemy.behaviour->SetUseRotation(useRotation);
  enemy.actions = enemy.visual->AddComponent<Tarv::DataGame::ContentDefinition>();
  enemy.actions->EntryTemplates() = templates;
  enemy.unit->SetRandomStream(random);
  enemy.unit->AttachVisual(enemy.visual, [data](std::shared_ptr<Tarv::DataGame::EnemyStats> stats) {
    auto fromData = Tarv::DataGame::EnemyStats::FromData(data);
    fromData->UseRotation = stats->UseRotation;
    return fromData;
  });
  return enemy;
}

}  // namespace Orlith::Testing::EnemyKit
