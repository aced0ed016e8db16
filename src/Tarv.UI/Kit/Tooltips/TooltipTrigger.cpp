#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"

#include "Tarv.Libs/Platform.h"
#include "Tarv.Libs/TextUtil.h"
#include "Tarv.UI/Kit/Popups/ItemDetailView.h"
#include "Tarv.UI/Kit/Tooltips/TooltipController.h"
#include "Tarv.UI/Kit/Tooltips/TooltipText.h"

namespace Tarv::UI {

std::optional<Core::DisplayRecord> TooltipTrigger::GetTooltipData() {
  return Core::DisplayRecord();
}

void TooltipTrigger::Awake() {
  SetHoldSeconds(0.44f);
  SetTouchOnly(!allowDesktopHover_);
  // A derived type that filled the hover callbacks first keeps only its own.
  if (HoverCallback.Empty()) openDetailToken_ = HoverCallback.Add([this] { OpenDetail(); });
}

void TooltipTrigger::Start() { CacheAnchor(); }

void TooltipTrigger::CacheAnchor() { anchor_ = GetComponent<Engine::RectTransform>(); }

void TooltipTrigger::OnDisable() {
  // A press or hover that began before the disable must not fire afterwards.
  Cancel();
  ResetHover();
}

void TooltipTrigger::OnDestroy() {
  HoverCallback.Remove(openDetailToken_);
  openDetailToken_ = {};
  ResetHover();
}

bool TooltipTrigger::PrepareTexts(const Core::DisplayRecord& record) {
  const TooltipText::Pair pair = TooltipText::Split(record);
  title_ = pair[0];
  body_ = Libs::TextUtil::ReplaceMarkers(pair[1]);
  return true;
}

void TooltipTrigger::ShowTooltip() {
  if (!tooltipEnabled_ || Libs::Platform::IsMobile()) return;
  if (!HasTooltipData()) return;
  const std::optional<Core::DisplayRecord> data = GetTooltipData();
  if (!data) return;
  PrepareTexts(*data);
  if (!body_.empty() && !title_.empty()) TooltipController::ShowTooltip(title_, body_, anchor_);
}

void TooltipTrigger::HideTooltip() {
  if (!tooltipEnabled_ || Libs::Platform::IsMobile()) return;
  if (HasTooltipData() && !title_.empty()) TooltipController::HideTooltip();
}

void TooltipTrigger::OpenDetail() {
  if (!HasTooltipData()) return;
  const std::optional<Core::DisplayRecord> data = GetTooltipData();
  if (!data) return;
  if (data->Title.value_or("").empty() || data->Description.value_or("").empty()) return;
  PrepareTexts(*data);
  Engine::Ref<ItemDetailHost> host = ItemDetailHost::Instance();
  if (!host) return;  // the program is quitting
  Engine::Ref<ItemDetailView> view = host->GetOrMakeView();
  if (!view) return;
  // A fresh record: the first may have been changed by the text steps of a derived type.
  const std::optional<Core::DisplayRecord> fresh = GetTooltipData();
  if (fresh) view->Show(*fresh);
}

void TooltipTrigger::ClearTexts() {
  title_.clear();
  body_.clear();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TooltipTrigger)
