/*
 * Runs the share code popup: the view turns widget events into requests and draws what it is
 * given, while the popup answers the requests with server calls. Show resets the input and loads
 * the summary, and the summary's handler loads page 1. The view's listeners last from OnEnable to
 * OnDisable, the popup's subscriptions from EnsureWired to OnDestroy. Page answers are matched
 * against a request counter, so a late answer cannot replace a newer one.
 */
#include "Tarv.UI/Shop/KindShop/ShareCodePopup.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/OverlayStateApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"
#include "Tarv.UI/Shop/KindShop/ShareCodeEntryRow.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "Tarv.UI/Shop/KindShop/ShareCodeTexts.h"
#include "engine/platform/Clipboard.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

std::string TrimmedCopy(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kSpace);
  // Both positions are inclusive, hence the + 1: for " AB " first is 1 and last is 2, which keeps
  // two characters.
  return std::string(text.substr(first, last - first + 1));
}

bool Blank(std::string_view text) { return TrimmedCopy(text).empty(); }

void SetX(Engine::RectTransform& rect, float x) {
  Engine::Vector2 position = rect.AnchoredPosition();
  position.x = x;
  rect.SetAnchoredPosition(position);
}

}  // namespace

// ---- ShareCodeView

void ShareCodeView::OnEnable() {
  if (copyButton_) copyButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ShareCodeView::OnCopyClicked));
  if (submitButton_) {
    submitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ShareCodeView::OnSubmitClicked));
  }
  if (codeInput_) {
    codeInput_->OnValueChanged().AddListener(
        Engine::Delegate<std::string>::Bind(this, &ShareCodeView::OnInputChanged));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &ShareCodeView::OnPagerChanged));
  }
  // The text may have changed while no listener was attached, so the submit button's state is
  // worked out again on each enable.
  ApplySubmitRule(codeInput_ ? codeInput_->Text() : std::string());
}

void ShareCodeView::OnDisable() {
  // Each removal binds the same object and method as its counterpart in OnEnable; a listener added
  // there needs its match here, or the next enable would add it a second time.
  if (copyButton_) copyButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &ShareCodeView::OnCopyClicked));
  if (submitButton_) {
    submitButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &ShareCodeView::OnSubmitClicked));
  }
  if (codeInput_) {
    codeInput_->OnValueChanged().RemoveListener(
        Engine::Delegate<std::string>::Bind(this, &ShareCodeView::OnInputChanged));
  }
  if (pager_) {
    pager_->OnPageChanged().RemoveListener(
        Engine::Delegate<std::int32_t>::Bind(this, &ShareCodeView::OnPagerChanged));
  }
}

// Shortens a count in four ranges: in full below 1000, as a fraction of a thousand below 10000, as
// whole thousands below a million, and as a fraction of a million from there on. So 1500 passes
// 1.5 to the format, 12999 gives 12 thousands because the integer division drops the rest, and
// 2500000 passes 2.5.
std::string ShareCodeView::FormatCount(std::int64_t n) {
  if (n < 1000) return std::to_string(n);
  if (n < 10000) {
    return Engine::Format(ShareCodeTexts::kCountFormat, static_cast<float>(n) / 1000.0f) +
           std::string(ShareCodeTexts::kThousandsSuffix);
  }
  if (n < 1000000) return std::to_string(n / 1000) + std::string(ShareCodeTexts::kThousandsSuffix);
  return Engine::Format(ShareCodeTexts::kCountFormat, static_cast<float>(n) / 1000000.0f) +
         std::string(ShareCodeTexts::kMillionsSuffix);
}

// Moves the label to x, sets its width to the preferred width plus one unit, and leaves y and
// height alone. The width is returned so that the caller can place the next label after it.
float ShareCodeView::PlaceLabel(Engine::Text& label, float x) {
  const float width = label.PreferredWidth() + 1.0f;
  if (Engine::Ref<Engine::RectTransform> rect = label.GetTransform().As<Engine::RectTransform>()) {
    Engine::Vector2 position = rect->AnchoredPosition();
    position.x = x;
    rect->SetAnchoredPosition(position);
    Engine::Vector2 size = rect->SizeDelta();
    size.x = width;
    rect->SetSizeDelta(size);
  }
  return width;
}

void ShareCodeView::SetCounts(std::int32_t first, std::int32_t second) {
  // Negative counts become 0 before the sum, so the total is never smaller than either part.
  const std::int64_t a = std::max<std::int32_t>(first, 0);
  const std::int64_t b = std::max<std::int32_t>(second, 0);
  // Two large counts add past 32 bits: the sum is kept in 64.
  const std::int64_t total = a + b;
  if (totalLabel_) totalLabel_->SetText(FormatCount(total) + std::string(ShareCodeTexts::kTotalSuffix));
  if (firstCountLabel_) firstCountLabel_->SetText(FormatCount(a));
  if (secondCountLabel_) secondCountLabel_->SetText(FormatCount(b));
  // Must follow the SetText calls, since the layout is computed from the labels' preferred widths.
  LayoutRows();
  SetShareBar(a, total);
  if (shareFill_) shareFill_->GetGameObject()->SetActive(a > 0 && total > 0);
}

