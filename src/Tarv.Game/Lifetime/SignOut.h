#pragma once
// The sign-out every flow shares: the remembered sign-in is forgotten (both preference stores,
// saved), the account cleared, the session reset published (its clean-ups run on it), the
// screen state reset (the display texts stay) and the sign-in scene opened 0.4 s of game time
// later. Ended is the same for a session token the backend refused for good: once for a burst
// of refusals (a hub's reads fail together), and the sign-in scene owes the player a notice
// saying the sign-in has ended, which its panel takes when it starts.
// Owned by: static state, returned to its start by the static-reset list. Thread: main thread.

#include <exception>
#include <string_view>

namespace Tarv::Game {

class SignOut {
 public:
  SignOut() = delete;

  static constexpr float kDelaySeconds = 0.4f;
  // The warning Ended writes once.
  static constexpr std::string_view kEndedLog =
      "the backend refused the session token: the sign-in has ended, back to the sign-in";

  // A 401 that is not the expired-session answer while a session token is in use: the
  // backend refused the token itself, after any renewal of the session the client tried
  // (and, while an Ended sign-out is under way, any such 401 of the same burst).
  // ApiErrorHandler ends the sign-in for it (no notice, no report), and an action's failure
  // line for it is a warning.
  static bool IsTokenRefused(std::exception_ptr failure);

  static void Run();
  // The refused token's sign-out; a second call before the sign-in scene took the notice
  // changes nothing.
  static void Ended();
  // Whether a sign-out of Ended is under way (its notice not yet taken).
  static bool EndedPending();
  // True once after Ended: the notice is the caller's to show.
  static bool TakeEndedNotice();
};

}  // namespace Tarv::Game
