/*
 * Runs two popups that send candidate requests: one pages through summaries and confirms or
 * declines the selected one or all of them, the other submits a typed id. Each checks its input
 * locally, shows an alert if something is missing, and otherwise starts a ScreenAction. Failures
 * handed to the popups' HandleError methods are matched against a list of known codes, and
 * whatever has no match goes to the general error reporter. A successful confirmation also reaches
 * outside the popup: it publishes CandidatesChangedEvent, which sends the candidate list back to
 * page 1, and raises wallet value F.
 */
#include "Tarv.UI/Character/Candidates/CandidatePopups.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/ActionPanelApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Candidates/CandidateHubPanel.h"
#include "Tarv.UI/Character/Candidates/CandidateList.h"
#include "Tarv.UI/Character/Candidates/CandidateTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = CandidateTexts;

// Looked up on each use and possibly null, so callers test the result.
Engine::Ref<AlertPopup> PopupAlert() {
  return PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup);
}

void ShowPopupAlert(std::string_view title, std::string_view message) {
  if (auto alert = PopupAlert()) alert->Show(std::string(title), std::string(message));
}

// Built once, on the first call. It shares two codes with IdRejections and differs in the third; a
// code absent from the list is reported instead of translated.
const std::vector<RejectionMessage>& SummaryRejections() {
  static const std::vector<RejectionMessage> codes = {
      {Texts::kErrorCodeX, Texts::kErrorMessageX},
      {Texts::kErrorCodeY, Texts::kErrorMessageY},
      {Texts::kErrorCodeZ, Texts::kErrorMessageZ},
  };
  return codes;
}

const std::vector<RejectionMessage>& IdRejections() {
  static const std::vector<RejectionMessage> codes = {
      {Texts::kErrorCodeX, Texts::kErrorMessageX},
      {Texts::kErrorCodeY, Texts::kErrorMessageY},
      {Texts::kErrorCodeW, Texts::kErrorMessageW},
  };
  return codes;
}

// Shows exactly one of the two: the translated alert for a known code, or the general report for
// everything else.
void TranslateOrReport(std::exception_ptr failure, const std::vector<RejectionMessage>& codes) {
  if (std::optional<std::string> message = RejectionMessageFor(failure, codes)) {
    ShowPopupAlert(Texts::kErrorTitle, *message);
    return;
  }
  Game::ApiErrorHandler::ReportAndShow(failure);
}

}  // namespace

std::optional<std::string> RejectionMessageFor(std::exception_ptr failure,
                                               const std::vector<RejectionMessage>& codes) {
  // Rethrowing is how the type behind an exception_ptr is recovered. Unwrap comes first, since an
  // ApiException inside a wrapper would not match the catch below. The pointer that is rethrown
  // must not be null.
  try {
    std::rethrow_exception(Game::ApiErrorHandler::Unwrap(failure));
  } catch (const Http::ApiException& refusal) {
    // A 400 without a readable error record is not one of ours: it is reported.
    if (refusal.StatusCode() != 400 || !refusal.ErrorBody() || !refusal.ErrorBody()->Code) {
      return std::nullopt;
    }
    // Codes are compared exactly and the first match wins. An unknown code leaves the loop and
    // ends in nullopt, as does any other exception type, which the catch-all swallows so that the
    // caller can report the original failure.
    for (const RejectionMessage& entry : codes) {
      if (*refusal.ErrorBody()->Code == entry.code) return std::string(entry.message);
    }
  } catch (...) {
  }
  return std::nullopt;
}

// ---- SummaryPagePopup

std::shared_ptr<StatSummaryRecord> SummaryPagePopup::ToSummary(const Dto::SummaryRecord949& wire) {
  // The flag part is mandatory; Load turns this null into a FormatError.
  if (!wire.flag) return nullptr;
  auto record = std::make_shared<StatSummaryRecord>();
  // The wire id travels as value, and Act sends it back when this record is confirmed or declined.
  record->value = wire.id;
  record->label = wire.name.value_or(std::string());
  record->count = wire.number;
  record->flag = wire.flag->value != 0;
  record->excludedKeyA = wire.textA.value_or(std::string());
  record->excludedKeyB = wire.textB.value_or(std::string());
  record->excludedKeyC = wire.textC.value_or(std::string());
  return record;
}

