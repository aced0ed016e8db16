/*
 * Opens the milestone, shows its tiers and claims their rewards. Opening fetches the record,
 * converts it into state_ and claims_, shows the popup and has Refresh paint the tiers from those
 * two members. A claim posts the milestone id with a tier number, credits the granted entries,
 * records the claim locally and then shows what was received. Requests run through ScreenAction,
 * and the work after a wait holds a Ref to the component that it tests before touching members.
 * Tier numbers start at 1, while the lists of buttons, labels and icons start at 0.
 */
#include "Tarv.UI/Rewards/Prizes/MilestonePopup.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord416.h"
#include "Tarv.Dto/Endpoints/AccountRecord417.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Libs/NumberFormat.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/RewardDisplayEntry.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Prizes/EventEntryPopup.h"
#include "Tarv.UI/Rewards/Prizes/HubPrizeTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = HubPrizeTexts;

// Gives null both for an index past the end and for an empty reference, so callers can skip a
// widget that is not assigned with a single test.
template <class T>
T* At(std::vector<Engine::Ref<T>>& list, std::size_t i) {
  return i < list.size() && list[i] ? list[i].Get() : nullptr;
}

}  // namespace

// ---- the three small components

void TierStateIcon::Set(bool on) {
  if (Engine::Ref<Engine::Image> image = GetComponent<Engine::Image>()) {
    image->SetSprite(on ? onSprite_ : offSprite_);
  }
}

void TierCountLabel::SetValue(std::int32_t value) {
  if (text_) text_->SetText(Libs::NumberFormat::Compact(value));
}

// Splits the entries into variant entries and others, then puts the matching variant first. For a
// variant B player, [item X, variant A, variant B] becomes [variant B, item X]; variant A is
// dropped. The others keep their relative order.
std::vector<GrantEntry> TierRewardPreview::Ordered(const std::vector<GrantEntry>& entries,
                                                   bool variantB) {
  std::vector<GrantEntry> others;
  // Points into the caller's list, which outlives this call. The first matching variant wins, and
  // a later one with the same suffix is left out.
  const GrantEntry* chosen = nullptr;
  bool anyVariant = false;
  const std::string_view suffix =
      variantB ? Keys::kMilestoneVariantSuffixB : Keys::kMilestoneVariantSuffixA;
  for (const GrantEntry& entry : entries) {
    if (entry.Kind != Keys::kMilestoneVariantKind) {
      others.push_back(entry);
      continue;
    }
    anyVariant = true;
    // Ordinal: a suffix is a fixed id text, not a word of the player's language.
    if (!chosen && entry.Id.ends_with(suffix)) chosen = &entry;
  }
  // Without a variant entry the list goes back unchanged, in the backend's order.
  if (!anyVariant) return entries;
  // No variant entry for the player's variant: the others alone.
  std::vector<GrantEntry> ordered;
  if (chosen) ordered.push_back(*chosen);
  ordered.insert(ordered.end(), others.begin(), others.end());
  return ordered;
}

// Takes the entries by value because the lookups suspend this coroutine, and the caller's tier
// list can be replaced by another Open before they finish.
Engine::Task<void> TierRewardPreview::Show(std::vector<GrantEntry> entries) {
  Engine::Ref<TierRewardPreview> self(this);
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // With no state manager or no profile the player counts as variant B.
  const bool variantB = !state || !state->Profile || state->Profile->IsVariantB();
  const std::vector<GrantEntry> ordered = Ordered(entries, variantB);
  // The limit counts positions, not cells filled. For [balance, item X, item Y] the balance entry
  // uses up position 0, item X goes to the second cell and item Y is not reached.
  for (std::size_t i = 0; i < ordered.size() && i < 2; ++i) {
    const GrantEntry& entry = ordered[i];
    if (entry.Kind == Keys::kGrantBalance) continue;
    Engine::Task<Services::ContentGetters::Item> lookup =
        Services::ContentGetters::GetItemAsync(entry.Kind, entry.Id);
    Services::ContentGetters::Item definition = co_await std::move(lookup);
    // The component may have been destroyed during the lookup, so its cells are reached through
    // self from here on.
    if (!self) co_return;
    if (!definition) {
      Engine::Debug::LogWarningFormat(Texts::kPreviewMissingLog, entry.Kind, entry.Id);
      continue;
    }
    // The cell follows from the position, so an entry that was skipped or not found does not move
    // the next one forward.
    const Engine::Ref<RewardCellView>& cell = i == 0 ? self->firstCell_ : self->secondCell_;
    if (cell)
      cell->Show(Engine::Ref<Data::DataDefinition>(definition.get()), entry.Kind, entry.Amount);
  }
}

