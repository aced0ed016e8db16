#pragma once
// Another player's detail in a character sheet: the record's name, level, name colour, frame,
// flag, five attribute values, three badges, figure and items. The six derived stats and the
// experience bar are the signed-in player's own, computed from the player state the way the
// character sheet screen does, whatever record is shown. The items fill the icons in order;
// those without a definition are skipped, and those beyond the last icon are not shown.
// Owned by: its GameObject (inside the player detail screen's document); the sheet view is on
// the same object. Thread: main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord941.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Character/Sheet/CharacterSheetView.h"
#include "Tarv.UI/Character/Sheet/StatCounter.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

// The content the detail screens show beyond the figure: an item's definition by its id and a
// slot's icon by its number. Tests install loaders they complete by hand; the static reset puts
// the content getters back.
struct PlayerDetailContent {
  std::function<Engine::Task<Engine::Ref<Data::DataDefinition>>(std::string id)> LoadItem;
  std::function<Engine::Task<Engine::Ref<Engine::Sprite>>(std::int32_t iconId)> LoadSlotIcon;

  static PlayerDetailContent& Current();
  static PlayerDetailContent Defaults();
};

class PlayerDetailPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(PlayerDetailPanel, Engine::Behaviour)
  ENGINE_FIELDS(appearance_, rowA_, rowB_, rowC_, rowD_, rowE_, itemIcons_, popInRoot_)
  ENGINE_INVOKABLE(Close)

 public:
  using Source = Engine::Ref<Data::EffectSource>;

  PlayerDetailPanel() = default;

  // Overlay, activate, show the record, pop in; the overlay goes on every path and a failure
  // of the showing ends the run as an unhandled error.
  void OpenAsync(const Dto::PlayerDetailRecord& record);
  Engine::Task<void> ShowAsync(Dto::PlayerDetailRecord record);
  Engine::Task<void> LoadItemsAsync(std::vector<std::string> ids);
  void ShowProgress();
  void RefreshStat1();
  void RefreshStat2();
  void RefreshStat3();
  void RefreshStat4();
  void RefreshStat5();
  void RefreshStat6();
  void Close();

  // ---- read-backs
  const Engine::Ref<CharacterSheetView>& Sheet() const { return sheet_; }
  StatCounter& Row(int index) const;  // 0..4 = A..E
  const std::vector<Engine::Ref<ItemIconView>>& ItemIcons() const { return itemIcons_; }
  const Data::EffectRecordList& ExtraEffects() const { return extraEffects_; }

 protected:
  void Awake() override;

 private:
  std::int32_t Level() const;
  std::int32_t Attribute(int slot) const;

  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  Engine::Ref<StatCounter> rowA_, rowB_, rowC_, rowD_, rowE_;
  std::vector<Engine::Ref<ItemIconView>> itemIcons_;
  Engine::Ref<Engine::GameObject> popInRoot_;

  Engine::Ref<CharacterSheetView> sheet_;
  Data::EffectRecordList extraEffects_;
  std::array<Source, 3> sources_;
};

}  // namespace Tarv::UI::DataScreens