// Rounds up so that a partly filled last page counts. With a page size of 10, for example, a total
// of 20 gives 2 pages and 21 gives 3; zero or a negative total gives 0.
std::int32_t SummaryPagePopup::PageCount(std::int64_t total) {
  if (total <= 0) return 0;
  const double pages = std::ceil(static_cast<double>(total) / Texts::kSummaryPageSize);
  // Limited before the cast, because converting a double beyond the int32 range is undefined.
  return pages >= std::numeric_limits<std::int32_t>::max()
             ? std::numeric_limits<std::int32_t>::max()
             : static_cast<std::int32_t>(pages);
}

void SummaryPagePopup::Awake() {
  // The override replaces the base method, so the base has to be called explicitly.
  PopupScreen::Awake();
  HookPopupClose();
}

void SummaryPagePopup::Start() {
  auto wire = [this](const Engine::Ref<Engine::Button>& button, void (SummaryPagePopup::*action)()) {
    if (button) button->OnClick().AddListener(Engine::Delegate<>::Bind(this, action));
  };
  wire(confirmButton_, &SummaryPagePopup::ConfirmSelected);
  wire(confirmAllButton_, &SummaryPagePopup::ConfirmAll);
  wire(declineButton_, &SummaryPagePopup::DeclineSelected);
  wire(declineAllButton_, &SummaryPagePopup::DeclineAll);
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &SummaryPagePopup::SetPage));
  }
}

// Each opening starts on page 1 with nothing selected, whatever the popup showed before.
void SummaryPagePopup::Open() {
  page_ = 1;
  selected_ = {};
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
  Load().Forget();
}

void SummaryPagePopup::SetPage(std::int32_t page) {
  page_ = page;
  // The views are reused for the new page, so a kept selection would point at a view that now
  // shows another record.
  selected_ = {};
  Load().Forget();
}

Engine::Task<void> SummaryPagePopup::Load() {
  // Taken before the request and compared when the answer arrives. Comparing the generation is
  // enough here, without the page, because every change of page_ in this class is followed by a
  // new Load.
  const std::int64_t generation = ++loadGeneration_;
  const std::int32_t page = page_;
  Engine::Ref<SummaryPagePopup> self(this);
  // Made before the await: temporaries of an awaited full-expression are not safe here.
  Engine::Task<void> action = ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kSummaryPageAction)).FailWithReport(),
      [page] { return Http::ActionPanelApi::Post949(page); },
      [self, generation](std::shared_ptr<Dto::ActionPanelRecord949> answer) {
        if (!self || self->loadGeneration_ != generation) return;
        // Records are collected aside and moved into records_ after the last one has converted. If
        // the second of three lacks its flag, the exception leaves records_, the pager and the
        // views untouched.
        std::vector<std::shared_ptr<StatSummaryRecord>> records;
        std::int64_t total = 0;
        // A missing answer counts as a total of 0 with no records, which empties the views.
        if (answer) {
          total = answer->total;
          for (const Dto::SummaryRecord949& wire :
               answer->records.value_or(std::vector<Dto::SummaryRecord949>{})) {
            std::shared_ptr<StatSummaryRecord> record = ToSummary(wire);
            if (!record) throw Engine::FormatError("a summary without its flag part");
            records.push_back(std::move(record));
          }
        }
        self->records_ = std::move(records);
        if (self->pager_) self->pager_->SetPage(self->page_, PageCount(total));
        self->Redraw();
      });
  co_await std::move(action);
}

// Works in two passes: every view is first dimmed, hidden and stripped of its listeners, then the
// ones with a record are shown and wired again. Clearing first keeps Select from being registered
// once more on each redraw. Records beyond the number of views are not shown.
void SummaryPagePopup::Redraw() {
  for (const auto& view : views_) {
    if (!view) continue;
    StatSummaryView::DimImage(view);
    view->GetGameObject()->SetActive(false);
    view->clicked.Clear();
  }
  for (std::size_t i = 0; i < records_.size() && i < views_.size(); ++i) {
    const Engine::Ref<StatSummaryView>& view = views_[i];
    if (!view) continue;
    view->GetGameObject()->SetActive(true);
    view->Show(records_[i]);
    view->clicked.Add(
        Engine::Delegate<Engine::Ref<StatSummaryView>>::Bind(this, &SummaryPagePopup::Select));
  }
}

