#include "Tarv.UI/Live/ModeStore.h"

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

namespace Keys = Config::KeyTexts;
using Managers::ScreenStateStore;

struct CodeKey {
  std::string_view code;
  std::string_view key;
};

constexpr CodeKey kCodeKeys[] = {
    {Keys::kLiveTicketCodeA, Keys::kModeKeyTicket}, {Keys::kLiveTicketCodeB, Keys::kModeKeyTicket},
    {Keys::kLiveTicketCodeC, Keys::kModeKeyTicket}, {Keys::kLiveCodeQ, Keys::kModeKeyQuietEnd},
    {Keys::kModeCodeG1, Keys::kModeKeyGroupG},      {Keys::kModeCodeG2, Keys::kModeKeyGroupG},
    {Keys::kModeCodeG3, Keys::kModeKeyGroupG},      {Keys::kModeCodeG4, Keys::kModeKeyGroupG},
    {Keys::kModeCodeH1, Keys::kModeKeyGroupH},      {Keys::kModeCodeH2, Keys::kModeKeyGroupH},
    {Keys::kModeCodeJ, Keys::kModeKeyJ},            {Keys::kModeCodeK, Keys::kModeKeyK},
    {Keys::kModeCodeL, Keys::kModeKeyL},            {Keys::kModeCodeM, Keys::kModeKeyM},
};

}  // namespace

void ModeStore::Enter(std::string ticket, bool endQuietly) {
  active_ = true;
  SessionTraceSettings::SetTrace(true);
  SessionTraceSettings::SetWaitLimit(kWaitLimitSeconds);
  ticket_ = std::move(ticket);
  endQuietly_ = endQuietly;
  resultShown_ = false;
  ScreenStateStore::SessionCode.clear();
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
  for (const CodeKey& row : kCodeKeys) {
    if (row.code == code) return std::string(row.key);
  }
  return std::string(Keys::kModeKeyGeneric);
}

bool ModeStore::IsRenewableCode(std::string_view code) {
  return code == Keys::kLiveTicketCodeA || code == Keys::kLiveTicketCodeB;
}

bool ModeStore::IsQuietEndCode(std::string_view code) {
  return IsRenewableCode(code) || code == Keys::kLiveTicketCodeC || code == Keys::kLiveCodeQ;
}

Engine::Task<void> ModeStore::PrepareContentAsync() {
  // The key list is built before the await: a braced list inside the awaited call is an
  // array temporary that gcc cannot keep in the coroutine frame.
  std::vector<std::string> keys;
  keys.emplace_back(Keys::kModeContentKey);
  const std::int32_t result = co_await Core::ContentPreparer::PrepareListAsync(
      std::move(keys), {}, std::string(FlowTexts::kModeProgressLabel), true);
  if (result == 2) {
    throw Engine::InvalidOperationError(std::string(FlowTexts::kModeNothingToPrepare) +
                                        std::string(Keys::kModeContentKey));
  }
}

Engine::Task<std::shared_ptr<Dto::MessageScreenRecord863>> ModeStore::PollStatusAsync(
    std::string ticket, Engine::CancellationToken cancellation) {
  int waited = 0;
  for (;;) {
    std::shared_ptr<Dto::MessageScreenRecord863> status =
        co_await Http::MessageScreenApi::Get863(ticket);
    if (status && status->Status == Keys::kLiveModeFinished) co_return status;
    co_await Engine::Delay(kPollDelaySeconds, cancellation);
    waited += kPollDelayMs;
    if (waited > kPollBudgetMs) co_return nullptr;
  }
}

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
