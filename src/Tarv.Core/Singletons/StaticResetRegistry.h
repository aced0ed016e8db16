#pragma once
// The callbacks that return the statics of every single-instance component type to their
// start values. Each type registers one the first time its statics are used; the start-up
// reset hook runs them all, so every run (and every test) starts clean.
// Owned by: static state; the list only grows. Thread: main thread.

#include <cstddef>
#include <functional>

namespace Tarv::Core {

class StaticResetRegistry {
 public:
  StaticResetRegistry() = delete;

  // Appends; duplicates are kept.
  static void Register(std::function<void()> callback);
  // Runs every callback in registration order. One that throws stops the walk and its
  // exception leaves. Callbacks registered meanwhile wait for the next walk.
  static void ResetAll();
  static std::size_t Count();
};

}  // namespace Tarv::Core
