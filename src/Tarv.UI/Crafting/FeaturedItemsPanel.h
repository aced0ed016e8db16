#pragma once
// FeaturedItemsPanel: two featured items, each in two item cells, three buttons that open the
// shop's web page and a close button. No backend action. An item the layout leaves unset leaves
// its cells empty (an icon cannot show nothing), so the buttons still work.
// Owned by: its GameObject. Thread: main thread.

#include <utility>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI::DataScreens {

class FeaturedItemsPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(FeaturedItemsPanel, Engine::Behaviour)
  ENGINE_FIELDS(firstRecord_, secondRecord_, cell1_, cell2_, cell3_, cell4_, closeButton_,
                linkButtons_)

 public:
  FeaturedItemsPanel() = default;

  // The first item on cells 1 and 2, the second on cells 3 and 4.
  void Refresh();
  void SetRecords(Engine::Ref<Data::DataDefinition> first, Engine::Ref<Data::DataDefinition> second) {
    firstRecord_ = std::move(first);
    secondRecord_ = std::move(second);
  }
  void Open();
  void Close();
  static void OpenLinkA();
  static void OpenLinkB();

  const Engine::Ref<InventoryItemCell>& Cell(int number) const;

 protected:
  void Start() override;

 private:
  Engine::Ref<Data::DataDefinition> firstRecord_;
  Engine::Ref<Data::DataDefinition> secondRecord_;
  Engine::Ref<InventoryItemCell> cell1_;
  Engine::Ref<InventoryItemCell> cell2_;
  Engine::Ref<InventoryItemCell> cell3_;
  Engine::Ref<InventoryItemCell> cell4_;
  Engine::Ref<Engine::Button> closeButton_;
  std::vector<Engine::Ref<Engine::Button>> linkButtons_;
};

}  // namespace Tarv::UI::DataScreens
