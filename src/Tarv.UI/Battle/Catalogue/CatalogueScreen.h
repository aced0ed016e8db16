#pragma once
// The catalogue screen: two party slots on top (the team members the content defines, then
// the player's built units in the slots left), and below a catalogue of entries in four
// categories: the category menu, the paged list of the chosen category and the detail of one
// entry, whose Enter starts the entry's battle. The entries come from content through the
// EntryCatalogue beside it; the backend adds the per-entry counts and blocked flags
// (AccountApi::Get393) once, as the screen starts under the overlay raised in Awake.
// Owned by: its GameObject (single instance). Thread: main thread only.

#include <cstdint>
#include <map>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueEntryDetail.h"
#include "Tarv.UI/Battle/Catalogue/CataloguePager.h"
#include "Tarv.UI/Battle/Catalogue/EntryCatalogue.h"
#include "Tarv.UI/Battle/Catalogue/PartySlotView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarv::UI::Panels {

class CatalogueScreen final : public Core::SingletonBehaviour<CatalogueScreen> {
  ENGINE_COMPONENT(CatalogueScreen, Core::SingletonBehaviour<CatalogueScreen>)
  ENGINE_FIELDS(header_, menuObject_, categoryObject_, listObject_, detailObject_, partySlotA_,
                partySlotB_, backButton_)
  ENGINE_INVOKABLE(SelectCategory, ShowCategoryMenu, OpenCategoryList, OpenList, ShowEntryDetail)

 public:
  using Blocked = CatalogueEntryPager::Blocked;

  CatalogueScreen() = default;

  // The start flow: counts and flags, the catalogue's content, the party. Started by Start.
  void Init();
  // Fails with what failed; Init hands that to the error handler.
  Engine::Task<void> RefreshPartyAsync();
  // The number of the player's team members that the content defines, shown in the slots
  // when there are one or two.
  Engine::Task<std::int32_t> ShowLabelledDefinitionsAsync();

  void SelectCategory(std::string key);
  void ShowCategoryMenu();
  void OpenCategoryList();
  void OpenList() { OpenCategoryList(); }
  // A cell's click: the entry (a CatalogueEntry) in the detail view.
  void ShowEntryDetail(Engine::Ref<Engine::Object> entry);

  static void OnBackPressed();

  const std::string& SelectedCategory() const { return selectedCategory_; }
  const Blocked& BlockedEntries() const { return blocked_; }
  const EntryCatalogue::Counts& Counts() const { return counts_; }
  const Engine::Ref<EntryCatalogue>& Catalogue() const { return catalogue_; }
  const Engine::Ref<PartySlotView>& SlotA() const { return partySlotA_; }
  const Engine::Ref<PartySlotView>& SlotB() const { return partySlotB_; }
  const Engine::Ref<Engine::GameObject>& ListObject() const { return listObject_; }
  const Engine::Ref<Engine::GameObject>& DetailObject() const { return detailObject_; }
  const Engine::Ref<Engine::GameObject>& MenuObject() const { return menuObject_; }
  const Engine::Ref<Engine::GameObject>& CategoryObject() const { return categoryObject_; }
  // The list the selected category opens (the first for any key but the three others').
  const EntryCatalogue::Entries& SelectedList() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<CatalogueKindHeader> header_;
  Engine::Ref<Engine::GameObject> menuObject_;
  Engine::Ref<Engine::GameObject> categoryObject_;
  Engine::Ref<Engine::GameObject> listObject_;
  Engine::Ref<Engine::GameObject> detailObject_;
  Engine::Ref<PartySlotView> partySlotA_;
  Engine::Ref<PartySlotView> partySlotB_;
  Engine::Ref<Engine::Button> backButton_;

  std::string selectedCategory_;
  Blocked blocked_;
  Engine::Ref<EntryCatalogue> catalogue_;
  EntryCatalogue::Counts counts_;
};

}  // namespace Tarv::UI::Panels
