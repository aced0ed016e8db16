/*
 * Fills one cell of a list from an exchange entry and a map of owned counts. SetupAsync does the
 * visible part at once: ShowRequirements fills the slots and its result picks the button to show,
 * while the name and the icons arrive later. Those late loads compare the generation they started
 * with against the cell's current one, so a cell can be reused for another entry before they
 * finish. Clicks leave through two events that carry the current entry.
 */
#include "Tarv.UI/Shop/Exchange/RequirementCell.h"

#include <algorithm>
#include <utility>

#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanelTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace PanelTexts = ExchangePanelTexts;
using Getters = Services::ContentGetters;

struct SharedColours {
  Engine::Color met = Engine::Color(0.59f, 1.f, 0.47f, 1.f);
  Engine::Color shortfall = Engine::Color(1.f, 0.43f, 0.35f, 1.f);
};

// Built on first use and handed out by reference, so the static reset can assign the default
// colours back.
SharedColours& Colours() {
  static SharedColours colours;
  return colours;
}

// An id absent from the map counts as zero owned.
std::int64_t OwnedOf(const OwnedCounts& owned, const std::string& id) {
  const auto found = owned.find(id);
  return found == owned.end() ? 0 : found->second;
}

}  // namespace

ENGINE_STATIC_RESET("RequirementCell.Colours", { Colours() = SharedColours(); })

void RequirementCell::InitStatics() { Colours() = SharedColours(); }
Engine::Color RequirementCell::MetColour() { return Colours().met; }
Engine::Color RequirementCell::ShortColour() { return Colours().shortfall; }

Engine::Task<void> RequirementCell::SetupAsync(Engine::Ref<RequirementCell> cell,
                                               std::optional<ExchangeEntry> entry,
                                               OwnedCounts owned) {
  // Must be raised before ShowRequirements, as the icon loads started there take their generation
  // from the cell. If this setup gets 5 and a newer one gets 6, the name awaited here returns,
  // sees 6 and writes nothing.
  const std::int32_t generation = ++cell->generation_;
  cell->currentEntry_ = entry;
  if (!entry) {
    cell->GetGameObject()->SetActive(false);
    co_return;
  }
  cell->GetGameObject()->SetActive(true);
  // Cleared so the previous entry's name does not stand beside the new reward while the load runs.
  cell->nameText_->SetText(std::string());
  const bool isOwned = entry->IsOwned();
  const bool allMet = ShowRequirements(cell, *entry, owned);
  cell->tintedGraphic_->SetColor(isOwned ? cell->ownedColour_ : cell->normalColour_);
  cell->ownedMarker_->SetActive(isOwned);
  // At most one button shows: exchange when unowned and met, info when unowned and short, none
  // when owned.
  cell->exchangeButton_->GetGameObject()->SetActive(allMet && !isOwned);
  cell->infoButton_->GetGameObject()->SetActive(!isOwned && !allMet);
  RewardCellButton::FillPooledAsync(cell->rewardCell_, GrantEntry{entry->Category, entry->Id, 1})
      .Forget();
  Getters::Item item = co_await Getters::GetItemAsync(entry->Category, entry->ResolvedId);
  if (!cell || cell->generation_ != generation) co_return;
  const bool named = item && item->IsAlive() && item->Name;
  // An item that is missing, no longer alive or unnamed shows its id instead.
  cell->nameText_->SetText(named ? *item->Name : entry->ResolvedId);
}

bool RequirementCell::ShowRequirements(const Engine::Ref<RequirementCell>& cell,
                                       const ExchangeEntry& entry, const OwnedCounts& owned) {
  // Starts true, so an entry without requirements counts as met.
  bool allMet = true;
  const std::vector<RequirementSlot>& slots = cell->requirementSlots_;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const RequirementSlot& slot = slots[i];
    const bool shown = i < entry.Requirements.size();
    slot.root->SetActive(shown);
    if (!shown) continue;
    const ExchangeEntry::Requirement& requirement = entry.Requirements[i];
    const std::int64_t have = OwnedOf(owned, requirement.first);
    const std::int64_t need = requirement.second;
    // Only the text is capped; colour and result use the real count. Owning 7 of 5 passes 5 and 5
    // in the met colour, while owning 3 of 5 passes 3 and 5 in the short colour and makes the
    // result false.
    slot.text->SetText(Engine::Format(PanelTexts::kRequirementFormat, std::min(have, need), need));
    slot.text->SetColor(have < need ? ShortColour() : MetColour());
    LoadRequirementIconAsync(cell, slot.image, requirement).Forget();
    if (have < need) allMet = false;
  }
  if (entry.Requirements.size() > slots.size()) {
    Engine::Debug::LogWarning(Engine::Format(PanelTexts::kTooManyRequirements, entry.ResolvedId,
                                             entry.Requirements.size(), slots.size()),
                              cell.Get());
  }
  return allMet;
}

Engine::Task<void> RequirementCell::LoadRequirementIconAsync(
    Engine::Ref<RequirementCell> cell, Engine::Ref<Engine::Image> image,
    ExchangeEntry::Requirement requirement) {
  // Read before the first await; read afterwards it would match whatever entry the cell shows by
  // then.
  const std::int32_t generation = cell->generation_;
  Engine::Ref<Getters::StackableDefinition> definition =
      co_await Getters::GetStackableDefinitionAsync(requirement.first);
  if (!cell || cell->generation_ != generation || !definition) co_return;
  image->SetSprite(definition->Icon);
  image->SetEnabled(true);
}

void RequirementCell::BindButtons() {
  if (exchangeButton_)
    exchangeButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RequirementCell::OnExchange));
  if (infoButton_)
    infoButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RequirementCell::OnInfo));
}

// Binds the same object and methods as BindButtons so that the listeners match. Setup can switch
// the object off and on, and without this removal each enable would add another listener and one
// click would fire several times.
void RequirementCell::UnbindButtons() {
  if (exchangeButton_)
    exchangeButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &RequirementCell::OnExchange));
  if (infoButton_)
    infoButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &RequirementCell::OnInfo));
}

void RequirementCell::OnExchange() {
  // After a setup without an entry there is nothing to report, so no event is raised.
  if (currentEntry_) exchangeClicked_.Invoke(*currentEntry_);
}

void RequirementCell::OnInfo() {
  if (currentEntry_) infoClicked_.Invoke(*currentEntry_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RequirementCell)
