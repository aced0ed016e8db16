/*
 * Loads the entry list for a spot, fills the popup and leads the player on into the spot. Show
 * starts LoadAndShow with a fresh generation; the answer is used while that generation is still
 * current, and the popup appears after the view is filled. Hiding, closing and destroying raise
 * the generation too, which turns a pending answer stale. The enter button goes from the view's
 * onEnter to OnEnterConfirmed, where AttemptsGate decides whether the player gets in.
 */
#include "Tarv.UI/Maps/EntryListPopup.h"

#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Debug.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tarv::UI {

namespace {
namespace Texts = SpotTexts;

}  // namespace

// ---- row

void MarkedEntryRow::SetTextIfPresent(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void MarkedEntryRow::Set(const Dto::ResultEntry883& entry) {
  SetTextIfPresent(firstText_, std::to_string(entry.First));
  // A missing name writes an empty text, so a reused row does not keep the name of its former
  // entry.
  SetTextIfPresent(secondText_, entry.Name.value_or(std::string()));
  SetTextIfPresent(thirdText_, Engine::Format(PooledListTexts::kAmountFormat,
                                              static_cast<std::int64_t>(entry.Second)));
  if (mark_) mark_->SetActive(entry.Marked);
}

// ---- view

void EntryListView::OnEnable() {
  if (enterButton_) enterButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &EntryListView::OnEnterClicked));
}

// Mirrors OnEnable with the same target and method; without it, each new enable would add another
// call per click.
void EntryListView::OnDisable() {
  if (enterButton_) enterButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &EntryListView::OnEnterClicked));
}

void EntryListView::OnEnterClicked() {
  if (onEnter) onEnter();
}

void EntryListView::SetTitle(const std::string& title) {
  if (titleText_) titleText_->SetText(title);
}

void EntryListView::SetEntries(const std::vector<std::shared_ptr<Dto::ResultEntry883>>* entries) {
  if (!rowsContainer_ || !rowPrefab_) return;
  rows_.Reset(rowsContainer_, rowPrefab_, std::string(Texts::kEntryListRowFormat));
  // A missing list is bound as an empty one, so rows of an earlier show are hidden instead of left
  // standing. A null entry inside a list still takes up a row, filled from a default entry.
  static const std::vector<std::shared_ptr<Dto::ResultEntry883>> kNone;
  rows_.Bind(entries ? *entries : kNone,
             [](MarkedEntryRow& row, const std::shared_ptr<Dto::ResultEntry883>& entry, std::size_t) {
               row.Set(entry ? *entry : Dto::ResultEntry883{});
             });
  // The rebuild has to come before the scroll: the position is relative to the content's height,
  // which changes with the number of rows. 1 is the top.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rowsContainer_);
  if (scroll_) scroll_->SetVerticalNormalizedPosition(1.0f);
}

void EntryListView::SetPosition(std::int32_t position, std::int32_t total, bool answered) {
  if (!positionText_) return;
  // Having no answer and having an answer with position 0 lead to the same text; a rank counts
  // from 1.
  if (!answered || position < 1) {
    positionText_->SetText(std::string(Texts::kEntryListNoPosition));
    return;
  }
  positionText_->SetText(Engine::Format(Texts::kEntryListPositionFormat, static_cast<std::int64_t>(position),
                                        static_cast<std::int64_t>(total)));
}

void EntryListView::SetRandomPicture() {
  // With no pictures the image keeps its present sprite, and the draw below never indexes an empty
  // vector. The index relies on an exclusive upper bound: 4 pictures give 0 to 3.
  if (!picture_ || pictures_.empty()) return;
  picture_->SetPreserveAspect(true);
  picture_->SetSprite(pictures_[static_cast<std::size_t>(
      Engine::Random::Range(0, static_cast<std::int32_t>(pictures_.size())))]);
}

// ---- popup

