/*
 * Turns one page of mails from the backend into rows, opens a chosen mail in a detail view and
 * runs its claim or deletion. A page travels from Refresh through ApplyPage, which converts the
 * answer into mails_, to FillRows, which binds the records to the fixed rows and gives each row a
 * click that calls OpenMail. OpenMail stores the row in selected_, and Claim and Delete later read
 * the mail from that row, so neither does anything without a selection. Backend calls whose answer
 * matters go through ScreenAction. Its callbacks hold a Ref to the screen and test it, because the
 * screen may be gone when the answer arrives.
 */
#include "Tarv.UI/Social/Mail/MailboxScreen.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord718.h"
#include "Tarv.Http/Endpoints/ActionPopupApiC.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Social/Mail/MailTexts.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace MailTexts = MailTexts;

// Plain routing with wallet D: the four currencies credited, every other kind (the status kind
// too) an item added to the inventory; nothing shown; a missing item fails the claim.
GrantRules MailGrantRules() {
  GrantRules rules = GrantPresets::PlainRouting();
  rules.rules.push_back(GrantRule{std::string(Keys::kGrantWalletD), Game::GrantCredit::WalletD,
                                  GrantShow::Hidden, {}, {}});
  return rules;
}

void SetMailText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void ShowMailObject(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Absent texts become empty strings, so the views can set them without a check. The attachment
// stays optional instead, because OpenMail and Claim decide by its presence whether there is a
// reward.
MailRecord MailRecord::From(const Dto::MailEntry718& entry) {
  MailRecord record;
  record.Id = entry.Id.value_or(std::string());
  record.Title = entry.Title.value_or(std::string());
  record.Body = entry.Body.value_or(std::string());
  record.Read = entry.Read;
  record.Note = entry.Note.value_or(std::string());
  record.Date = entry.Date.value_or(std::string());
  if (entry.Attachment) {
    record.Attachment = MailAttachment{entry.Attachment->Kind.value_or(std::string()),
                                       entry.Attachment->Amount,
                                       entry.Attachment->Id.value_or(std::string()),
                                       entry.Attachment->Extra.value_or(std::string())};
  }
  return record;
}

std::string FormatMailDate(const std::string& text, std::string_view format) {
  // A date the backend sent in an unexpected form leaves the label empty rather than failing
  // the page.
  const std::optional<Engine::DateTime> parsed =
      Engine::DateTime::TryParse(text, Engine::DateTimeStyles::RoundtripKind);
  return parsed ? parsed->ToString(format) : std::string();
}

// ---- MailRowView

void MailRowView::Bind(const MailRecord& record) {
  // The row keeps its own copy of the mail. OpenMail, Claim and Delete read it back through
  // Record(), so it stays usable when mails_ is cleared for another page.
  record_ = record;
  ShowMailObject(unreadMarker_, !record.Read);
  SetMailText(titleLabel_, record.Title);
  SetMailText(dateLabel_, FormatMailDate(record.Date, MailTexts::kMailRowDateFormat));
}

// Changes the marker alone: record_.Read keeps the value it was bound with until the next Bind.
void MailRowView::HideUnreadMarker() { ShowMailObject(unreadMarker_, false); }

void MailRowView::SetHighlight(bool on) { ShowMailObject(highlight_, on); }

// ---- MailboxScreen

void MailboxScreen::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  // The pager and the buttons are optional parts of the prefab; a missing one is skipped.
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &MailboxScreen::OnPageChanged));
  }
  if (deleteButton_) {
    deleteButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &MailboxScreen::Delete));
  }
  if (backButton_) {
    backButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &MailboxScreen::Back));
  }
}

std::int32_t MailboxScreen::PageCount(std::int64_t total) {
  // The product is rounded up so that a partly filled last page counts: with 0.25 pages per mail,
  // 9 mails give 2.25 and so 3 pages, 8 give exactly 2.
  return static_cast<std::int32_t>(std::ceil(static_cast<double>(total) * MailTexts::kPagesPerMail));
}

void MailboxScreen::Open() {
  // Clearing the flag lets the first load of this opening pop the window in again. Flag and page
  // have to be set before Refresh, which reads the page at once and the flag when the answer
  // arrives.
  shownOnce_ = false;
  page_ = 1;
  ShowMailObject(detailView_, false);
  ShowMailObject(listView_, true);
  GetGameObject()->SetActive(true);
  Refresh(true);
}