// ---- MilestonePopup

void MilestonePopup::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  using Claimer = void (MilestonePopup::*)();
  // The order has to match claimButtons_: the button at index 0 claims tier 1, index 2 claims tier
  // 3.
  const Claimer claimers[] = {&MilestonePopup::ClaimFirst, &MilestonePopup::ClaimSecond,
                              &MilestonePopup::ClaimThird};
  for (std::size_t i = 0; i < 3; ++i) {
    if (Engine::Button* button = At(claimButtons_, i)) {
      button->OnClick().AddListener(Engine::Delegate<>::Bind(this, claimers[i]));
    }
  }
}

void MilestonePopup::OnClosed() { GetGameObject()->SetActive(false); }

// Converts the transport record, whose fields may be absent, into plain values. A record without a
// milestone gives a default state, absent texts become empty, and null tiers are left out.
MilestoneState MilestonePopup::StateOf(const Dto::AccountRecord416& record) {
  MilestoneState state;
  if (!record.milestone) return state;
  const Dto::Milestone416& milestone = *record.milestone;
  state.id = milestone.id.value_or(std::string());
  state.text = milestone.text.value_or(std::string());
  state.progress = milestone.progress;
  state.endTime = EventEntryPopup::ParseTime(milestone.endTime);
  state.flagA = milestone.flagA;
  state.flagB = milestone.flagB;
  if (milestone.tiers) {
    for (const auto& tier : *milestone.tiers) {
      if (!tier) continue;
      MilestoneTier converted;
      converted.tier = tier->tier;
      converted.requirement = tier->requirement;
      converted.reached = tier->reached;
      converted.rewards = GrantEntriesOf(tier->rewards);
      state.tiers.push_back(std::move(converted));
    }
  }
  return state;
}

bool MilestonePopup::IsClaimed(std::int32_t tier) const {
  for (const MilestoneClaim& claim : claims_) {
    if (claim.tier == tier) return true;
  }
  return false;
}

// The number is the tier's place on screen, counted from 1, and is what the claim is looked up by;
// tier supplies just the reached flag.
bool MilestonePopup::CanClaim(const MilestoneTier& tier, std::int32_t number) const {
  return !IsClaimed(number) && tier.reached;
}

// Lets a finished claim update the buttons without a full Refresh, which would look up the reward
// previews again. It only hides; Refresh is what brings buttons back.
void MilestonePopup::HideClaimedButtons() {
  for (std::int32_t n = 1; n <= 3; ++n) {
    if (Engine::Button* button = At(claimButtons_, static_cast<std::size_t>(n - 1))) {
      if (IsClaimed(n)) button->GetGameObject()->SetActive(false);
    }
  }
}

void MilestonePopup::Open() {
  // Clears the markers before the request so that those of an earlier opening do not linger while
  // the new record loads.
  for (std::size_t i = 0; i < 2; ++i) {
    if (Engine::GameObject* marker = At(reachedMarkers_, i)) marker->SetActive(false);
  }
  Engine::Ref<MilestonePopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("milestone").HideInline().FailWithHandle(),
      [] { return Http::AccountApi::Get416(); },
      [self](std::shared_ptr<Dto::AccountRecord416> record, ScreenActionScope& scope) {
        if (!self) return;
        if (record && record->milestone) {
          self->loaded_ = true;
          self->state_ = StateOf(*record);
          // Emptied before refilling, since the popup can be opened repeatedly and the record
          // carries the whole list of claims.
          self->claims_.clear();
          if (record->claims) {
            for (const auto& claim : *record->claims) {
              if (claim)
                self->claims_.push_back({claim->milestoneId.value_or(std::string()), claim->tier});
            }
          }
        } else {
          self->loaded_ = false;
        }
        // OnClosed deactivates the object, so a later opening has to activate it again. This also
        // happens when the answer holds no milestone; Refresh then returns without painting.
        self->GetGameObject()->SetActive(true);
        if (self->popup_) self->popup_->Show();
        self->Refresh();
        scope.HideOverlay();
      })
      .Forget();
}

