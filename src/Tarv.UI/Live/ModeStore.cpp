/*
 * Keeps the mode's state in static values and answers questions about error codes. Enter writes
 * the ticket here and into the shared screen state, and turns on the session trace and wait limit
 * that Clear turns off again. What a session leaves behind, the ended values and the message key,
 * outlives Clear and is read once through the Take functions. Two tasks stand apart from that
 * state: one prepares the mode's content, the other polls for the finished match status.
 */
#include "Tarv.UI/Live/ModeStore.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Live/FlowTexts.h"
#include "Tarv.UI/Live/SessionTraceSettings.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {
namespace {

using Managers::ScreenStateStore;

struct ModeCodeKey {
  std::string_view code;
  std::string_view key;
};

// Several codes may share one message key. The lookup takes the first row that matches, so a code
// should stand here once.
constexpr ModeCodeKey kModeCodeKeys[] = {
    {Config::KeyTexts::kLiveTicketCodeA, Config::KeyTexts::kModeKeyTicket}, {Config::KeyTexts::kLiveTicketCodeB, Config::KeyTexts::kModeKeyTicket},
    {Config::KeyTexts::kLiveTicketCodeC, Config::KeyTexts::kModeKeyTicket}, {Config::KeyTexts::kLiveCodeQ, Config::KeyTexts::kModeKeyQuietEnd},
    {Config::KeyTexts::kModeCodeG1, Config::KeyTexts::kModeKeyGroupG},      {Config::KeyTexts::kModeCodeG2, Config::KeyTexts::kModeKeyGroupG},
    {Config::KeyTexts::kModeCodeG3, Config::KeyTexts::kModeKeyGroupG},      {Config::KeyTexts::kModeCodeG4, Config::KeyTexts::kModeKeyGroupG},
    {Config::KeyTexts::kModeCodeH1, Config::KeyTexts::kModeKeyGroupH},      {Config::KeyTexts::kModeCodeH2, Config::KeyTexts::kModeKeyGroupH},
    {Config::KeyTexts::kModeCodeJ, Config::KeyTexts::kModeKeyJ},            {Config::KeyTexts::kModeCodeK, Config::KeyTexts::kModeKeyK},
    {Config::KeyTexts::kModeCodeL, Config::KeyTexts::kModeKeyL},            {Config::KeyTexts::kModeCodeM, Config::KeyTexts::kModeKeyM},
};

}  // namespace

void ModeStore::Enter(std::string ticket, bool endQuietly) {
  active_ = true;
  SessionTraceSettings::SetTrace(true);
  SessionTraceSettings::SetWaitLimit(kWaitLimitSeconds);
  ticket_ = std::move(ticket);
  endQuietly_ = endQuietly;
  // The ended values and the pending message key are not reset here; they stay until they are
  // taken, set anew or reset.
  resultShown_ = false;
  ScreenStateStore::SessionCode.clear();
  // Copies from ticket_, because the parameter has already been moved from.
  ScreenStateStore::SessionText = ticket_;
  ScreenStateStore::SessionRecord->Value.reset();
}

void ModeStore::SetTicket(std::string ticket) {
  ticket_ = std::move(ticket);
  endQuietly_ = false;
  ScreenStateStore::SessionText = ticket_;
}

void ModeStore::Clear() {
  SessionTraceSettings::SetTrace(false);
  SessionTraceSettings::SetWaitLimit(0.0f);
  active_ = false;
  ticket_.clear();
  endQuietly_ = false;
}

void ModeStore::MarkEnded(bool value) {
  endedFlag_ = true;
  endedValue_ = value;
}

// Reading and clearing are one step, so a second call answers false until MarkEnded or the setter
// raises the flag again.
bool ModeStore::TakeEndedFlag() { return std::exchange(endedFlag_, false); }

bool ModeStore::TakeEndedValue() { return std::exchange(endedValue_, false); }

std::optional<std::string> ModeStore::TakePendingMessageKey() {
  return std::exchange(pendingMessageKey_, std::nullopt);
}

std::string ModeStore::TextOrModeDefault(std::string_view text) {
  if (text.empty() && active_) return std::string(FlowTexts::kModeDisplayText);
  return std::string(text);
}

std::string ModeStore::MessageKeyForCode(std::string_view code) {
  for (const ModeCodeKey& row : kModeCodeKeys) {
    if (row.code == code) return std::string(row.key);
  }
  return std::string(Config::KeyTexts::kModeKeyGeneric);
}

bool ModeStore::IsRenewableCode(std::string_view code) {
  return code == Config::KeyTexts::kLiveTicketCodeA || code == Config::KeyTexts::kLiveTicketCodeB;
}

// Codes A and B count here too, so a caller that wants to renew them has to ask IsRenewableCode
// first.
bool ModeStore::IsQuietEndCode(std::string_view code) {
  return IsRenewableCode(code) || code == Config::KeyTexts::kLiveTicketCodeC || code == Config::KeyTexts::kLiveCodeQ;
}

Engine::Task<void> ModeStore::PrepareContentAsync() {
  std::vector<std::string> keys;
  keys.emplace_back(Config::KeyTexts::kModeContentKey);
  std::string label(FlowTexts::kModeProgressLabel);
  Engine::Task<std::int32_t> prepare = Core::ContentPreparer::PrepareListAsync(
      std::move(keys), Engine::CancellationToken(), std::move(label), true);
  const std::int32_t result = co_await std::move(prepare);
  if (result == Core::ContentPreparer::kNothingToPrepare) {
    throw Engine::InvalidOperationError(std::string(FlowTexts::kModeNothingToPrepare) +
                                        std::string(Config::KeyTexts::kModeContentKey));
  }
}

// The ticket is taken by value so that the coroutine's own copy lasts through the waits, whatever
// the caller does with its string.
Engine::Task<std::shared_ptr<Dto::MessageScreenRecord863>> ModeStore::PollStatusAsync(
    std::string ticket, Engine::CancellationToken cancellation) {
  int waited = 0;
  for (;;) {
    std::shared_ptr<Dto::MessageScreenRecord863> status =
        co_await Http::MessageScreenApi::Get863(ticket);
    if (status && status->Status == Config::KeyTexts::kLiveModeFinished) co_return status;
    co_await Engine::Delay(kPollDelaySeconds, cancellation);
    // Only the delays are counted, not the time the requests take. After request 21 the sum is 14
    // 700 and the loop goes on; after request 22 it is 15 400 and the poll ends with no status.
    waited += kPollDelayMs;
    if (waited > kPollBudgetMs) co_return nullptr;
  }
}

// Goes further than Clear by dropping the ended values and the message key as well, but leaves the
// trace settings and the shared screen state alone.
void ModeStore::ResetStatics() {
  active_ = false;
  ticket_.clear();
  resultShown_ = false;
  endQuietly_ = false;
  endedFlag_ = false;
  endedValue_ = false;
  pendingMessageKey_.reset();
}

}  // namespace Tarv::UI