void ShareCodeView::LayoutRows() {
  if (leftAnchorBox_ && firstCountLabel_) {
    // The left group grows rightwards from the box. With a box at 10 that is 20 wide and a gap of
    // 4, the count starts at 34; if PlaceLabel returns 31, the caption starts at 69.
    const float x = leftAnchorBox_->AnchoredPosition().x + leftAnchorBox_->SizeDelta().x + kLabelGap;
    const float w1 = PlaceLabel(*firstCountLabel_, x);
    if (leftCaption_) PlaceLabel(*leftCaption_, x + w1 + kLabelGap);
  }
  if (rightRow_ && rightCaption_ && secondCountLabel_) {
    // The right group is laid out backwards from the row's right edge: caption, count, then box.
    // With a row 200 wide, preferred widths of 39 and 19, a gap of 4 and a box 20 wide, the
    // caption starts at 160, the count at 136 and the box at 112. The + 1.0f here must stay equal
    // to the one in PlaceLabel, or the gaps no longer fit the real widths.
    const float r = rightRow_->Rect().Width();
    const float captionX = r - (rightCaption_->PreferredWidth() + 1.0f);
    PlaceLabel(*rightCaption_, captionX);
    const float countX = (captionX - kLabelGap) - (secondCountLabel_->PreferredWidth() + 1.0f);
    PlaceLabel(*secondCountLabel_, countX);
    if (rightEndBox_) SetX(*rightEndBox_, (countX - kLabelGap) - rightEndBox_->SizeDelta().x);
  }
}

void ShareCodeView::SetShareBar(std::int64_t part, std::int64_t total) {
  if (!shareFill_) return;
  // Beyond hiding an empty bar, this keeps a zero total away from the division below.
  const bool shown = part >= 1 && total >= 1;
  shareFill_->GetGameObject()->SetActive(shown);
  if (!shown || !shareTrack_) return;
  const float track = shareTrack_->Rect().Width();
  float width = static_cast<float>(part) * track / static_cast<float>(total);
  Engine::Vector2 size = shareFill_->SizeDelta();
  // The fill is kept at least as wide as its own size.y, so a tiny share stays visible, and the
  // track's width is applied last as the upper limit. With a track of 300 and a size.y of 12, 1 of
  // 100 gives 3 and is raised to 12, while 1 of 2 gives 150.
  width = std::min(std::max(width, size.y), track);
  size.x = width;
  shareFill_->SetSizeDelta(size);
}

void ShareCodeView::SetOwnCode(const std::optional<std::string>& code) {
  if (ownCodeLabel_) ownCodeLabel_->SetText(code.value_or(std::string()));
  if (copyButton_) copyButton_->SetInteractable(code && !code->empty());
}

void ShareCodeView::SetEntries(const std::optional<std::vector<Dto::ShareCodeEntry926>>& entries,
                               std::int32_t page, std::int32_t pageCount) {
  // Every row is visited, not just those with an entry, so rows left over from a fuller page are
  // hidden. With 5 rows and 3 entries, rows 0 to 2 are filled and rows 3 and 4 get nullopt;
  // entries beyond the last row are not drawn.
  const std::size_t n = entries ? entries->size() : 0;
  for (std::size_t i = 0; i < entryRows_.size(); ++i) {
    if (!entryRows_[i]) continue;
    entryRows_[i]->Set(i < n ? std::optional<Dto::ShareCodeEntry926>((*entries)[i]) : std::nullopt);
  }
  if (emptyMarker_) emptyMarker_->SetActive(n == 0);
  if (pager_) {
    // A single page needs no pager, but its numbers are still set while it is hidden.
    pager_->GetGameObject()->SetActive(pageCount > 1);
    SetPager(page, pageCount);
  }
}

void ShareCodeView::SetPager(std::int32_t page, std::int32_t pageCount) {
  if (pager_) pager_->SetPage(page, pageCount);
}

void ShareCodeView::SetSubmitAllowed(bool allowed) {
  // Kept in a field because each input change applies the rule again: once submitting is
  // disallowed, typing does not bring the button back until this method is called with true, as
  // Show does.
  submitAllowed_ = allowed;
  ApplySubmitRule(codeInput_ ? codeInput_->Text() : std::string());
}

