#pragma once
// The single-flight session refresh: when calls meet an expired session together, one key
// exchange runs and the others find the new session installed.
// Owned by: static state (the gate), replaced by the static reset. Thread: main thread.

#include <optional>
#include <string>

#include "engine/runtime/SemaphoreSlim.h"
#include "engine/runtime/Task.h"

namespace Tarv::Http {

class SessionRefresher {
 public:
  SessionRefresher() = delete;

  // True when a session other than failedSessionId (the one the failed request was
  // built under; none when it had none) is active afterwards. Runs the key exchange
  // only when no other refresh replaced that session first; its errors pass on, the gate
  // is released either way.
  static Engine::Task<bool> Run(std::optional<std::string> failedSessionId);

  // The one-slot gate that admits one refresh at a time.
  static Engine::SemaphoreSlim& Gate();
};

}  // namespace Tarv::Http