void MailboxScreen::Refresh(bool showOverlay) {
  Engine::Ref<MailboxScreen> self(this);
  ScreenActionOptions options = ScreenActionOptions().Id("mail page").HideInline().FailWithReport();
  // Claim and delete showed the overlay and hand it to this reload; the failure path hides it
  // as well, whoever showed it.
  if (!showOverlay) options.OverlayShownByCaller();
  // The page number is copied into the request when Refresh is called, so callers set page_ first.
  ScreenAction::Run(
      this, std::move(options), [page = page_] { return Http::ActionPopupApiC::Post718(page); },
      [self](std::shared_ptr<Dto::ActionPopupRecord718> answer, ScreenActionScope& scope) {
        // A null answer is applied as a default record, so the page is still rebuilt by the same
        // path.
        if (self) self->ApplyPage(answer ? *answer : Dto::ActionPopupRecord718{});
        // The overlay goes only after the rows are refilled, so the rows it uncovers belong to the
        // new page.
        scope.HideOverlay();
        // Page changes and the reloads after a claim or deletion find the flag set and refill the
        // rows without popping the window again.
        if (self && !self->shownOnce_) {
          self->popup_->Show();
          self->shownOnce_ = true;
        }
      })
      .Forget();
}

void MailboxScreen::ApplyPage(const Dto::ActionPopupRecord718& answer) {
  // Cleared before the list is tested, so an answer without a list leaves no mails of the previous
  // page behind.
  mails_.clear();
  if (answer.Mails) {
    for (const std::shared_ptr<Dto::MailEntry718>& entry : *answer.Mails) {
      if (entry) mails_.push_back(MailRecord::From(*entry));
    }
  }
  if (pager_) pager_->SetPage(page_, PageCount(answer.Total));
  FillRows();
  // The marker stands for an empty mailbox, so an empty page 2 or later does not show it.
  ShowMailObject(emptyMarker_, page_ == 1 && mails_.empty());
}

void MailboxScreen::FillRows() {
  // Rows are reused from page to page. Each one is hidden and loses its click listeners first;
  // otherwise a row filled three times would open its mail three times on one click.
  for (const Engine::Ref<MailRowView>& row : rows_) {
    if (!row) continue;
    row->GetGameObject()->SetActive(false);
    if (Engine::Ref<Engine::Button> button = row->GetComponent<Engine::Button>()) {
      button->OnClick().RemoveAllListeners();
    }
    row->SetHighlight(false);
  }
  if (mails_.size() > rows_.size()) {
    Engine::Debug::LogWarningFormat(MailTexts::kMailTooManyLog, mails_.size(), rows_.size());
  }
  // Both bounds matter: a short page leaves the remaining rows hidden, and a page longer than the
  // rows stops at the last row.
  for (std::size_t i = 0; i < mails_.size() && i < rows_.size(); ++i) {
    Engine::Ref<MailRowView> row = rows_[i];
    if (!row) continue;
    row->GetGameObject()->SetActive(true);
    row->Bind(mails_[i]);
    if (Engine::Ref<Engine::Button> button = row->GetComponent<Engine::Button>()) {
      // The listener captures Refs by value and tests the screen when the click comes, which may
      // be long after this method has returned.
      Engine::Ref<MailboxScreen> self(this);
      button->OnClick().AddListener(Engine::Delegate<>([self, row] {
        if (self) self->OpenMail(row).Forget();
      }));
    }
  }
}

Engine::Task<void> MailboxScreen::OpenMail(Engine::Ref<MailRowView> row) {
  if (!row) co_return;
  Engine::Ref<MailboxScreen> self(this);
  // From here on Claim and Delete act on this row. The views are switched before anything is
  // awaited, so the detail view appears at once.
  selected_ = row;
  ShowMailObject(detailView_, true);
  ShowMailObject(listView_, false);
  row->HideUnreadMarker();
  row->SetHighlight(false);
  // A copy, because the next Bind overwrites the row's own record.
  const MailRecord record = row->Record();
  // Every opening marks the mail read, read or not; the answer is not awaited.
  Http::ActionPopupApiC::Post719(record.Id).Forget();
  SetMailText(detailTitle_, record.Title);
  SetMailText(detailDate_, FormatMailDate(record.Date, MailTexts::kMailDetailDateFormat));
  SetMailText(detailBody_, record.Body);
  // The area may still be showing the attachment of a mail opened earlier, so it is hidden
  // explicitly.
  if (!record.Attachment) {
    ShowMailObject(attachmentArea_, false);
    co_return;
  }
  Engine::Task<void> shown = ShowAttachmentAsync(self, *record.Attachment);
  co_await std::move(shown);
}

