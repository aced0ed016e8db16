#pragma once
// The mailbox: the player's mail four to a page as the backend pages it, one mail opened in a
// detail view (opening marks it read on the backend without waiting), its attachment claimed
// (credited locally by kind: balance, wallets B, C and D; every other kind, the status kind
// included, is an item added to the inventory) and the mail deleted. Claim and delete go back
// to page 1 and hand their overlay to that reload. A page with more mails than rows shows the
// rows it has and logs a warning.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::Dto {
struct ActionPopupRecord718;
struct MailEntry718;
}  // namespace Tarv::Dto

namespace Tarv::UI {

struct MailAttachment {
  std::string Kind;
  std::int32_t Amount = 0;
  std::string Id;
  std::string Extra;
};

struct MailRecord {
  std::string Id;
  std::string Title;
  std::string Body;
  bool Read = false;
  std::string Note;
  std::string Date;
  std::optional<MailAttachment> Attachment;

  static MailRecord From(const Dto::MailEntry718& entry);
};

// A date text of the backend in a fixed format (invariant culture); empty when it does not
// parse.
std::string FormatMailDate(const std::string& text, std::string_view format);

class MailRowView : public Engine::Behaviour {
  ENGINE_COMPONENT(MailRowView, Engine::Behaviour)
  ENGINE_FIELDS(highlight_, titleLabel_, dateLabel_, unreadMarker_)
  ENGINE_INVOKABLE(HighlightOn, HighlightOff, HideUnreadMarker)

 public:
  MailRowView() = default;

  void Bind(const MailRecord& record);
  void HighlightOn() { SetHighlight(true); }
  void HighlightOff() { SetHighlight(false); }
  void HideUnreadMarker();
  void SetHighlight(bool on);

  const MailRecord& Record() const { return record_; }
  const Engine::Ref<Engine::GameObject>& UnreadMarker() const { return unreadMarker_; }
  const Engine::Ref<Engine::Text>& TitleLabel() const { return titleLabel_; }
  const Engine::Ref<Engine::Text>& DateLabel() const { return dateLabel_; }

 private:
  Engine::Ref<Engine::GameObject> highlight_;
  Engine::Ref<Engine::Text> titleLabel_;
  Engine::Ref<Engine::Text> dateLabel_;
  Engine::Ref<Engine::GameObject> unreadMarker_;
  MailRecord record_;
};

class MailboxScreen : public PopupScreen {
  ENGINE_COMPONENT(MailboxScreen, PopupScreen)
  ENGINE_FIELDS(rows_, listView_, detailView_, emptyMarker_, pager_, detailTitle_, detailDate_,
                detailBody_, attachmentArea_, itemCell_, rewardCell_, deleteButton_, backButton_,
                balanceIcon_, walletBIcon_)
  ENGINE_INVOKABLE(Open, Back, Claim, Delete)

 public:
  MailboxScreen() = default;

  // Opens on page 1; the window pops in after the first load of each opening.
  void Open();
  // Loads the current page; without showOverlay the caller's overlay is the one hidden.
  void Refresh(bool showOverlay);
  Engine::Task<void> OpenMail(Engine::Ref<MailRowView> row);
  void Claim();
  void Delete();
  void Back();
  void OnPageChanged(std::int32_t page);

  // ceil(total x 0.25) as a 32-bit number (0 for none).
  static std::int32_t PageCount(std::int64_t total);

  std::int32_t Page() const { return page_; }
  const std::vector<MailRecord>& Mails() const { return mails_; }
  const Engine::Ref<MailRowView>& SelectedRow() const { return selected_; }
  const std::vector<Engine::Ref<MailRowView>>& Rows() const { return rows_; }
  const Engine::Ref<Engine::GameObject>& ListView() const { return listView_; }
  const Engine::Ref<Engine::GameObject>& DetailView() const { return detailView_; }
  const Engine::Ref<Engine::GameObject>& EmptyMarker() const { return emptyMarker_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }
  const Engine::Ref<Engine::GameObject>& AttachmentArea() const { return attachmentArea_; }
  const Engine::Ref<RewardCellView>& RewardCell() const { return rewardCell_; }
  const Engine::Ref<InventoryItemCell>& ItemCell() const { return itemCell_; }

 protected:
  void Awake() override;

 private:
  void ApplyPage(const Dto::ActionPopupRecord718& answer);
  void FillRows();
  void ShowList();
  bool HasSelection() const;
  static Engine::Task<void> ShowAttachmentAsync(Engine::Ref<MailboxScreen> self, MailAttachment attachment);

  std::vector<Engine::Ref<MailRowView>> rows_;
  Engine::Ref<Engine::GameObject> listView_;
  Engine::Ref<Engine::GameObject> detailView_;
  Engine::Ref<Engine::GameObject> emptyMarker_;
  Engine::Ref<PagerControl> pager_;
  Engine::Ref<Engine::Text> detailTitle_;
  Engine::Ref<Engine::Text> detailDate_;
  Engine::Ref<Engine::Text> detailBody_;
  Engine::Ref<Engine::GameObject> attachmentArea_;
  Engine::Ref<InventoryItemCell> itemCell_;
  Engine::Ref<RewardCellView> rewardCell_;
  Engine::Ref<Engine::Button> deleteButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
  Engine::Ref<Engine::Sprite> walletBIcon_;

  std::vector<MailRecord> mails_;
  Engine::Ref<MailRowView> selected_;
  std::int32_t page_ = 1;
  bool shownOnce_ = false;
};

}  // namespace Tarv::UI
