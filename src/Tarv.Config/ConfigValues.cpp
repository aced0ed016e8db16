#include "Tarv.Config/ConfigValues.h"

#include <mutex>
#include <utility>

#include "Tarv.Config/ConfigTexts.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Config {
namespace {

struct State {
  std::mutex mutex;
  ConfigValues::Addresses addresses = ConfigValues::CompiledIn();
  bool externalLinksAllowed = true;
};

State& Shared() {
  static State state;
  return state;
}

std::string Read(std::string ConfigValues::Addresses::*member) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  return state.addresses.*member;
}

void Write(std::string ConfigValues::Addresses::*member, std::string value) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.addresses.*member = std::move(value);
}

}  // namespace

ENGINE_STATIC_RESET("Tarv::Config::ConfigValues", { ConfigValues::Reset(); })

ConfigValues::Addresses ConfigValues::CompiledIn() {
  return {std::string(ConfigTexts::kBaseUrl), std::string(ConfigTexts::kRealtimeUrl),
          std::string(ConfigTexts::kChannelUrl), std::string(ConfigTexts::kSessionUrl),
          std::string(ConfigTexts::kSessionUrlAlt)};
}

std::string ConfigValues::GetBaseUrl() { return Read(&Addresses::baseUrl); }
std::string ConfigValues::GetRealtimeUrl() { return Read(&Addresses::realtimeUrl); }
std::string ConfigValues::GetChannelUrl() { return Read(&Addresses::channelUrl); }
std::string ConfigValues::GetSessionUrl() { return Read(&Addresses::sessionUrl); }
std::string ConfigValues::GetSessionUrlAlt() { return Read(&Addresses::sessionUrlAlt); }

void ConfigValues::SetAddressesForTesting(Addresses addresses) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.addresses = std::move(addresses);
}

void ConfigValues::SetBaseUrl(std::string baseUrl) { Write(&Addresses::baseUrl, std::move(baseUrl)); }

void ConfigValues::SetRealtimeUrl(std::string realtimeUrl) { Write(&Addresses::realtimeUrl, std::move(realtimeUrl)); }

void ConfigValues::SetChannelUrl(std::string channelUrl) { Write(&Addresses::channelUrl, std::move(channelUrl)); }

void ConfigValues::SetSessionUrl(std::string sessionUrl) { Write(&Addresses::sessionUrl, std::move(sessionUrl)); }

void ConfigValues::SetSessionUrlAlt(std::string sessionUrlAlt) { Write(&Addresses::sessionUrlAlt, std::move(sessionUrlAlt)); }

void ConfigValues::Reset() {
  SetAddressesForTesting(CompiledIn());
  SetExternalLinksAllowedForTesting(true);
}

bool ConfigValues::ExternalLinksAllowed() {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  return state.externalLinksAllowed;
}

void ConfigValues::SetExternalLinksAllowedForTesting(bool allowed) {
  auto& state = Shared();
  std::lock_guard lock(state.mutex);
  state.externalLinksAllowed = allowed;
}

}  // namespace Tarv::Config
