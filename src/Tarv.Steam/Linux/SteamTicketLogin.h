#pragma once
// The platform sign-in through the game store: a Web API ticket for the backend service,
// turned into upper-case hexadecimal and exchanged with the backend. One sign-in at a time;
// the ticket must arrive within 10 seconds of real time; every failure ends as a warning in
// the log and a result of nothing, and the ticket is cancelled whatever happened.
// Owned by: static state (the in-flight mark and the installed exchange). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Tarv.Steam/PlatformLoginResult.h"
#include "engine/platform/SteamApi.h"
#include "engine/runtime/Task.h"

namespace Tarv::Steam {

// The two texts of the backend's ticket-exchange answer.
struct PlatformTicketAnswer {
  std::optional<std::string> TextA;
  std::optional<std::string> TextB;
};

class SteamTicketLogin {
 public:
  SteamTicketLogin() = delete;

  static constexpr double kTicketTimeoutSeconds = 10.0;

  // The backend call that exchanges the ticket text (its answer, or nothing). Installed by the
  // backend client's unit, which sits above this one.
  using TicketExchange =
      std::function<Engine::Task<std::shared_ptr<PlatformTicketAnswer>>(std::string ticketHex)>;
  static void SetTicketExchange(TicketExchange exchange);

  // Nothing at once when the store is not initialised or a sign-in is in flight.
  static Engine::Task<std::shared_ptr<PlatformLoginResult>> LoginAsync();
  static bool IsInFlight();

  // Two upper-case hexadecimal digits per byte, in order, without separators.
  static std::string TicketToHex(std::span<const std::uint8_t> ticket);

  static void ResetStatics();
};

}  // namespace Tarv::Steam
