#pragma once
// The static-reset list: every piece of static state registers a callback that
// returns it to its start value. The test fixture runs them all before each test,
// so tests never see another test's statics.
// Thread: main thread only (registration may also happen during static init).

#include <functional>
#include <string>

namespace Engine {

class StaticReset {
 public:
  // Registers a reset under a name (the name only helps when a reset throws).
  static void Register(std::string name, std::function<void()> reset);
  // Runs every registered reset in registration order.
  static void ResetAll();
  static std::size_t Count();
};

}  // namespace Engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

// ENGINE_STATIC_RESET(name, { body; }) registers a reset at load time. Its flag is numbered by
// __COUNTER__, not by line: the unity build compiles several sources as one, and two of them may
// register on the same line.
#define ENGINE_STATIC_RESET(name, ...)                             \
  namespace {                                                      \
  const bool ENGINE_CONCAT(engineStaticReset_, __COUNTER__) = [] { \
    ::Engine::StaticReset::Register(name, [] __VA_ARGS__);         \
    return true;                                                   \
  }();                                                             \
  }
