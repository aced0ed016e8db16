#pragma once
// The entry choice: a full screen listing the entries a backend list keeps (PlayerDataApi
// Get772 with the screen's list id) in the selectable entry list, the ones the player already
// selected marked, with a back button (the hub) and a continue button (the scene the screen
// names, or the hub when it names none). A load that fails is reported; the overlay goes and the
// list keeps what the document gave it.
// Owned by: its GameObject (single instance in its scene). Thread: main thread.

#include <string>
#include <vector>

#include "Tarv.UI/Shop/Bundles/SelectableEntryList.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class EntryChoiceScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryChoiceScreen, Engine::Behaviour)
  ENGINE_FIELDS(listId_, sceneName_, entryList_, continueButton_, backButton_)

 public:
  EntryChoiceScreen() = default;

  void Load();
  void Back();
  void Continue();

  const std::vector<AppearanceOffer>& Entries() const { return entries_; }
  const std::vector<std::string>& SelectedIds() const { return selectedIds_; }
  const Engine::Ref<SelectableEntryList>& EntryList() const { return entryList_; }
  void SetSceneName(std::string name) { sceneName_ = std::move(name); }

 protected:
  void Start() override;

 private:
  std::string listId_;
  std::string sceneName_;
  Engine::Ref<SelectableEntryList> entryList_;
  Engine::Ref<Engine::Button> continueButton_;
  Engine::Ref<Engine::Button> backButton_;
  std::vector<AppearanceOffer> entries_;
  std::vector<std::string> selectedIds_;
};

}  // namespace Tarv::UI
