#include "Tarv.Bootstrap/RunSettings.h"

#include <cstdlib>
#include <string>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/ServerKeyConfig.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/scene/Debug.h"

namespace Tarv::Bootstrap {

bool RunSettings::IsUsableBaseUrl(std::string_view address) {
  std::string_view rest;
  if (address.starts_with("http://")) {
    rest = address.substr(7);
  } else if (address.starts_with("https://")) {
    rest = address.substr(8);
  } else {
    return false;
  }
  if (rest.find_first_of("?# \t\r\n") != std::string_view::npos) return false;
  const std::string_view host = rest.substr(0, rest.find('/'));
  return !host.empty() && host.front() != ':';
}

bool RunSettings::IsUsableRealtimeUrl(std::string_view address) {
  std::string_view rest;
  if (address.starts_with("ws://")) {
    rest = address.substr(5);
  } else if (address.starts_with("wss://")) {
    rest = address.substr(6);
  } else {
    return false;
  }
  if (rest.find_first_of("?# \t\r\n") != std::string_view::npos) return false;
  const std::string_view host = rest.substr(0, rest.find('/'));
  return !host.empty() && host.front() != ':';
}

namespace {

// A socket address from the environment: taken when absolute ws(s) without a query, else one
// error line naming the variable, and the compiled-in address stays.
void ApplySocketUrl(const RunSettings::Lookup& lookup, std::string_view variable,
                    std::string (*get)(), void (*set)(std::string)) {
  std::optional<std::string> url = lookup(variable);
  if (!url) return;
  if (RunSettings::IsUsableRealtimeUrl(*url)) {
    set(*url);
    return;
  }
  Engine::Debug::LogError(std::string("run settings: ") + std::string(variable) +
                          " is not an absolute ws(s) address without a query; the "
                          "compiled-in address " +
                          get() + " stays");
}

}  // namespace

void RunSettings::Apply(const Lookup& lookup) {
  if (std::optional<std::string> url = lookup(kApiUrlVariable)) {
    // One trailing separator is the usual way of writing a base; the client adds its own.
    std::string address = *url;
    if (address.size() > 1 && address.back() == '/') address.pop_back();
    if (IsUsableBaseUrl(address)) {
      Config::ConfigValues::SetBaseUrl(address);
    } else {
      Engine::Debug::LogError(std::string("run settings: ") + std::string(kApiUrlVariable) +
                              " is not an absolute http(s) address without a query; the "
                              "compiled-in address " +
                              Config::ConfigValues::GetBaseUrl() + " stays");
    }
  }
  ApplySocketUrl(lookup, kRealtimeUrlVariable, &Config::ConfigValues::GetRealtimeUrl,
                 &Config::ConfigValues::SetRealtimeUrl);
  ApplySocketUrl(lookup, kChannelUrlVariable, &Config::ConfigValues::GetChannelUrl,
                 &Config::ConfigValues::SetChannelUrl);
  ApplySocketUrl(lookup, kSessionUrlVariable, &Config::ConfigValues::GetSessionUrl,
                 &Config::ConfigValues::SetSessionUrl);
  ApplySocketUrl(lookup, kSessionUrlAltVariable, &Config::ConfigValues::GetSessionUrlAlt,
                 &Config::ConfigValues::SetSessionUrlAlt);
  if (std::optional<std::string> key = lookup(kServerKeyVariable)) {
    if (!Config::ServerKeyConfig::SetVerificationKey(*key)) {
      // The text is a public key, but it is not echoed: a mistyped secret may stand there.
      Engine::Debug::LogError(std::string("run settings: ") + std::string(kServerKeyVariable) +
                              " is not Base64 of a 32-byte public key; the compiled-in key "
                              "stays");
    }
  }
}

void RunSettings::ApplyFromEnvironment() {
  Apply([](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
  });
}

}  // namespace Tarv::Bootstrap

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad,
                    &Tarv::Bootstrap::RunSettings::ApplyFromEnvironment)
