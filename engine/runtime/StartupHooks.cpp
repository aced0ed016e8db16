#include "engine/runtime/StartupHooks.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

struct Entry {
  StartupPhase phase;
  std::string name;
  StartupHooks::Hook hook;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

StartupHooks::Selection& CurrentSelection() {
  static StartupHooks::Selection selection;
  return selection;
}

}  // namespace

ENGINE_STATIC_RESET("Engine::StartupHooks", { CurrentSelection() = {}; })

void StartupHooks::Select(Selection selection) { CurrentSelection() = std::move(selection); }

void StartupHooks::Register(StartupPhase phase, std::string name, Hook hook) {
  Entries().push_back({phase, std::move(name), hook});
}

std::size_t StartupHooks::RunPhase(StartupPhase phase, const FailureHandler& onFailure) {
  std::size_t ran = 0;
  auto& entries = Entries();
  const Selection& selection = CurrentSelection();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].phase != phase) continue;
    if (selection && !selection(phase, entries[i].name)) continue;
    ++ran;
    if (!onFailure) {
      entries[i].hook();
      continue;
    }
    try {
      entries[i].hook();
    } catch (...) {
      onFailure(entries[i].name, std::current_exception());
    }
  }
  return ran;
}

std::size_t StartupHooks::RunBeforeSceneLoad() {
  std::size_t ran = 0;
  for (auto phase : {StartupPhase::SubsystemRegistration, StartupPhase::AfterAssembliesLoaded,
                     StartupPhase::BeforeSplashScreen, StartupPhase::BeforeSceneLoad}) {
    ran += RunPhase(phase);
  }
  return ran;
}

std::size_t StartupHooks::Count() { return Entries().size(); }

std::vector<std::string> StartupHooks::NamesInOrder() {
  std::vector<const Entry*> sorted;
  for (const auto& entry : Entries()) sorted.push_back(&entry);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Entry* a, const Entry* b) { return a->phase < b->phase; });
  std::vector<std::string> names;
  for (const auto* entry : sorted) names.push_back(entry->name);
  return names;
}

}  // namespace Engine