Engine::Task<void> MailboxScreen::ShowAttachmentAsync(Engine::Ref<MailboxScreen> self,
                                                      MailAttachment attachment) {
  // The method is static and takes the screen and the attachment by value, so both live in the
  // coroutine while the lookup is awaited. Balance and wallet B are drawn from the screen's own
  // sprites without a lookup. Every other kind needs its definition first and then goes to the
  // item cell or the reward cell.
  ShowMailObject(self->attachmentArea_, true);
  // Both cells are hidden and stripped of their handlers before the lookup, so no earlier reward
  // shows meanwhile and one click does not start several claims.
  if (self->rewardCell_) {
    self->rewardCell_->GetGameObject()->SetActive(false);
    self->rewardCell_->OnClick().RemoveAllListeners();
  }
  if (self->itemCell_) {
    self->itemCell_->GetGameObject()->SetActive(false);
    self->itemCell_->Clicked().Clear();
  }
  const std::string& kind = attachment.Kind;
  if (kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB) {
    if (!self->rewardCell_) co_return;
    self->rewardCell_->ShowByKind(kind, kind == Keys::kGrantBalance ? self->balanceIcon_ : self->walletBIcon_,
                                  {}, attachment.Amount, {}, std::nullopt);
    self->rewardCell_->GetGameObject()->SetActive(true);
    self->rewardCell_->OnClick().AddListener(Engine::Delegate<>::Bind(self.Get(), &MailboxScreen::Claim));
    co_return;
  }
  Engine::Task<Services::ContentGetters::Item> lookup =
      Services::ContentGetters::GetItemAsync(kind, attachment.Id);
  Services::ContentGetters::Item definition = co_await std::move(lookup);
  // The screen may have been destroyed during the lookup, so it is tested again before its cells
  // are touched.
  if (!self) co_return;
  if (kind == Keys::kMailItemCellCategory) {
    if (!self->itemCell_) co_return;
    self->itemCell_->SetItem(definition);
    self->itemCell_->GetGameObject()->SetActive(true);
    Engine::Ref<MailboxScreen> owner = self;
    self->itemCell_->Clicked().Add([owner](const Engine::Ref<Data::DataDefinition>&) {
      if (owner) owner->Claim();
    });
    co_return;
  }
  if (!self->rewardCell_) co_return;
  self->rewardCell_->Show(definition, kind, attachment.Amount);
  self->rewardCell_->GetGameObject()->SetActive(true);
  self->rewardCell_->OnClick().AddListener(Engine::Delegate<>::Bind(self.Get(), &MailboxScreen::Claim));
}

// False before a mail is opened and again after Back, a claim or a deletion has cleared selected_.
bool MailboxScreen::HasSelection() const { return static_cast<bool>(selected_); }

void MailboxScreen::ShowList() {
  ShowMailObject(detailView_, false);
  ShowMailObject(listView_, true);
}

void MailboxScreen::Claim() {
  if (!HasSelection()) return;
  Engine::Ref<MailboxScreen> self(this);
  // Copied before the request starts: the callback needs the attachment later, when the row may
  // hold another mail.
  const MailRecord mail = selected_->Record();
  ScreenAction::Run(
      this, ScreenActionOptions().Id("mail claim").HideInline().FailWithReport(),
      [id = mail.Id] { return Http::ActionPopupApiC::Post720(id); },
      [self, mail](ScreenActionScope& scope) -> Engine::Task<void> {
        if (self) self->ShowList();
        // Crediting needs only the captured mail, so it runs even if the screen has gone; the test
        // of self follows it. It is awaited so that the reload starts after the reward has been
        // applied.
        if (mail.Attachment) {
          std::vector<GrantEntry> entries{GrantEntry{mail.Attachment->Kind, mail.Attachment->Id,
                                                     mail.Attachment->Amount}};
          Engine::Task<std::vector<Services::RewardDisplayEntry>> applied =
              GrantApplier::ApplyAsync(MailGrantRules(), std::move(entries));
          (void)co_await std::move(applied);
        }
        if (!self) co_return;
        // With the selection cleared, a further Claim or Delete returns at its first line.
        self->selected_ = {};
        self->page_ = 1;
        // The reload hides the overlay this claim showed, once it has answered: until then the
        // old page's rows stay covered, so a claimed mail cannot be claimed a second time.
        scope.KeepOverlay();
        self->Refresh(false);
        // Refresh only starts the reload, so the alert does not wait for the new page.
        if (Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance()) {
          if (Engine::Ref<AlertPopup> alert = registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
            alert->ShowAnimated(std::string(MailTexts::kMailClaimedTitle), std::string(MailTexts::kMailClaimedMessage));
          }
        }
      })
      .Forget();
}

void MailboxScreen::Delete() {
  if (!HasSelection()) return;
  Engine::Ref<MailboxScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("mail delete").HideInline().FailWithReport(),
      [id = selected_->Record().Id] { return Http::ActionPopupApiC::Post721(id); },
      [self](ScreenActionScope& scope) {
        if (!self) return;
        self->selected_ = {};
        self->ShowList();
        self->page_ = 1;
        // As after a claim: the reload takes the overlay down when it has answered.
        scope.KeepOverlay();
        self->Refresh(false);
      })
      .Forget();
}

void MailboxScreen::Back() {
  // Leaves the detail view without a reload; the rows still hold the current page.
  selected_ = {};
  ShowList();
}

void MailboxScreen::OnPageChanged(std::int32_t page) {
  // Stored before the reload, because Refresh takes the page to request from page_.
  page_ = page;
  Refresh(true);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MailRowView)
ENGINE_DEFINE_FIELDS(Tarv::UI::MailboxScreen)