void ShareCodeView::ApplySubmitRule(const std::string& text) {
  if (submitButton_) submitButton_->SetInteractable(submitAllowed_ && !Blank(text));
}

void ShareCodeView::ClearInput() {
  if (codeInput_) codeInput_->SetText(std::string());
}

std::string ShareCodeView::GetInputText() const {
  return codeInput_ ? TrimmedCopy(codeInput_->Text()) : std::string();
}

void ShareCodeView::OnCopyClicked() { CopyRequested.Invoke(); }
// The code leaves the view already trimmed, so the popup's pattern check does not reject it for
// spaces around it.
void ShareCodeView::OnSubmitClicked() { SubmitRequested.Invoke(GetInputText()); }
void ShareCodeView::OnInputChanged(const std::string& text) { ApplySubmitRule(text); }
void ShareCodeView::OnPagerChanged(std::int32_t page) { PageRequested.Invoke(page); }

// ---- ShareCodePopup

const std::regex& ShareCodePopup::CodePattern() {
  // Compiled on the first call and reused by later checks.
  static const std::regex pattern(std::string(ShareCodeTexts::kShareCodePattern),
                                  std::regex::ECMAScript | std::regex::optimize);
  return pattern;
}

bool ShareCodePopup::IsWellFormed(std::string_view code) {
  // regex_match has to cover the whole text, so a valid code with extra characters before or after
  // it is refused.
  return std::regex_match(code.begin(), code.end(), CodePattern());
}

void ShareCodePopup::Awake() { EnsureWired(); }

// Called from Awake, Show and Hide, so these work whichever comes first. The test of view_ keeps
// the handlers from being added twice, which would send each request twice. If no view is found,
// nothing is subscribed and the next call looks again.
void ShareCodePopup::EnsureWired() {
  if (view_) return;
  showHide_ = GetComponent<AnimatedShowHide>();
  view_ = GetComponent<ShareCodeView>();
  if (!view_) return;
  Engine::Ref<ShareCodePopup> self(this);
  // The handlers test their reference before using it, so a request raised after the popup is gone
  // does nothing.
  copyToken_ = view_->CopyRequested.Add([self] {
    if (self) self->CopyCode();
  });
  submitToken_ = view_->SubmitRequested.Add([self](std::string code) {
    if (self) self->SubmitCode(std::move(code)).Forget();
  });
  pageToken_ = view_->PageRequested.Add([self](std::int32_t page) {
    if (self) self->OnPageRequested(page).Forget();
  });
}

void ShareCodePopup::OnDestroy() {
  // The tokens are only set when a view was found, so without one there is nothing to remove.
  if (!view_) return;
  view_->CopyRequested.Remove(copyToken_);
  view_->SubmitRequested.Remove(submitToken_);
  view_->PageRequested.Remove(pageToken_);
}

void ShareCodePopup::Show() {
  EnsureWired();
  GetTransform()->SetAsLastSibling();
  OverlayUiUtil::EnsureOverlayCanvas(*GetGameObject());
  if (showHide_) {
    showHide_->Show();
  } else {
    GetGameObject()->SetActive(true);
  }
  if (view_) {
    // The text is cleared before SetSubmitAllowed, which reads the input: the button starts out
    // disabled and is enabled by the first non-blank text. Passing true also lifts a block left
    // from an earlier showing.
    if (view_->CodeInput()) view_->CodeInput()->SetText(std::string());
    view_->SetSubmitAllowed(true);
  }
  LoadAll().Forget();
}

void ShareCodePopup::Hide() {
  EnsureWired();
  if (showHide_) {
    showHide_->Hide();
  } else {
    GetGameObject()->SetActive(false);
  }
}

Engine::Task<void> ShareCodePopup::LoadAll() {
  Engine::Ref<ShareCodePopup> self(this);
  Engine::Ref<Engine::Transform> opener = GetTransform();
  return ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(ShareCodeTexts::kLoadAction))
          .FailWith([opener](std::exception_ptr error) { OverlayUiUtil::ShowError(opener, error); }),
      [] { return Http::OverlayStateApi::Get925(); },
      [self](std::shared_ptr<Dto::OverlayStateRecord925> read) -> Engine::Task<void> {
        if (!self) co_return;
        // A missing answer record fails like the call.
        if (!read) throw Engine::InvalidOperationError("share code: no summary in the answer");
        const Dto::OverlayStateRecord925& summary = *read;
        // A missing code is stored as an empty string, which CopyCode takes as nothing to copy.
        self->ownCode_ = summary.ownCode.value_or(std::string());
        if (self->view_) {
          self->view_->SetOwnCode(summary.ownCode);
          self->view_->SetCounts(summary.firstCount, summary.secondCount);
        }
        // Awaited rather than forgotten, so this task ends only after the first page is handled
        // and an exception from LoadPage passes through it.
        co_await self->LoadPage(1);
      });
}

