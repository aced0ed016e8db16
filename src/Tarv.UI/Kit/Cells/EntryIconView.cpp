/*
 * Fills a slot in two steps that both fill paths share: LoadIconAsync awaits the definition and
 * sets the sprite, then the caller writes the texts, so the numbers change only after the icon
 * load has returned. FillAsync compares a required with an owned amount, while FillFromEntryAsync
 * shows a single count. The look passed along decides after each await whether a destroyed view
 * ends the fill quietly.
 */
#include "Tarv.UI/Kit/Cells/EntryIconView.h"

#include <utility>

#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Cells/RequirementColours.h"

namespace Tarv::UI {

void EntryIconView::ClearTexts() {
  ownedText_->SetText(std::string(look_.clearedText));
  amountText_->SetText(std::string(look_.clearedText));
}

void EntryIconView::SetDisabled(bool disabled) {
  if (contentObject_) contentObject_->SetActive(!disabled);
}

Engine::Task<void> EntryIconView::LoadIconAsync(Engine::Ref<EntryIconView> view, Look look,
                                                std::string id) {
  Engine::Ref<Services::ContentGetters::StackableDefinition> definition =
      co_await Services::ContentGetters::GetStackableDefinitionAsync(std::move(id));
  // An id without a definition keeps the previous sprite; the caller is not told and still writes
  // its texts.
  if (!definition) co_return;
  if (look.leaveDestroyedAlone && !view) co_return;
  view->icon_->SetSprite(definition->Icon);
  if (look.preserveAspect) view->icon_->SetPreserveAspect(true);
}

Engine::Task<void> EntryIconView::FillAsync(Engine::Ref<EntryIconView> view, Look look,
                                            std::string id, std::int64_t required,
                                            std::int64_t owned) {
  co_await LoadIconAsync(view, look, std::move(id));
  // A slot destroyed while its icon loaded (its list rebuilt) has nothing left to write to.
  if (look.leaveDestroyedAlone && !view) co_return;
  view->amountText_->SetText(std::to_string(required));
  view->ownedText_->SetText(std::to_string(owned));
  if (required == 0) {
    view->amountText_->SetColor(Engine::Color(1.f, 1.f, 1.f, 1.f));
    co_return;
  }
  // Equal amounts are enough: required 5 with owned 5 takes kSufficient, with owned 4 kShortfall.
  const Engine::Color colour = RequirementColours::Parse(
      required > owned ? RequirementColours::kShortfall : RequirementColours::kSufficient);
  view->amountText_->SetColor(colour);
  view->ownedText_->SetColor(colour);
}

Engine::Task<void> EntryIconView::SetFromEntryAsync(Engine::Ref<EntryIconView> view,
                                                    Managers::InventoryEntry entry) {
  return FillFromEntryAsync(std::move(view), kListLook, std::move(entry));
}

Engine::Task<void> EntryIconView::FillFromEntryAsync(Engine::Ref<EntryIconView> view, Look look,
                                                     Managers::InventoryEntry entry) {
  const std::int64_t count = entry.Amount;
  // An entry without an id still goes through the load, and its count is written once that
  // returns, whether or not a definition was found.
  co_await LoadIconAsync(view, look, entry.Id.value_or(std::string()));
  if (look.leaveDestroyedAlone && !view) co_return;
  view->amountText_->SetText(std::to_string(count));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::EntryIconView)