void MilestonePopup::Refresh() {
  if (!loaded_ || !state_) return;
  if (progressText_) progressText_->SetText(Libs::NumberFormat::Compact(state_->progress));
  if (countdown_) {
    if (state_->endTime) {
      countdown_->SetEndTime(*state_->endTime);
    } else {
      Engine::Debug::LogWarning(Texts::kMilestoneTimeLog, this);
    }
  }
  // Buttons hidden for claimed tiers are turned on first, because the loop below only hides.
  // Without this a button would stay hidden after a reopening in which its tier is unclaimed.
  for (auto& button : claimButtons_) {
    if (button) button->GetGameObject()->SetActive(true);
  }
  for (std::size_t i = 0; i < state_->tiers.size() && i < 3; ++i) {
    const MilestoneTier& tier = state_->tiers[i];
    const auto n = static_cast<std::int32_t>(i + 1);
    if (TierCountLabel* label = At(requirementLabels_, i)) label->SetValue(tier.requirement);
    if (TierRewardPreview* preview = At(previews_, i)) preview->Show(tier.rewards).Forget();
    if (Engine::Button* button = At(claimButtons_, i)) {
      // A tier not reached keeps a visible button that cannot be pressed; a claimed tier loses its
      // button altogether.
      button->SetInteractable(CanClaim(tier, n));
      if (IsClaimed(n)) button->GetGameObject()->SetActive(false);
    }
    if (TierStateIcon* icon = At(stateIcons_, i)) icon->Set(tier.reached);
    // There are markers for the first two tiers only, although up to three tiers are painted.
    if (i < 2) {
      if (Engine::GameObject* marker = At(reachedMarkers_, i)) marker->SetActive(tier.reached);
    }
  }
}

GrantRules MilestonePopup::ClaimRules() const {
  GrantRules rules;
  rules.rules = {GrantRule{std::string(Keys::kGrantBalance),
                           Game::GrantCredit::Balance,
                           GrantShow::ByKind,
                           balanceIcon_,
                           {}}};
  rules.missing = MissingDefinition::FailAction;
  return rules;
}

// Runs one claim from request to reward display. The rewards are credited even if the popup is
// destroyed meanwhile, because the continuation needs the component only to update its claims and
// buttons.
void MilestonePopup::Claim(std::int32_t tier) {
  if (!state_) {
    Engine::Debug::LogWarning(Texts::kNoMilestoneStateLog, this);
    return;
  }
  Engine::Ref<MilestonePopup> self(this);
  // Copied because state_ may be replaced while the request runs; the post and the recorded claim
  // must name the same milestone.
  const std::string id = state_->id;
  GrantRules rules = ClaimRules();
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("milestone claim")
          .HideInline()
          .FailWith(
              [](std::exception_ptr error) {
                // This handler is limited to status 400 by FailWithOnly below. It picks out the
                // one code that has a message for the player.
                const Game::ApiErrorHandler::ExtractedError found =
                    Game::ApiErrorHandler::ExtractError(error);
                // Another 400 (a code of its own, or a text that is no error record) shows
                // nothing.
                if (!found.body || !found.body->Code ||
                    *found.body->Code != Keys::kMilestoneClaimRefusedCode) {
                  return;
                }
                Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
                if (auto alert = registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)
                                          : Engine::Ref<AlertPopup>()) {
                  alert->Show(std::string(Texts::kClaimRefusedTitle),
                              std::string(Texts::kClaimRefusedMessage));
                }
              },
              ActionFailure::ReportAndShow)
          .FailWithOnly(400),
      [id, tier] { return Http::AccountApi::Post417(id, tier); },
      [self, rules, id, tier](
          std::optional<std::vector<std::shared_ptr<Dto::AccountRecord417>>> granted,
          ScreenActionScope& scope) -> Engine::Task<void> {
        Engine::Task<std::vector<Services::RewardDisplayEntry>> applied =
            GrantApplier::ApplyAsync(rules, GrantEntriesOf(granted));
        std::vector<Services::RewardDisplayEntry> lines = co_await std::move(applied);
        if (self) {
          // Recorded after the rewards were applied, so if applying them throws, the tier is not
          // marked claimed and its button stays.
          self->claims_.push_back({id, tier});
          self->HideClaimedButtons();
        }
        Engine::Task<void> shown = GrantApplier::ShowAsync(std::move(lines));
        co_await std::move(shown);
        // The overlay is held until crediting and display have both finished, since HideInline
        // leaves its removal to this code.
        scope.HideOverlay();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TierStateIcon)
ENGINE_DEFINE_FIELDS(Tarv::UI::TierCountLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::TierRewardPreview)
ENGINE_DEFINE_FIELDS(Tarv::UI::MilestonePopup)