Engine::Task<void> ShareCodePopup::LoadPage(std::int32_t page) {
  // Each call takes the next number and compares it after the await. If page 2 is request 5 and
  // page 3 is request 6, a late answer to request 5 finds 6 in the counter and is dropped.
  const std::int32_t request = ++requestCounter_;
  Engine::Ref<ShareCodePopup> self(this);
  // The popup can be destroyed during this wait. The check that follows tests self before
  // requestCounter_, because the counter is a member of the popup; no member may be touched ahead
  // of it.
  std::shared_ptr<Dto::OverlayStateRecord926> read = co_await Http::OverlayStateApi::Get926(page);
  // A newer request, or a popup gone meanwhile: the answer changes nothing.
  if (!self || requestCounter_ != request) co_return;
  if (!read) throw Engine::InvalidOperationError("share code: no page in the answer");
  const Dto::OverlayStateRecord926& answer = *read;
  // The page number comes from the answer, not from the argument, so the pager shows the page the
  // server actually returned.
  currentPage_ = answer.page;
  pageCount_ = answer.pageCount;
  if (view_) view_->SetEntries(answer.entries, answer.page, answer.pageCount);
}

Engine::Task<void> ShareCodePopup::OnPageRequested(std::int32_t page) {
  Engine::Ref<ShareCodePopup> self(this);
  Engine::Ref<Engine::Transform> opener = GetTransform();
  return ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(ShareCodeTexts::kPageAction))
          .FailWith([opener](std::exception_ptr error) { OverlayUiUtil::ShowError(opener, error); }),
      [self, page]() -> Engine::Task<void> {
        if (self) co_await self->LoadPage(page);
      });
}

void ShareCodePopup::CopyCode() {
  if (ownCode_.empty()) return;
  Engine::Clipboard::SetText(ownCode_);
  // The code is already on the clipboard here; without a toast panel only the confirmation is
  // lost.
  Engine::Ref<AnimatedPanel> toast = AnimatedPanel::Instance();
  if (!toast) {
    Engine::Debug::LogWarning(std::string(ShareCodeTexts::kNoToastLog));
    return;
  }
  toast->ShowTimed(std::string(ShareCodeTexts::kCopiedToast), ShareCodeTexts::kCopiedToastSeconds);
}

Engine::Task<void> ShareCodePopup::SubmitCode(std::string code) {
  Engine::Ref<Engine::Transform> opener = GetTransform();
  // A malformed code is answered on the spot without a server call. The completed task lets the
  // caller treat this path like any other.
  if (!IsWellFormed(code)) {
    OverlayUiUtil::ShowInfo(opener, std::string(ShareCodeTexts::kBadCodeTitle),
                            std::string(ShareCodeTexts::kBadCodeMessage));
    return Engine::CompletedTask();
  }
  Engine::Ref<ShareCodePopup> self(this);
  return ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(ShareCodeTexts::kSubmitAction))
          .FailWith([self, opener](std::exception_ptr error) {
            // ShowError displays the error and returns its code, if it has one. Two codes have a
            // further effect: one blocks more submits in the view, the other hides the popup and
            // opens the session start scene. Other errors are only shown.
            const std::optional<std::string> errorCode = OverlayUiUtil::ShowError(opener, error);
            if (!self || !errorCode) return;
            if (*errorCode == Keys::kShareCodeLimitCode) {
              if (self->view_) self->view_->SetSubmitAllowed(false);
            } else if (*errorCode == Keys::kShareCodeProfileCode) {
              self->Hide();
              Core::ScreenNavigator::OpenSessionStartScene();
            }
          }),
      [code] { return Http::OverlayStateApi::Post927(code); },
      [self, code, opener](std::shared_ptr<Dto::OverlayStateRecord927> read) {
        if (!self) return;
        if (!read) throw Engine::InvalidOperationError("share code: no result in the answer");
        const Dto::OverlayStateRecord927& result = *read;
        if (self->view_) {
          // The button is disabled after the clearing in either case, as the input is blank; the
          // flag set next decides whether typing a new code enables it again.
          self->view_->ClearInput();
          self->view_->SetSubmitAllowed(result.remaining > 0);
        }
        // With nothing remaining the message names only the code; with 2 remaining it is given the
        // code and the 2.
        const std::string message =
            result.remaining < 1
                ? Engine::Format(ShareCodeTexts::kSubmitLastFormat, code)
                : Engine::Format(ShareCodeTexts::kSubmitFormat, code, std::max(result.remaining, 0));
        OverlayUiUtil::ShowInfo(opener, std::string(ShareCodeTexts::kSubmitTitle), message);
      });
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ShareCodeView)
