#pragma once
// The state of the mode in which a message screen enters an online session with a match
// ticket: it prepares the mode's content, asks for a ticket, calls Enter and opens the session
// scene. While the mode is active the session flow connects with the ticket, shows no error
// dialog, leaves to the message screens' scene and takes its result from the polled match
// status. When the session ends, the flow's reset clears the mode and raises the two ended
// values; a failed session also leaves a message key. The next screens take each once.
//
//   ModeStore::Enter(ticket, /*endQuietly=*/false);
//   ... the session ...
//   if (ModeStore::TakeEndedValue()) { auto key = ModeStore::TakePendingMessageKey(); ... }
//
// Owned by: static state. Thread: main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Dto/Endpoints/MessageScreenRecord863.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI {

class ModeStore {
 public:
  ModeStore() = delete;

  // The poll: one status request every 700 ms until the status is finished or more than
  // 15 000 ms were waited (22 requests).
  static constexpr double kPollDelaySeconds = 0.7;
  static constexpr int kPollDelayMs = 700;
  static constexpr int kPollBudgetMs = 15000;
  // The board presenter's wait limit while the mode is active.
  static constexpr float kWaitLimitSeconds = 20.0f;

  static bool Active() { return active_; }
  static void SetActive(bool value) { active_ = value; }
  static const std::string& Ticket() { return ticket_; }
  static bool ResultShown() { return resultShown_; }
  static void SetResultShown(bool value) { resultShown_ = value; }
  static bool EndQuietly() { return endQuietly_; }
  static void SetEndQuietly(bool value) { endQuietly_ = value; }
  static bool EndedFlag() { return endedFlag_; }
  static void SetEndedFlag(bool value) { endedFlag_ = value; }
  static bool EndedValue() { return endedValue_; }
  static void SetEndedValue(bool value) { endedValue_ = value; }
  static const std::optional<std::string>& PendingMessageKey() { return pendingMessageKey_; }
  static void SetPendingMessageKey(std::optional<std::string> key) {
    pendingMessageKey_ = std::move(key);
  }

  // The mode on with the ticket; the session store's code emptied, its ticket set and its
  // stored session record dropped.
  static void Enter(std::string ticket, bool endQuietly);
  // A renewed ticket (end quietly off), also the session store's.
  static void SetTicket(std::string ticket);
  // The mode off; the ended values stay as they are.
  static void Clear();
  static void MarkEnded(bool value);
  // Each answers the value and clears it (false, or none for the key).
  static bool TakeEndedFlag();
  static bool TakeEndedValue();
  static std::optional<std::string> TakePendingMessageKey();
  // A text that is not empty, unchanged; an empty one becomes the mode's display text while
  // the mode is active.
  static std::string TextOrModeDefault(std::string_view text);
  // The message key of an error code (exact comparison); the generic key for any other code.
  static std::string MessageKeyForCode(std::string_view code);
  // Whether the code is ticket code A or B (a refused join the flow renews once), and
  // whether it is one of the four codes that end a quiet session without a message.
  static bool IsRenewableCode(std::string_view code);
  static bool IsQuietEndCode(std::string_view code);

  // Prepares the mode's content; InvalidOperationError when nothing could be prepared.
  static Engine::Task<void> PrepareContentAsync();
  // The finished status, or none after the time budget. A failed request or a cancelled
  // delay ends the task with that exception.
  static Engine::Task<std::shared_ptr<Dto::MessageScreenRecord863>> PollStatusAsync(
      std::string ticket, Engine::CancellationToken cancellation = {});

  // Every value back to its start (tests and the sign-out).
  static void ResetStatics();

 private:
  static inline bool active_ = false;
  static inline std::string ticket_;
  static inline bool resultShown_ = false;
  static inline bool endQuietly_ = false;
  static inline bool endedFlag_ = false;
  static inline bool endedValue_ = false;
  static inline std::optional<std::string> pendingMessageKey_;
};

}  // namespace Tarv::UI