// Keeps at most one selection. The old view is dimmed before the reference is overwritten, since
// afterwards nothing here would lead back to it.
void SummaryPagePopup::Select(Engine::Ref<StatSummaryView> view) {
  if (selected_) StatSummaryView::DimImage(selected_);
  selected_ = std::move(view);
}

// The button delegates take no arguments, so each button gets its own small method that names the
// kind.
void SummaryPagePopup::ConfirmSelected() { Act(Kind::Confirm); }
void SummaryPagePopup::ConfirmAll() { Act(Kind::ConfirmAll); }
void SummaryPagePopup::DeclineSelected() { Act(Kind::Decline); }
void SummaryPagePopup::DeclineAll() { Act(Kind::DeclineAll); }

// Common path of the four buttons: check the precondition, build the success step and the options,
// then send the request that belongs to the kind.
void SummaryPagePopup::Act(Kind kind) {
  struct Row {
    std::string_view title;
    std::string_view precondition;
    std::string_view done;
  };
  // Indexed by the numeric value of Kind, so the rows must keep the order of its enumerators.
  static const Row rows[] = {
      {Texts::kConfirmTitle, Texts::kConfirmNeedsSelection, Texts::kConfirmDone},
      {Texts::kConfirmAllTitle, Texts::kConfirmAllNeedsRecords, Texts::kConfirmAllDone},
      {Texts::kDeclineTitle, Texts::kDeclineNeedsSelection, Texts::kDeclineDone},
      {Texts::kDeclineAllTitle, Texts::kDeclineAllNeedsRecords, Texts::kDeclineAllDone},
  };
  const Row& row = rows[static_cast<int>(kind)];
  const bool needsSelection = kind == Kind::Confirm || kind == Kind::Decline;
  // A single action needs a selected view that holds a record, while an action on all needs at
  // least one record on the loaded page. The check also makes the access to selected_ below valid.
  if (needsSelection ? !(selected_ && selected_->Record()) : records_.empty()) {
    ShowPopupAlert(row.title, row.precondition);
    return;
  }
  // Read now, because the success step clears the selection. The 0 is never sent: the requests for
  // all records take no id.
  const std::int64_t id = needsSelection ? selected_->Record()->value : 0;
  Engine::Ref<SummaryPagePopup> self(this);
  // On success the started reload takes the overlay down when it ends, so the action and
  // its reload block input as one step.
  auto succeeded = [self, row, kind](std::int32_t confirmed) {
    // The test covers the popup's own state alone. Alert, event and wallet value follow even if
    // the popup is gone, since the backend has already carried out the action.
    if (self) {
      self->page_ = 1;
      self->selected_ = {};
      self->Load().Forget();
    }
    if (auto alert = PopupAlert()) alert->ShowAnimated(std::string(row.title), std::string(row.done));
    // Declining adds no candidates, so it skips this part. One confirmation adds 1 to value F and
    // confirming all adds the answer's count, for example 4; the value is raised before the hub
    // redraws its text.
    if (kind == Kind::Confirm || kind == Kind::ConfirmAll) {
      Core::TypeEventBus::Publish(CandidatesChangedEvent{});
      Managers::PlayerStateManager::Instance()->AddWalletValueF(confirmed);
      if (auto hub = CandidateHubPanel::TryGetInstance()) hub->RefreshValueText();
    }
  };
  // The 400 given here belongs with the status test in RejectionMessageFor; translating another
  // status would need a change in both places.
  ScreenActionOptions options = ScreenActionOptions()
                                    .Id(std::string(Texts::kSummaryAction))
                                    .HideInline()
                                    .FailWith(&SummaryPagePopup::HandleError, ActionFailure::ReportAndShow)
                                    .FailWithOnly(400);
  switch (kind) {
    case Kind::Confirm:
      ScreenAction::Run(this, std::move(options), [id] { return Http::ActionPanelApi::Post950(id); },
                        [succeeded] { succeeded(1); })
          .Forget();
      break;
    case Kind::ConfirmAll:
      ScreenAction::Run(this, std::move(options), [] { return Http::ActionPanelApi::Post951(); },
                        [succeeded](std::shared_ptr<Dto::ActionPanelRecord951> answer) {
                          // A missing answer adds nothing to the wallet value, but the reload and
                          // the alert still follow.
                          succeeded(answer ? answer->count : 0);
                        })
          .Forget();
      break;
    case Kind::Decline:
      ScreenAction::Run(this, std::move(options), [id] { return Http::ActionPanelApi::Post952(id); },
                        [succeeded] { succeeded(0); })
          .Forget();
      break;
    case Kind::DeclineAll:
      ScreenAction::Run(this, std::move(options), [] { return Http::ActionPanelApi::Post953(); },
                        [succeeded] { succeeded(0); })
          .Forget();
      break;
  }
}

