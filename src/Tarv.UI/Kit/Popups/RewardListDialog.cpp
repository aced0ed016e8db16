#include "Tarv.UI/Kit/Popups/RewardListDialog.h"

#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupSorting.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

namespace Keys = Config::KeyTexts;

RewardListDialog::Size RewardListDialog::SizeFor(std::size_t lines) {
  if (lines <= 2) return {550.0f, 450.0f};
  if (lines == 3) return {720.0f, 450.0f};
  if (lines == 4) return {960.0f, 450.0f};
  if (lines <= 8) return {960.0f, 680.0f};
  return {960.0f, 920.0f};
}

bool RewardListDialog::IsCurrencyKind(std::string_view kind) {
  return kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB ||
         kind == Keys::kGrantWalletC || kind == Keys::kGrantStatusA;
}

void RewardListDialog::Awake() {
  canvas_ = GetComponent<Engine::Canvas>();
  // The kit's dialog takes the shared reward cell from the built-in resources.
  if (!cellPrefab_) {
    cellPrefab_ = Engine::Resources::Load<Engine::GameObject>(PopupNames::kRewardCellPrefab);
  }
}

void RewardListDialog::SetPanelSize(Size size) {
  Engine::Ref<Engine::RectTransform> rect = panel_->GetTransform().As<Engine::RectTransform>();
  rect->SetSizeDelta({size.width, size.height});
}

void RewardListDialog::SetSortingOrder(std::int32_t order) { canvas_->SetSortingOrder(order); }

void RewardListDialog::SetSorting(std::string layerName, std::int32_t order) {
  canvas_->SetSortingLayerName(std::move(layerName));
  canvas_->SetSortingOrder(order);
}

void RewardListDialog::Close() {
  onClose_.Invoke();
  GetGameObject()->SetActive(false);
}

void RewardListDialog::CloseAndNotify() {
  if (onClosed_) onClosed_();
  GetGameObject()->SetActive(false);
}

void RewardListDialog::Clear() {
  SetDefaultSize();
  for (const Engine::Ref<Engine::GameObject>& cell : spawned_) {
    if (cell) Engine::Object::Destroy(cell);
  }
  spawned_.clear();
}

Engine::Task<void> RewardListDialog::ShowAsync(Engine::Ref<RewardListDialog> dialog,
                                               std::vector<Services::RewardDisplayEntry> lines,
                                               std::function<void()> onClosed) {
  dialog->Clear();
  const std::uint64_t generation = ++dialog->generation_;
  dialog->GetGameObject()->SetActive(true);
  // In front of the screen or popup whose grant it shows, whatever order that one sorts at
  // (before the cells take the dialog's order + 1).
  if (dialog->canvas_) PopupSorting::KeepAboveShowing(*dialog->canvas_);
  dialog->onClosed_ = std::move(onClosed);
  for (const Services::RewardDisplayEntry& line : lines) {
    Engine::Ref<Engine::GameObject> cell =
        Engine::Object::Instantiate(dialog->cellPrefab_, dialog->grid_->GetTransform(), false);
    cell->SetActive(true);
    // Listed at once, so a later Clear takes it also when this showing fails part way.
    dialog->spawned_.push_back(cell);
    Engine::Ref<RewardCellView> view = cell->GetComponent<RewardCellView>();
    // A line that names no item but brings its own picture (a rule table's "shown by kind"
    // line, as the step reward's experience percentage) has no definition to look up.
    if (IsCurrencyKind(line.Kind) || (line.Id.empty() && line.Icon)) {
      view->ShowByKind(line.Kind, line.Icon, {}, line.Amount, line.Overlay, line.AssetKey);
    } else {
      std::shared_ptr<Data::DataDefinition> definition =
          co_await Services::ContentGetters::GetItemAsync(line.Kind, line.Id);
      // A newer showing (or a destroyed dialog) owns the grid now: this one stops here (the
      // newer showing's Clear took its cells).
      if (!dialog || dialog->generation_ != generation) co_return;
      view->Show(Engine::Ref<Data::DataDefinition>(definition.get()), line.Kind, line.Amount);
    }
    view->SetSorting(dialog->canvas_->SortingLayerName(), dialog->canvas_->SortingOrder() + 1);
  }
  dialog->SetPanelSize(SizeFor(lines.size()));
  // The grid places the new cells in the resized panel at the next canvas update.
  if (Engine::Ref<Engine::GridLayoutGroup> layout =
          dialog->grid_->GetComponent<Engine::GridLayoutGroup>()) {
    Engine::LayoutRebuilder::MarkLayoutForRebuild(
        layout->GetTransform().As<Engine::RectTransform>());
  }
  PopIn(dialog->panel_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardListDialog)
