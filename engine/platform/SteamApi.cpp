#include "engine/platform/SteamApi.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <deque>

#include "engine/platform/SteamTicket.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Engine::SteamApi {
namespace {

constexpr std::string_view kUserIdVariable = "ORLITH_STORE_USER_ID";
constexpr std::string_view kPersonaVariable = "ORLITH_STORE_PERSONA";
constexpr std::string_view kInitFailVariable = "ORLITH_STORE_INIT_FAIL";
constexpr std::string_view kSecretVariable = "ORLITH_STORE_TICKET_SECRET";
constexpr std::string_view kDefaultPersona = "Player";

struct PendingTicket {
  HAuthTicket handle = k_HAuthTicketInvalid;
  std::int32_t dueFrame = 0;  // delivered by the first dispatch in this frame or later
  GetTicketForWebApiResponse response;
};

struct State {
  std::optional<StandInConfig> testConfig;
  StandInConfig active;  // the configuration read by the last successful init
  bool initialized = false;
  HAuthTicket nextTicket = 1;
  std::vector<PendingTicket> pending;
  std::deque<CallbackMsg> ready;
  StandInJournal journal;
};

State& Get() {
  static State state;
  return state;
}

std::optional<std::string> Variable(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool IsTrue(std::string_view text) {
  return text == "1" || text == "true" || text == "yes" || text == "on";
}

}  // namespace

std::string_view InitResultName(ESteamAPIInitResult result) {
  switch (result) {
    case ESteamAPIInitResult::OK:
      return "k_ESteamAPIInitResult_OK";
    case ESteamAPIInitResult::FailedGeneric:
      return "k_ESteamAPIInitResult_FailedGeneric";
    case ESteamAPIInitResult::NoSteamClient:
      return "k_ESteamAPIInitResult_NoSteamClient";
    case ESteamAPIInitResult::VersionMismatch:
      return "k_ESteamAPIInitResult_VersionMismatch";
  }
  return "k_ESteamAPIInitResult_Unknown";
}

StandInConfig ConfigFromEnvironment() {
  StandInConfig config;
  const auto userId = Variable(kUserIdVariable);
  if (!userId || userId->empty()) {
    config.problem = "the game store is not configured: set " + std::string(kUserIdVariable) +
                     " (and " + std::string(kPersonaVariable) + ", " +
                     std::string(kSecretVariable) + ") to sign in through it";
    return config;
  }
  std::uint64_t id = 0;
  const char* end = userId->data() + userId->size();
  const auto parsed = std::from_chars(userId->data(), end, id);
  if (parsed.ec != std::errc() || parsed.ptr != end || id == 0) {
    config.problem = std::string(kUserIdVariable) + " must be a non-zero 64-bit decimal id, not '" +
                     *userId + "'";
    return config;
  }
  config.configured = true;
  config.steamId = id;
  const auto persona = Variable(kPersonaVariable);
  config.personaName = persona && !persona->empty() ? *persona : std::string(kDefaultPersona);
  if (const auto fail = Variable(kInitFailVariable)) config.failInit = IsTrue(*fail);
  if (const auto secret = Variable(kSecretVariable)) config.ticketSecret = *secret;
  return config;
}

void SetConfigForTesting(StandInConfig config) { Get().testConfig = std::move(config); }

StandInJournal Journal() { return Get().journal; }

InitOutcome SteamInternal_SteamAPI_Init(std::string_view interfaceVersions) {
  State& state = Get();
  ++state.journal.initCalls;
  InitOutcome outcome;
  if (state.initialized) {
    outcome.result = ESteamAPIInitResult::OK;
    return outcome;
  }
  if (interfaceVersions.empty()) {
    outcome.result = ESteamAPIInitResult::VersionMismatch;
    outcome.errorMessage = "no interface versions were given to check";
    return outcome;
  }
  StandInConfig config = state.testConfig ? *state.testConfig : ConfigFromEnvironment();
  if (!config.configured) {
    outcome.result = ESteamAPIInitResult::NoSteamClient;
    outcome.errorMessage =
        config.problem.empty() ? "the game store is not configured" : config.problem;
    return outcome;
  }
  if (config.failInit) {
    outcome.result = ESteamAPIInitResult::FailedGeneric;
    outcome.errorMessage = "initialisation failure requested by " + std::string(kInitFailVariable);
    return outcome;
  }
  state.active = std::move(config);
  state.initialized = true;
  outcome.result = ESteamAPIInitResult::OK;
  return outcome;
}

void SteamAPI_Shutdown() {
  State& state = Get();
  ++state.journal.shutdownCalls;
  state.initialized = false;
  state.pending.clear();
  state.ready.clear();
}

bool SteamAPI_IsInitialized() { return Get().initialized; }

void SteamAPI_ManualDispatch_RunFrame() {
  State& state = Get();
  ++state.journal.runFrameCalls;
  if (!state.initialized) return;
  // Due responses leave in request order.
  std::vector<PendingTicket> still;
  for (PendingTicket& ticket : state.pending) {
    if (Time::FrameCount() < ticket.dueFrame) {
      still.push_back(std::move(ticket));
      continue;
    }
    CallbackMsg message;
    message.callbackId = GetTicketForWebApiResponse::k_iCallback;
    message.payload = ticket.response;
    state.ready.push_back(std::move(message));
  }
  state.pending = std::move(still);
}

std::optional<CallbackMsg> SteamAPI_ManualDispatch_GetNextCallback() {
  State& state = Get();
  if (state.ready.empty()) return std::nullopt;
  CallbackMsg message = std::move(state.ready.front());
  state.ready.pop_front();
  return message;
}

std::string SteamAPI_ISteamFriends_GetPersonaName() {
  const State& state = Get();
  return state.initialized ? state.active.personaName : std::string();
}

std::uint64_t SteamAPI_ISteamUser_GetSteamID() {
  const State& state = Get();
  return state.initialized ? state.active.steamId : 0;
}

HAuthTicket SteamAPI_ISteamUser_GetAuthTicketForWebApi(std::string_view identity) {
  State& state = Get();
  if (!state.initialized) return k_HAuthTicketInvalid;
  state.journal.ticketIdentities.emplace_back(identity);
  if (identity.empty() || identity.size() > 255) {
    Debug::LogWarning("game store: a ticket needs an identity of 1 to 255 bytes");
    return k_HAuthTicketInvalid;
  }
  if (state.active.ticketSecret.empty()) {
    Debug::LogWarning("game store: no ticket issued, " + std::string(kSecretVariable) +
                      " is not set");
    return k_HAuthTicketInvalid;
  }
  const HAuthTicket handle = state.nextTicket++;
  if (state.nextTicket == k_HAuthTicketInvalid) state.nextTicket = 1;
  if (state.active.ticketNeverAnswers) return handle;

  PendingTicket pending;
  pending.handle = handle;
  // Never inside the frame of the request, as the SDK answers from its own thread.
  pending.dueFrame = Time::FrameCount() + std::max(1, state.active.ticketResponseFrames);
  pending.response.authTicket = handle;
  pending.response.result = state.active.ticketResult;
  if (state.active.ticketResult == k_EResultOK) {
    SteamTicketClaims claims;
    claims.steamId = state.active.steamId;
    claims.identity = std::string(identity);
    claims.issuedAtUnixSeconds = Clock::UtcNow().ToUnixTimeSeconds();
    claims.serial = handle;
    const std::vector<std::uint8_t> bytes = SteamTicket::Issue(claims, state.active.ticketSecret);
    std::copy(bytes.begin(), bytes.end(), pending.response.ticket.begin());
    pending.response.ticketLength = static_cast<std::int32_t>(bytes.size());
  }
  state.pending.push_back(std::move(pending));
  return handle;
}

void SteamAPI_ISteamUser_CancelAuthTicket(HAuthTicket ticket) {
  State& state = Get();
  state.journal.cancelledTickets.push_back(ticket);
  std::erase_if(state.pending, [ticket](const PendingTicket& p) { return p.handle == ticket; });
}

void QueueCallbackForTesting(GetTicketForWebApiResponse response) {
  CallbackMsg message;
  message.callbackId = GetTicketForWebApiResponse::k_iCallback;
  message.payload = response;
  Get().ready.push_back(std::move(message));
}

ENGINE_STATIC_RESET("Engine::SteamApi stand-in", { Get() = State(); })

}  // namespace Engine::SteamApi