void SummaryPagePopup::HandleError(std::exception_ptr failure) {
  TranslateOrReport(failure, SummaryRejections());
}

// ---- IdEntryPopup

std::optional<std::int32_t> IdEntryPopup::ParseId(std::string_view text) {
  // The cast to unsigned char matters, because tolower is undefined for negative char values.
  std::string value;
  for (char c : text) value.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // Trims surrounding whitespace: for " 42 " first is 1 and last is 2, which leaves the two
  // characters "42". Blank input has no first character and gives nullopt.
  const auto first = value.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string::npos) return std::nullopt;
  const auto last = value.find_last_not_of(" \t\r\n\v\f");
  std::string_view digits(value.data() + first, last - first + 1);
  // The sign is one character at most: "+5" is 5, "+-1" and "--1" are no number.
  if (!digits.empty() && digits.front() == '+') {
    // from_chars accepts a leading minus but no plus, so the plus is removed by hand. The minus
    // test must follow, or "+-1" would be read as -1.
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  // Catches a lone "+", which is empty by now, and "++5", which still starts with a plus.
  if (digits.empty() || digits.front() == '+') {
    return std::nullopt;
  }
  std::int32_t parsed = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  // The whole text must be used up: "12a" stops at the letter and is refused. 2147483647 is the
  // largest id accepted, and 2147483648 fails as out of range.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return parsed;
}

void IdEntryPopup::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
}

void IdEntryPopup::Start() {
  if (submitButton_) {
    submitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &IdEntryPopup::Submit));
  }
}

void IdEntryPopup::Open() {
  // Removes text left from an earlier opening before the popup becomes visible.
  if (input_) input_->SetText("");
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

void IdEntryPopup::ClearInput() {
  if (input_) input_->SetText("");
}

void IdEntryPopup::Submit() {
  // A missing input field reads as empty text, which ParseId refuses, so the player gets the same
  // alert as for a wrong id.
  const std::optional<std::int32_t> id = ParseId(input_ ? input_->Text() : std::string());
  if (!id) {
    ShowPopupAlert(Texts::kErrorTitle, Texts::kInvalidIdMessage);
    return;
  }
  Engine::Ref<IdEntryPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kIdAction)).FailWith(&IdEntryPopup::HandleError, ActionFailure::ReportAndShow)
          .FailWithOnly(400),
      [value = *id] { return Http::ActionPanelApi::Post948(value); },
      [self] {
        // The alert belongs to the registry, not to this popup, so it is shown even if the popup
        // is gone. The input is cleared on success alone, so a refused id stays there to be
        // corrected.
        if (auto alert = PopupAlert()) {
          alert->ShowAnimated(std::string(Texts::kIdDoneTitle), std::string(Texts::kIdDoneMessage));
        }
        if (self) self->ClearInput();
      })
      .Forget();
}

// Uses the id list, so a code known only to the summary popup is reported here.
void IdEntryPopup::HandleError(std::exception_ptr failure) {
  TranslateOrReport(failure, IdRejections());
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::SummaryPagePopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::IdEntryPopup)
