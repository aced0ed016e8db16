#pragma once
// The values of the signed-in session that several services share: the session's
// versioned store of the player state (the one the state-changing endpoints commit to,
// Http::SessionStateStore), the mirror of the profile's first value, the signed-in flag,
// the login name entered at sign-in and the player id text.
// Owned by: static state, back to its start values by the static reset. Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.Http/Endpoints/SessionStateStore.h"

namespace Tarv::Managers {

class SessionValues {
 public:
  SessionValues() = delete;

  using StateStore = Http::SessionStateStore::Store;
  // The installed store; NullReferenceError when it was removed.
  static StateStore& Store();

  static std::int64_t ProfileValue();
  static void SetProfileValue(std::int64_t value);
  static bool SignedIn();
  static void SetSignedIn(bool value);
  // Lower-cased and trimmed by the sign-in flow.
  static const std::string& LoginName();
  static void SetLoginName(std::string name);
  // The decimal player id of the loaded profile.
  static const std::string& PlayerId();
  static void SetPlayerId(std::string id);

  // Test switches of the battle rules, all off by default: party units never fall below 1 HP;
  // with that, opponents may still fall; the leader's command phase has no countdown.
  static bool KeepUnitsAlive();
  static void SetKeepUnitsAlive(bool value);
  static bool LetOpponentsFall();
  static void SetLetOpponentsFall(bool value);
  static bool CommandTimerOff();
  static void SetCommandTimerOff(bool value);

  // The session's reset: the store's owner and version advance and its value goes; the
  // values go back to 0, false and the empty text (the battle switches stay as they are).
  static void Reset();
  static void ResetStatics();
};

}  // namespace Tarv::Managers
