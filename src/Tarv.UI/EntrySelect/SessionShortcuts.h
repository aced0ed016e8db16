#pragma once
// What the entry select screen needs of two neighbours that have no screens of their own here
// yet, in their least form: the sign-out that ends the whole session (SessionReset) and the
// shortcut that leaves for the state screen when the player state asks to be reset first
// (ScreenShortcuts).
// Owned by: static state (the two pending values, returned to their start by the static
// reset). Thread: main thread.

#include <optional>
#include <string>

namespace Tarv::UI {

class SessionReset {
 public:
  SessionReset() = delete;

  // The remembered session token is deleted from the protected store (and the store saved),
  // the account cleared, Managers::SessionResetEvent published (the session's clean-up
  // callbacks run on it and the session-scoped managers tear down), and after kDelaySeconds
  // of game time the sign-in scene opens.
  static void SignOut();

  static constexpr float kDelaySeconds = 0.4f;
};

class ScreenShortcuts {
 public:
  ScreenShortcuts() = delete;

  // Keeps the reset request (a fixed text and a set flag) for the state screen, then opens
  // that screen's scene.
  static void ResetStateAndOpen();

  static const std::optional<std::string>& PendingResetText();
  static bool ResetPending();
};

}  // namespace Tarv::UI
