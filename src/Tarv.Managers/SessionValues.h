#pragma once
// The values of the signed-in session that several services share: the session's
// versioned store of the player state (the one the state-changing endpoints commit to,
// Http::SessionStateStore), the mirror of the player's level (ProfileValue), the current
// entry selection (number and key), the alternate-mode, guided-battle and guided-finish
// flags, the signed-in flag, the login name entered at sign-in (the login id) and the player
// id text. Nobody is told of changes: users read what they need when they need it.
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

  // The current entry selection, written with the selection state by the action panels.
  static std::int32_t SelectionNumber();
  static void SetSelectionNumber(std::int32_t value);
  static const std::string& SelectionKey();
  static void SetSelectionKey(std::string key);
  // The launched mode is the alternate kind.
  static bool AlternateMode();
  static void SetAlternateMode(bool value);
  // A guided (scripted) battle runs, and its guide has reached the finishing step: while the
  // first is set and the second is not, an opponent's HP change stops at 1 instead of 0.
  static bool GuidedBattle();
  static void SetGuidedBattle(bool value);
  static bool GuidedFinish();
  static void SetGuidedFinish(bool value);
  // The same two flags under the stage scripts' names (a scripted stage's guarded battle is
  // the guided battle; GuardReleased is the guide-finished flag). Beside them, the test
  // switches KeepUnitsAlive and LetOpponentsFall below hold units up on their own.
  static bool GuardedBattle();
  static void SetGuardedBattle(bool value);
  static bool GuardReleased();
  static void SetGuardReleased(bool value);
  // Set by the stage launcher: the launched entry's kind is the fixed kind (two-plan stage
  // scripts choose their plan by it).
  static bool FixedKindLaunch();
  static void SetFixedKindLaunch(bool value);

  // Test switches of the battle rules, all off by default: party units never fall below 1 HP;
  // with that, opponents may still fall; the leader's command phase has no countdown.
  static bool KeepUnitsAlive();
  static void SetKeepUnitsAlive(bool value);
  static bool LetOpponentsFall();
  static void SetLetOpponentsFall(bool value);
  static bool CommandTimerOff();
  static void SetCommandTimerOff(bool value);

  // The session's reset: the store's owner and version advance and its value goes (every
  // token taken before is stale); the level, the selection, the player id and the
  // alternate-mode, guided-battle, guide-finished and fixed-kind flags go back to 0, false
  // and the empty text. The signed-in flag and the login name stay (only the account's
  // sign-out clears them), and so do the battle switches.
  static void Reset();
  static void ResetStatics();

  // A one-shot request the hub's menu sets before it opens a scene: a screen of that scene
  // clears it and opens one of its panels. Reset clears it.
  static bool OpenRequest();
  static void SetOpenRequest(bool value);
};

}  // namespace Tarv::Managers
