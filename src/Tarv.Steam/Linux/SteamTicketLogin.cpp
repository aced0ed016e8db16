#include "Tarv.Steam/Linux/SteamTicketLogin.h"

#include <exception>
#include <utility>
#include <variant>
#include <vector>

#include "Tarv.Steam/Linux/SteamCallbacks.h"
#include "Tarv.Steam/Linux/SteamHost.h"
#include "Tarv.Steam/SteamTexts.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Hex.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Tarv::Steam {
namespace {

namespace Api = Engine::SteamApi;
using Ticket = std::vector<std::uint8_t>;

struct LoginState {
  bool inFlight = false;
  SteamTicketLogin::TicketExchange exchange;
};

LoginState& State() {
  static LoginState state;
  return state;
}

// The ticket response handler: completes the wait of the ticket it was registered for.
void OnTicketResponse(Api::HAuthTicket expected, const Engine::TaskCompletionSource<Ticket>& ticket,
                      const Api::GetTicketForWebApiResponse& response) {
  if (expected == Api::k_HAuthTicketInvalid || response.authTicket != expected) return;
  if (response.result != Api::k_EResultOK) {
    ticket.TrySetException(std::make_exception_ptr(Engine::InvalidOperationError(
        Engine::Format(SteamTexts::kTicketFailedFormat, response.result))));
    return;
  }
  // The length comes from outside: never read past the response's buffer.
  if (response.ticketLength < 0 ||
      static_cast<std::size_t>(response.ticketLength) > response.ticket.size()) {
    ticket.TrySetException(std::make_exception_ptr(Engine::InvalidOperationError(
        Engine::Format(SteamTexts::kTicketLengthFormat, response.ticketLength))));
    return;
  }
  ticket.TrySetResult(
      Ticket(response.ticket.begin(), response.ticket.begin() + response.ticketLength));
}

// The wait for one ticket. The completion source lives only in the registered handler, so
// releasing the registration abandons the wait and nothing keeps it alive.
struct TicketWait {
  std::shared_ptr<Api::HAuthTicket> handle;
  Engine::Task<Ticket> ticket;
  SteamCallbacks::Registration registration;
};

TicketWait BeginTicketWait() {
  auto handle = std::make_shared<Api::HAuthTicket>(Api::k_HAuthTicketInvalid);
  Engine::TaskCompletionSource<Ticket> source;
  TicketWait wait;
  wait.handle = handle;
  wait.ticket = source.GetTask();
  wait.registration = SteamCallbacks::Register(
      Api::GetTicketForWebApiResponse::k_iCallback,
      [handle, source](const Api::CallbackMsg& message) {
        if (const auto* response = std::get_if<Api::GetTicketForWebApiResponse>(&message.payload)) {
          OnTicketResponse(*handle, source, *response);
        }
      });
  return wait;
}

// Completes (with nothing) after the delay, unless cancelled.
Engine::Task<Ticket> TimeoutAfter(double seconds, Engine::CancellationToken token) {
  co_await Engine::Delay(seconds, token);
  co_return Ticket();
}

}  // namespace

void SteamTicketLogin::SetTicketExchange(TicketExchange exchange) {
  State().exchange = std::move(exchange);
}

bool SteamTicketLogin::IsInFlight() { return State().inFlight; }

std::string SteamTicketLogin::TicketToHex(std::span<const std::uint8_t> ticket) {
  return Engine::Hex::EncodeUpper(ticket);
}

void SteamTicketLogin::ResetStatics() { State() = LoginState(); }

Engine::Task<std::shared_ptr<PlatformLoginResult>> SteamTicketLogin::LoginAsync() {
  if (!SteamHost::Initialized() || State().inFlight) co_return nullptr;
  State().inFlight = true;
  std::shared_ptr<Api::HAuthTicket> handle;
  std::shared_ptr<PlatformLoginResult> result;
  try {
    // Registered before the request, released whenever this block is left.
    TicketWait wait = BeginTicketWait();
    handle = wait.handle;
    *handle = Api::SteamAPI_ISteamUser_GetAuthTicketForWebApi(SteamTexts::kTicketIdentity);
    if (*handle == Api::k_HAuthTicketInvalid) {
      throw Engine::InvalidOperationError(std::string(SteamTexts::kInvalidTicketMessage));
    }
    Engine::CancellationTokenSource timeout;
    std::vector<Engine::Task<Ticket>> race;
    race.push_back(std::move(wait.ticket));
    race.push_back(TimeoutAfter(kTicketTimeoutSeconds, timeout.Token()));
    const std::size_t first = co_await Engine::WhenAny(race);
    timeout.Cancel();
    if (first != 0) throw Engine::TimeoutError(std::string(SteamTexts::kTimeoutMessage));
    const Ticket bytes = std::move(race[0]).Result();
    const std::string ticketHex = TicketToHex(bytes);
    const TicketExchange exchange = State().exchange;
    if (!exchange) throw Engine::InvalidOperationError(std::string(SteamTexts::kNoExchangeMessage));
    const std::shared_ptr<PlatformTicketAnswer> answer = co_await exchange(ticketHex);
    Engine::Debug::Log(SteamTexts::kSignInSucceeded);
    if (answer) {
      result = std::make_shared<PlatformLoginResult>();
      result->TextA = answer->TextA.value_or(std::string());
      result->TextB = answer->TextB.value_or(std::string());
    }
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string(SteamTexts::kWarningPrefix) + error.what());
    result = nullptr;
  }
  if (handle && *handle != Api::k_HAuthTicketInvalid)
    Api::SteamAPI_ISteamUser_CancelAuthTicket(*handle);
  State().inFlight = false;
  co_return result;
}

ENGINE_STATIC_RESET("Tarv::Steam::SteamTicketLogin",
                    { Tarv::Steam::SteamTicketLogin::ResetStatics(); })

}  // namespace Tarv::Steam
