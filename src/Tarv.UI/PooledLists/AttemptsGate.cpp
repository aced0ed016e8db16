/*
 * Decides from the attempts left whether an entry may go ahead, and otherwise shows a prompt that
 * carries the caller's recovery callback. The record is only read; no attempt is taken here.
 */
#include "Tarv.UI/PooledLists/AttemptsGate.h"

#include <utility>

#include "Tarv.UI/Controls/TenMinuteCounter.h"
#include "Tarv.UI/PooledLists/ErrorNotices.h"
#include "Tarv.UI/PooledLists/PooledListTexts.h"
#include "Tarv.UI/PopupNames.h"
#include "Tarv.UI/Popups/PopupRegistry.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

bool AttemptsGate::CanEnter(const Engine::Ref<AttemptsRecord>& record,
                            std::function<void()> recovery) {
  if (!record) {
    Engine::Debug::LogError(PooledListTexts::kNoAttemptsRecordLog);
    return false;
  }
  if (record->attemptsLeft > 0) return true;
  ShowRecoveryPrompt(std::move(recovery));
  // Still a refusal after the prompt: whatever should follow a recovery has to be done by the
  // callback or by asking again.
  return false;
}

std::string AttemptsGate::RecoveryMessage() {
  return std::string(PooledListTexts::kRecoveryLead) + TenMinuteCounter::UntilNextTenMinutes() +
         std::string(PooledListTexts::kRecoveryMiddle) +
         Engine::Format(PooledListTexts::kRecoveryRefillFormat, kRefillAttempts);
}

void AttemptsGate::ShowRecoveryPrompt(std::function<void()> recovery) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<PromptPopup> prompt =
      registry ? registry->GetByName<PromptPopup>(PopupNames::kPromptPopup) : Engine::Ref<PromptPopup>();
  if (!prompt) return;  // the registry logged the missing entry
  // The wrapper allows an empty recovery, since calling an empty std::function throws.
  prompt->Show(RecoveryMessage(), [recovery = std::move(recovery)] {
    if (recovery) recovery();
  });
}

}  // namespace Tarv::UI
