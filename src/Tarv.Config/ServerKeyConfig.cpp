#include "Tarv.Config/ServerKeyConfig.h"

#include <mutex>
#include <utility>

#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Config {
namespace {

// The deployment's key, from the build; the placeholder when the build gives none.
#ifdef TARV_SERVER_VERIFICATION_KEY
constexpr std::string_view kCompiledKey = TARV_SERVER_VERIFICATION_KEY;
#else
constexpr std::string_view kCompiledKey = ServerKeyConfig::kPlaceholder;
#endif

struct State {
  std::mutex mutex;
  std::string key{kCompiledKey};
};

State& GetState() {
  static State state;
  return state;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv::Config::ServerKeyConfig", { ServerKeyConfig::Reset(); })

std::string ServerKeyConfig::VerificationKey() {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.key;
}

bool ServerKeyConfig::IsConfigured() { return IsUsableKey(VerificationKey()); }

bool ServerKeyConfig::IsUsableKey(std::string_view key) {
  if (key.empty() || key.starts_with(kPlaceholder)) return false;
  try {
    return Engine::Base64::Decode(key).size() == 32;
  } catch (const Engine::FormatError&) {
    return false;
  }
}

bool ServerKeyConfig::SetVerificationKey(std::string base64Key) {
  if (!IsUsableKey(base64Key)) return false;
  SetVerificationKeyForTesting(std::move(base64Key));
  return true;
}

void ServerKeyConfig::SetVerificationKeyForTesting(std::string base64Key) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  state.key = std::move(base64Key);
}

void ServerKeyConfig::Reset() { SetVerificationKeyForTesting(std::string(kCompiledKey)); }

}  // namespace Tarv::Config
