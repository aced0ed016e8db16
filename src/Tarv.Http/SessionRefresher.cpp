#include "Tarv.Http/SessionRefresher.h"

#include <exception>
#include <memory>
#include <utility>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/SecureSessionHandshake.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Http {
namespace {

using Tarv::Core::SessionCrypto;

// Held by shared pointer: a refresh in flight keeps the gate it took, even across the
// static reset that replaces it.
std::shared_ptr<Engine::SemaphoreSlim>& GateSlot() {
  static std::shared_ptr<Engine::SemaphoreSlim> gate;
  return gate;
}

std::shared_ptr<Engine::SemaphoreSlim> SharedGate() {
  auto& gate = GateSlot();
  if (!gate) gate = std::make_shared<Engine::SemaphoreSlim>(1, 1);
  return gate;
}

ENGINE_STATIC_RESET("Tarv::Http::SessionRefresher", { GateSlot().reset(); })

// Another refresh has already replaced the failed session.
bool Replaced(const std::optional<std::string>& failedSessionId) {
  return SessionCrypto::IsActive() && SessionCrypto::GetSessionId() != failedSessionId;
}

}  // namespace

Engine::SemaphoreSlim& SessionRefresher::Gate() { return *SharedGate(); }

Engine::Task<bool> SessionRefresher::Run(std::optional<std::string> failedSessionId) {
  if (Replaced(failedSessionId)) co_return true;
  const std::shared_ptr<Engine::SemaphoreSlim> gate = SharedGate();
  co_await gate->WaitAsync();
  std::exception_ptr failure;
  bool renewed = false;
  try {
    if (Replaced(failedSessionId)) {
      renewed = true;
    } else {
      const std::shared_ptr<HandshakeResponse> response = co_await SecureSessionHandshake::Run();
      renewed = response != nullptr && SessionCrypto::IsActive();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  gate->Release();
  if (failure) std::rethrow_exception(failure);
  co_return renewed;
}

}  // namespace Tarv::Http
