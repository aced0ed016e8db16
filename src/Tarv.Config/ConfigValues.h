#pragma once
// The compiled-in addresses of the backend API and of the three realtime services,
// with one seam through which tests and the local backend point them elsewhere.
// Owned by: static state, returned to the compiled-in texts by the static-reset list.
// Thread: any (locked); set the seam before the API client's first use (it reads once).

#include <string>

namespace Tarv::Config {

class ConfigValues {
 public:
  ConfigValues() = delete;

  struct Addresses {
    std::string baseUrl;
    std::string realtimeUrl;
    std::string channelUrl;
    std::string sessionUrl;
    std::string sessionUrlAlt;
  };

  // Base address of the backend API (the API client adds its path prefix).
  static std::string GetBaseUrl();
  // Address to which the realtime client connects.
  static std::string GetRealtimeUrl();
  // Address of the second realtime channel.
  static std::string GetChannelUrl();
  // Address of the online session connection, and its alternative.
  static std::string GetSessionUrl();
  static std::string GetSessionUrlAlt();

  // The realtime client's address (ConnectDefault), for a run pointed at its own backend.
  static void SetRealtimeUrl(std::string realtimeUrl);
  // The hub chat channel's address, for a run pointed at its own backend.
  static void SetChannelUrl(std::string channelUrl);
  // The online session connection's address (the flow mode's) and its alternative (the
  // message screens' mode's), for a run pointed at its own backend.
  static void SetSessionUrl(std::string sessionUrl);
  static void SetSessionUrlAlt(std::string sessionUrlAlt);
  // The run's base address of the backend API (the run settings read it from the
  // environment); the other four stay as they are.
  static void SetBaseUrl(std::string baseUrl);

  // The compiled-in texts (ConfigTexts.h).
  static Addresses CompiledIn();
  // The seam: replaces all five until the next static reset (or Reset).
  static void SetAddressesForTesting(Addresses addresses);
  static void Reset();

  // Whether screens may open web addresses and show their link buttons: on in this build;
  // the seam turns it off until the next static reset (or Reset).
  static bool ExternalLinksAllowed();
  static void SetExternalLinksAllowedForTesting(bool allowed);
};

}  // namespace Tarv::Config
