/*
 * Wires the panel's buttons once at start and puts two records into four cells. Start checks the
 * layout as it goes and throws at the first missing button or cell, so later steps are not
 * reached. SetRecords only stores the records; Refresh must follow for the cells to change.
 */
#include "Tarv.UI/Crafting/FeaturedItemsPanel.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI::DataScreens {

namespace {

void Fill(const Engine::Ref<InventoryItemCell>& cell, const Engine::Ref<Data::DataDefinition>& record) {
  // A missing cell is an error even when there is no record to show, whereas a null record simply
  // leaves the cell's present content.
  if (!cell) throw Engine::NullReferenceError("featured items: an item cell is missing");
  if (record) cell->SetItem(record);
}

}  // namespace

void FeaturedItemsPanel::Start() {
  if (!closeButton_) throw Engine::NullReferenceError("featured items: the close button is missing");
  closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &FeaturedItemsPanel::Close));
  for (const Engine::Ref<Engine::Button>& link : linkButtons_) {
    if (!link) throw Engine::NullReferenceError("featured items: a link button is missing");
    // The listener captures nothing, since the link is the same for each button.
    link->OnClick().AddListener(Engine::Delegate<>([] { OpenLinkB(); }));
  }
  Refresh();
}

void FeaturedItemsPanel::Refresh() {
  Fill(cell1_, firstRecord_);
  Fill(cell2_, firstRecord_);
  Fill(cell3_, secondRecord_);
  Fill(cell4_, secondRecord_);
}

void FeaturedItemsPanel::Open() { GetGameObject()->SetActive(true); }
void FeaturedItemsPanel::Close() { GetGameObject()->SetActive(false); }

void FeaturedItemsPanel::OpenLinkA() { Engine::Application::OpenURL(Config::KeyTexts::kFeaturedLinkA); }
void FeaturedItemsPanel::OpenLinkB() { Engine::Application::OpenURL(Config::KeyTexts::kFeaturedLinkB); }

const Engine::Ref<InventoryItemCell>& FeaturedItemsPanel::Cell(int number) const {
  switch (number) {
    case 1: return cell1_;
    case 2: return cell2_;
    case 3: return cell3_;
    // Number 4 and anything outside 1 to 3 give the fourth cell.
    default: return cell4_;
  }
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::FeaturedItemsPanel)
