#pragma once
// The run's own settings, read from the environment by a start-up hook before the first
// scene loads: the backend API's base address (ORLITH_API_URL) and the server's public
// verification key for the key exchange (ORLITH_SERVER_VERIFICATION_KEY, Base64 of 32
// bytes), the realtime client's address (ORLITH_REALTIME_URL), the hub chat channel's
// (ORLITH_CHANNEL_URL) and the online session connection's and its alternative's
// (ORLITH_SESSION_URL, ORLITH_SESSION_URL_ALT). An unset variable keeps the compiled-in
// value; a malformed one is one error line naming the variable, and the compiled-in value
// (for the key: the placeholder, which trusts nothing) stays. docs/core-config.md lists them.
// Owned by: stateless. Thread: main thread (start-up).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Bootstrap {

class RunSettings {
 public:
  RunSettings() = delete;

  static constexpr std::string_view kApiUrlVariable = "ORLITH_API_URL";
  static constexpr std::string_view kServerKeyVariable = "ORLITH_SERVER_VERIFICATION_KEY";
  static constexpr std::string_view kRealtimeUrlVariable = "ORLITH_REALTIME_URL";
  static constexpr std::string_view kChannelUrlVariable = "ORLITH_CHANNEL_URL";
  static constexpr std::string_view kSessionUrlVariable = "ORLITH_SESSION_URL";
  static constexpr std::string_view kSessionUrlAltVariable = "ORLITH_SESSION_URL_ALT";

  // A variable's value, none when unset.
  using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

  // Applies what the lookup gives; the hook passes the process environment.
  static void Apply(const Lookup& lookup);
  static void ApplyFromEnvironment();

  // An absolute http(s) address with a host and no query or fragment.
  static bool IsUsableBaseUrl(std::string_view address);
  // An absolute ws(s) address with a host and no query or fragment.
  static bool IsUsableRealtimeUrl(std::string_view address);
};

}  // namespace Tarv::Bootstrap
