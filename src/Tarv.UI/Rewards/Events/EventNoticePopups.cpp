/*
 * Runs two small popups built the same way: a view holds the buttons, and the popup beside it on
 * the same object decides what a click does. For the grant notice, Show stores the grant and binds
 * the view, Start wires the button, and a click runs ClaimAsync, which closes the popup whether
 * the claim succeeds or fails. For the prompt, a button raises the view's event, and the prompt
 * passes the number on and then hides. Without an AnimatedShowHide both switch the game object
 * directly.
 */
#include "Tarv.UI/Rewards/Events/EventNoticePopups.h"

#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/RewardDisplayEntry.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

// ---- GrantNoticeView

void GrantNoticeView::Bind(const Core::GrantNoticeEntry& entry) {
  ListSteps::SetTextOf(titleText_, entry.Title);
  // The name stays empty without a manager, a profile or a stored text, and the placeholder is
  // then simply cut out.
  std::string name;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (state && state->Profile) name = state->Profile->TextA.value_or(std::string());
  // Every occurrence of the placeholder takes the player's name.
  std::string description = entry.DescriptionTemplate;
  const std::string_view placeholder = Core::GrantNoticeTable::Placeholder();
  // The search resumes behind the inserted name, so a name that itself contains the placeholder is
  // not expanded again. With a match at 6 and a name of 3 characters, the next search starts at 9.
  for (std::size_t at = description.find(placeholder); at != std::string::npos;
       at = description.find(placeholder, at + name.size())) {
    description.replace(at, placeholder.size(), name);
  }
  ListSteps::SetTextOf(descriptionText_, description);
  const std::array<const std::vector<Engine::Ref<Engine::GameObject>>*, 5> groups = {
      &groupA_, &groupB_, &groupC_, &groupD_, &groupE_};
  // The position ties a group to its key, so the array above and kGrantNoticeKeys must keep the
  // same order. A key that matches none of the five switches all groups off.
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const bool shown = entry.Key == Config::KeyTexts::kGrantNoticeKeys[i];
    for (const Engine::Ref<Engine::GameObject>& object : *groups[i]) ListSteps::SetActive(object, shown);
  }
}

void GrantNoticeView::SetClaimHandler(std::function<void()> action) {
  if (!claimButton_) return;
  // Clearing first makes a repeated call replace the handler instead of adding a second one to the
  // same click.
  claimButton_->OnClick().RemoveAllListeners();
  claimButton_->OnClick().AddListener(Engine::Delegate<>(std::move(action)));
}

// ---- GrantNoticePopup

void GrantNoticePopup::Awake() {
  view_ = GetComponent<GrantNoticeView>();
  showHide_ = GetComponent<AnimatedShowHide>();
}

void GrantNoticePopup::Start() {
  if (!view_) return;
  Engine::Ref<GrantNoticePopup> self(this);
  view_->SetClaimHandler([self] {
    if (self) self->OnClaim();
  });
}

void GrantNoticePopup::Show(const GrantNoticeRecord& notice) {
  // Shown from a hidden document: Awake has not run yet.
  if (!view_ || !showHide_) Awake();
  granted_ = notice.Granted;
  entry_ = Core::GrantNoticeTable::Find(notice.Key);
  if (!entry_) return;
  if (view_) view_->Bind(*entry_);
  if (showHide_) {
    showHide_->Show();
  } else {
    GetGameObject()->SetActive(true);
  }
}

void GrantNoticePopup::HidePopup() {
  if (showHide_) {
    showHide_->Hide();
  } else {
    GetGameObject()->SetActive(false);
  }
}

void GrantNoticePopup::OnClaim() { ClaimAsync().Forget(); }

Engine::Task<void> GrantNoticePopup::ClaimAsync() {
  // A second click during the lookup would add the item twice.
  if (claiming_ || !granted_) co_return;
  // Set before the first co_await, so a click that arrives while the claim is suspended already
  // sees it.
  claiming_ = true;
  Engine::Ref<GrantNoticePopup> self(this);
  // Every kind is an item here: looked up for the player's variant, added, shown with its own
  // visuals and picture; a missing one is an error line and no dialog.
  GrantRules rules;
  rules.missing = MissingDefinition::SkipWithError;
  rules.resolveVariant = true;
  rules.itemOverlayFromDefinition = true;
  // Holds the exception until the flag is reset and the popup hidden; rethrowing inside the catch
  // would skip both and leave later clicks ignored.
  std::exception_ptr failure;
  try {
    std::vector<GrantEntry> entries;
    entries.push_back(*granted_);
    Engine::Task<std::vector<Services::RewardDisplayEntry>> applied =
        GrantApplier::ApplyAsync(std::move(rules), std::move(entries));
    std::vector<Services::RewardDisplayEntry> lines = co_await std::move(applied);
    if (!lines.empty()) {
      Engine::Task<void> shown = GrantApplier::ShowAsync(std::move(lines));
      co_await std::move(shown);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (self) {
    self->claiming_ = false;
    self->HidePopup();
  }
  // No failure route of its own: the failure reaches the unobserved-task log.
  if (failure) std::rethrow_exception(failure);
}

// ---- TwoChoiceView

void TwoChoiceView::OnEnable() {
  // Listeners are added on enable and dropped on disable, so reopening the prompt does not make
  // one click report twice.
  Engine::Ref<TwoChoiceView> self(this);
  if (firstButton_) {
    firstButton_->OnClick().AddListener(Engine::Delegate<>([self] {
      if (self) self->chosen_.Invoke(1);
    }));
  }
  if (secondButton_) {
    secondButton_->OnClick().AddListener(Engine::Delegate<>([self] {
      if (self) self->chosen_.Invoke(2);
    }));
  }
}

void TwoChoiceView::OnDisable() {
  if (firstButton_) firstButton_->OnClick().RemoveAllListeners();
  if (secondButton_) secondButton_->OnClick().RemoveAllListeners();
}

// ---- TwoChoicePrompt

void TwoChoicePrompt::Awake() {
  view_ = GetComponent<TwoChoiceView>();
  showHide_ = GetComponent<AnimatedShowHide>();
}

void TwoChoicePrompt::OnEnable() {
  if (!view_) return;
  Engine::Ref<TwoChoicePrompt> self(this);
  subscription_ = view_->Chosen().Add([self](std::int32_t choice) {
    if (self) self->OnChosen(choice);
  });
}

void TwoChoicePrompt::OnDisable() {
  if (view_) view_->Chosen().Remove(subscription_);
  // Cleared so that a token already used for removal is not kept for the next enable.
  subscription_ = {};
}

void TwoChoicePrompt::Show() {
  if (!view_ || !showHide_) Awake();
  if (showHide_) {
    showHide_->Show();
  } else {
    GetGameObject()->SetActive(true);
  }
}

void TwoChoicePrompt::Hide() {
  if (showHide_) {
    showHide_->Hide();
  } else {
    GetGameObject()->SetActive(false);
  }
}

void TwoChoicePrompt::OnChosen(std::int32_t choice) {
  // The owner is told first, while the prompt has not yet been hidden. Without a callback the
  // click just closes it.
  if (chosen) chosen(choice);
  Hide();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GrantNoticeView)
ENGINE_DEFINE_FIELDS(Tarv::UI::TwoChoiceView)
