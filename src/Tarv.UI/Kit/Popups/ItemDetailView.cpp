/*
 * Turns a DisplayRecord into one of two text layouts and opens the popup around it. The host hands
 * out the view, and the view's Show clears the optional parts, fills the layout that Mode selects,
 * then activates the popup and its window. In the fuller layout the category key decides the
 * caption, the visible number rows and the frame, while the record's flags adjust these choices.
 */
#include "Tarv.UI/Kit/Popups/ItemDetailView.h"

#include <string_view>

#include "Tarv.Libs/TextUtil.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTexts.h"
#include "engine/content/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {
namespace {

namespace Texts = TooltipTexts;

void Hide(const Engine::Ref<Engine::GameObject>& object) { object->SetActive(false); }

}  // namespace

void ItemDetailView::Awake() { popupWindow_ = PopupWindow::HostWindow(*this); }

Engine::Ref<ItemDetailView> ItemDetailHost::GetOrMakeView() {
  // A view set from outside or made earlier is returned as it is, without loading the prefab.
  if (detailView_) return detailView_;
  Engine::Ref<Engine::GameObject> prefab =
      Engine::Resources::Load<Engine::GameObject>(PopupNames::kItemDetailPrefab);
  if (!prefab) {
    Engine::Debug::LogError("ItemDetailHost: the item detail prefab '" +
                                std::string(PopupNames::kItemDetailPrefab) + "' cannot be loaded",
                            this);
    return {};
  }
  Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab, GetTransform());
  // The new view stays hidden until its Show has a record to fill it with.
  made->SetActive(false);
  detailView_ = made->GetComponent<ItemDetailView>();
  return detailView_;
}

void ItemDetailView::Show(const Core::DisplayRecord& record) {
  Hide(secondValueRow_);
  Hide(thirdValueRow_);
  Hide(levelRow_);
  Hide(extraRow_);
  Hide(layoutARoot_);
  Hide(layoutBRoot_);

  // A missing title or description becomes an empty string, so the text of the previous record is
  // overwritten and not left standing.
  const std::string name = record.Title.value_or(std::string());
  const std::string description = Libs::TextUtil::ReplaceMarkers(record.Description.value_or(""));
  // Mode 1 needs only name and description, Mode 0 fills the detailed layout, and with any other
  // value both layout roots stay hidden.
  if (record.Mode == 1) {
    layoutBNameText_->SetText(name);
    layoutBDescriptionText_->SetText(description);
    layoutBRoot_->SetActive(true);
  } else if (record.Mode == 0) {
    const std::string_view key = record.Category ? std::string_view(*record.Category) : "";
    layoutANameText_->SetText(name);
    layoutADescriptionText_->SetText(description);
    kindCaptionText_->SetText(GetKindCaption(record));
    // These three categories show no amount: a Value of 12 reads "12" elsewhere but is blanked
    // here, which also removes the previous record's number.
    const bool noValue =
        key == CategoryKeys::kInfoA || key == CategoryKeys::kInfoB || key == CategoryKeys::kOwnedId;
    valueText_->SetText(noValue ? std::string() : std::to_string(record.Value));
    secondValueText1_->SetText(std::to_string(record.Number2));
    secondValueText2_->SetText(std::to_string(record.Number2));
    if (record.FlagA) extraRow_->SetActive(true);
    // A levelled record with Number1 = 3, Number2 = 5 and Number3 = 7 shows 5 in both second
    // texts, 7 in the third row and 3 as its level. A two-sided one shows only the second row.
    const bool levelled = key == CategoryKeys::kLevelled;
    if (levelled || key == CategoryKeys::kTwoSided) secondValueRow_->SetActive(true);
    if (levelled) {
      thirdValueRow_->SetActive(true);
      thirdValueText_->SetText(std::to_string(record.Number3));
      levelRow_->SetActive(true);
      levelText_->SetText(std::to_string(record.Number1));
    }
    // FlagC outranks the category: a levelled record with FlagC gets the special frame but keeps
    // its level and third value rows.
    if (record.FlagC) {
      lastFrameKey_ = std::string(CategoryKeys::kSpecialFrameKey);
    } else if (levelled) {
      lastFrameKey_ = std::string(CategoryKeys::kLevelled);
    } else {
      lastFrameKey_ = std::string(CategoryKeys::kStackVariant);
    }
    rewardCell_->SetFramed(record.Icon, record.Image2.As<Engine::GameObject>(), lastFrameKey_,
                           record.AssetKey);
    layoutARoot_->SetActive(true);
  }
  GetGameObject()->SetActive(true);
  popupWindow_->Show();
}

std::string ItemDetailView::GetKindCaption(const Core::DisplayRecord& record) {
  if (!record.Category) return std::string(Texts::kCaptionDefault);
  const std::string_view key = *record.Category;
  if (key == CategoryKeys::kTwoSided) return std::string(Texts::kCaptionA);
  if (key == CategoryKeys::kTintedAlt) return std::string(Texts::kCaptionB);
  if (key == CategoryKeys::kBaseVisual) return std::string(Texts::kCaptionC);
  if (key == CategoryKeys::kBodyPart) return std::string(Texts::kCaptionD);
  if (key == CategoryKeys::kPlain) return std::string(Texts::kCaptionE);
  if (key == CategoryKeys::kLevelled) return std::string(Texts::kCaptionL);
  if (key == CategoryKeys::kOwnedId) return std::string(Texts::kCaptionO);
  if (key == CategoryKeys::kInfoA) return std::string(Texts::kCaptionP);
  if (key == CategoryKeys::kInfoB) return std::string(Texts::kCaptionQ);
  // The order of the flags matters: with FlagB and FlagD both set the caption is kCaptionS1, with
  // only FlagD the default, and with neither kCaptionS2.
  if (key == CategoryKeys::kStackable) {
    if (record.FlagB) return std::string(Texts::kCaptionS1);
    if (record.FlagD) return std::string(Texts::kCaptionDefault);
    return std::string(Texts::kCaptionS2);
  }
  // An unrecognised category reads the same as a record without one.
  return std::string(Texts::kCaptionDefault);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ItemDetailView)
ENGINE_DEFINE_FIELDS(Tarv::UI::ItemDetailHost)