void EntryListPopup::EnsureReferences() {
  // view_ marks the set-up as done; this return keeps the close callback from being added again on
  // the next call.
  if (view_) return;
  view_ = GetComponent<EntryListView>();
  showHide_ = GetComponent<AnimatedShowHide>();
  if (showHide_) hiddenToken_ = showHide_->OnClose.Add([self = Engine::Ref<EntryListPopup>(this)] {
    if (self) self->OnHidden();
  });
}

void EntryListPopup::OnDestroy() {
  if (showHide_) showHide_->OnClose.Remove(hiddenToken_);
  // Makes a load that is still waiting stale, so its answer is dropped and LoadAndShow takes the
  // overlay down.
  generation_.Raise();
}

void EntryListPopup::Show(std::int32_t spotId, std::string title) {
  EnsureReferences();
  const std::int64_t generation = generation_.Raise();
  spotId_ = spotId;
  // generation_ also moves on hide and close, while latestLoad_ moves on Show alone. Comparing the
  // two later tells a newer show from a popup that was just hidden.
  latestLoad_ = generation;
  LoadAndShow(Engine::Ref<EntryListPopup>(this), std::move(title), generation).Forget();
}

// Leaves raising the generation to OnHidden, which the show-hide's close callback runs; Hide
// raises it itself because it skips that callback.
void EntryListPopup::Close() {
  EnsureReferences();
  if (showHide_) showHide_->HideWithCallback();
}

void EntryListPopup::Hide() {
  EnsureReferences();
  generation_.Raise();
  if (showHide_) showHide_->Hide();
}

// A load that went stale because of a newer show leaves the overlay to that show; one that went
// stale because the popup was hidden, closed or destroyed takes the overlay down itself, or
// nothing would (the overlay blocks every input).
Engine::Task<void> EntryListPopup::LoadAndShow(Engine::Ref<EntryListPopup> self, std::string title, std::int64_t generation) {
  // The coroutine is static and holds the popup through a Ref, so it can outlive the popup; self
  // is tested before the generation is read.
  auto current = [self, generation] { return self && self->IsCurrent(generation); };
  Engine::Task<void> run = ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kEntryListAction)).HideOnlyWhileCurrent(current).FailWithReport(),
      [] { return Http::MessageLinkApi::Get883(); },
      [self, current, title = std::move(title)](std::shared_ptr<Dto::MessageLinkRecord883> answer) {
        if (!current()) return;
        Engine::Ref<EntryListView> view = self->view_;
        if (view) {
          view->SetTitle(title);
          // The pointer leads into the answer, which stays alive for this call. A null answer
          // still opens the popup, with no rows and the no-position text.
          view->SetEntries(answer && answer->Entries ? &*answer->Entries : nullptr);
          view->SetPosition(answer ? answer->Position : 0, answer ? answer->Total : 0, answer != nullptr);
          view->SetRandomPicture();
          view->onEnter = [self] {
            if (self) self->OnEnterConfirmed();
          };
        }
        // Comes last so that the popup does not open with the rows and title of an earlier show.
        if (self->showHide_) self->showHide_->Show();
      });
  co_await std::move(run);
  // Suppose Show got generation 1. If Hide then raises it to 2, latestLoad_ is still 1, so there
  // is no newer show and the overlay is hidden here. If a second Show got 2, latestLoad_ is 2 and
  // the overlay is left to that load.
  const bool newerShow = self && self->latestLoad_ != generation;
  if (!current() && !newerShow) Core::LoadingOverlay::HideShared();
}

void EntryListPopup::OnEnterConfirmed() {
  // A scene's own way in wins; else the gate hands the spot id to the spot's content scene.
  if (!enterSpot) {
    AttemptsGate::TryEnter(attempts_, spotId_, recovery);
    return;
  }
  // TryEnter above includes this check, so it is made separately just for the scene's own way in.
  // On a no, the gate has already dealt with the prompt or the log, and nothing more happens here.
  if (!AttemptsGate::CanEnter(attempts_, recovery)) return;
  enterSpot(spotId_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MarkedEntryRow)
ENGINE_DEFINE_FIELDS(Tarv::UI::EntryListView)
ENGINE_DEFINE_FIELDS(Tarv::UI::EntryListPopup)
