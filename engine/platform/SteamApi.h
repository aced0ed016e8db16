#pragma once
// The game-store SDK's flat entry points, as the system's sign-in glue calls them, served by
// a local stand-in: configured by environment variables (docs/platform.md) or by a test, it
// reports a persona name and a 64-bit user id and issues Web API tickets signed with a shared
// secret, which the loopback backend checks with SteamTicket::Verify. Unconfigured,
// initialisation fails with a message that says what to set, and the game runs without it.
// Owned by: static state, returned to "not initialised, configuration from the environment"
// by the static reset. Thread: main thread only, like the SDK's manual dispatch.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::SteamApi {

// ---- Types of the SDK ----------------------------------------------------------------------

using HAuthTicket = std::uint32_t;
inline constexpr HAuthTicket k_HAuthTicketInvalid = 0;

// Result codes of initialisation (0 is success).
enum class ESteamAPIInitResult : std::int32_t {
  OK = 0,
  FailedGeneric = 1,
  NoSteamClient = 2,
  VersionMismatch = 3,
};
// "k_ESteamAPIInitResult_OK", "k_ESteamAPIInitResult_NoSteamClient"...
std::string_view InitResultName(ESteamAPIInitResult result);

// Result codes of asynchronous calls (1 is success).
inline constexpr std::int32_t k_EResultOK = 1;
inline constexpr std::int32_t k_EResultFail = 2;
inline constexpr std::int32_t k_EResultTimeout = 16;

struct InitOutcome {
  ESteamAPIInitResult result = ESteamAPIInitResult::FailedGeneric;
  std::string errorMessage;  // empty on success
};

// The Web API ticket response, delivered through the manual dispatch of a later frame.
struct GetTicketForWebApiResponse {
  static constexpr std::int32_t k_iCallback = 168;
  static constexpr std::size_t kTicketCapacity = 2560;
  HAuthTicket authTicket = k_HAuthTicketInvalid;
  std::int32_t result = k_EResultFail;
  // Bytes of `ticket` in use. Comes from outside the program: a reader must check it
  // against kTicketCapacity.
  std::int32_t ticketLength = 0;
  std::array<std::uint8_t, kTicketCapacity> ticket{};
};

// One callback yielded by the manual dispatch.
struct CallbackMsg {
  std::int32_t callbackId = 0;
  std::variant<GetTicketForWebApiResponse> payload;
};

// ---- The flat entry points -----------------------------------------------------------------

// Initialises the SDK. The interface versions are checked for being non-empty only.
InitOutcome SteamInternal_SteamAPI_Init(std::string_view interfaceVersions);
void SteamAPI_Shutdown();
bool SteamAPI_IsInitialized();
// Moves due callbacks into the queue that GetNextCallback empties. Once a frame; a ticket
// response is due in a frame after its request's at the earliest.
void SteamAPI_ManualDispatch_RunFrame();
std::optional<CallbackMsg> SteamAPI_ManualDispatch_GetNextCallback();
// The persona name; empty while not initialised.
std::string SteamAPI_ISteamFriends_GetPersonaName();
// The 64-bit user id; 0 while not initialised.
std::uint64_t SteamAPI_ISteamUser_GetSteamID();
// Starts a ticket request for the named backend service; the response comes through the
// dispatch. k_HAuthTicketInvalid while not initialised, for an empty identity, or when no
// ticket secret is configured (a warning says which).
HAuthTicket SteamAPI_ISteamUser_GetAuthTicketForWebApi(std::string_view identity);
// Revokes a ticket; a response still pending for it is dropped.
void SteamAPI_ISteamUser_CancelAuthTicket(HAuthTicket ticket);

// ---- The stand-in's configuration ------------------------------------------------------------

struct StandInConfig {
  // Whether a user is configured at all; without one initialisation fails.
  bool configured = false;
  std::string personaName;
  std::uint64_t steamId = 0;
  // Initialisation fails on request (to try the game without the store).
  bool failInit = false;
  // The HMAC key of issued tickets, shared with the backend; empty: no tickets.
  std::string ticketSecret;
  // Why the environment did not give a usable configuration (empty when it did).
  std::string problem;

  // Test controls, not read from the environment.
  std::int32_t ticketResult = k_EResultOK;
  // Frames after the request's frame whose dispatch delivers the response; < 1 acts as 1.
  std::int32_t ticketResponseFrames = 1;
  bool ticketNeverAnswers = false;
};

// ORLITH_STORE_USER_ID, ORLITH_STORE_PERSONA, ORLITH_STORE_INIT_FAIL, ORLITH_STORE_TICKET_SECRET.
StandInConfig ConfigFromEnvironment();
// Replaces the environment's configuration until the static reset; read at the next init.
void SetConfigForTesting(StandInConfig config);

// What the stand-in did, for tests.
struct StandInJournal {
  std::int32_t initCalls = 0;
  std::int32_t shutdownCalls = 0;
  std::int32_t runFrameCalls = 0;
  std::vector<std::string> ticketIdentities;  // per request
  std::vector<HAuthTicket> cancelledTickets;
};
StandInJournal Journal();

// Queues a ticket response as the SDK would deliver it (tests of stray or late responses).
void QueueCallbackForTesting(GetTicketForWebApiResponse response);

}  // namespace Engine::SteamApi
