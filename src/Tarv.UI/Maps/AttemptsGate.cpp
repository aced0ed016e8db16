/*
 * Lets the player into a spot only while attempts are left, and otherwise offers a recovery
 * prompt. TryEnter relies on CanEnter for both the decision and the prompt, then passes the entry
 * value on through shared arguments. No attempt is deducted here.
 */
#include "Tarv.UI/Maps/AttemptsGate.h"

#include <utility>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/ContentEntryArgs.h"
#include "Tarv.UI/Kit/Controls/TenMinuteCounter.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

bool AttemptsGate::CanEnter(const Engine::Ref<AttemptsRecord>& record,
                            std::function<void()> recovery) {
  // A missing record is logged and refused without a prompt.
  if (!record) {
    Engine::Debug::LogError(SpotTexts::kNoAttemptsRecordLog);
    return false;
  }
  if (record->attemptsLeft > 0) return true;
  ShowRecoveryPrompt(std::move(recovery));
  return false;
}

void AttemptsGate::TryEnter(const Engine::Ref<AttemptsRecord>& record, std::int32_t entryValue,
                            std::function<void()> recovery) {
  if (!CanEnter(record, std::move(recovery))) return;
  // Set before the scene opens, so the value is in place when the scene starts.
  Managers::ContentEntryArgs::Current->EntryValue = entryValue;
  // The spot's content scene (docs/scenes.md, numbered names).
  Core::ScreenNavigator::OpenSessionTabScene3();
}

// The remaining time is read when the text is built, so each prompt needs a new call.
std::string AttemptsGate::RecoveryMessage() {
  return std::string(SpotTexts::kRecoveryLead) + TenMinuteCounter::UntilNextTenMinutes() +
         std::string(SpotTexts::kRecoveryMiddle) +
         Engine::Format(SpotTexts::kRecoveryRefillFormat, kRefillAttempts);
}

void AttemptsGate::ShowRecoveryPrompt(std::function<void()> recovery) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<PromptPopup> prompt =
      registry ? registry->GetByName<PromptPopup>(PopupNames::kPromptPopup) : Engine::Ref<PromptPopup>();
  if (!prompt) return;  // the registry logged the missing entry
  prompt->Show(RecoveryMessage(), [recovery = std::move(recovery)] {
    // Calling an empty std::function throws, so a caller may pass none.
    if (recovery) recovery();
  });
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AttemptsRecord)
