#pragma once
// The detail view of one catalogue entry and the start of its battle: Enter stores the entry
// as the context (the key and level, for the battle scene and the session values), asks the
// backend for the battle record (AccountApi::Post414), prepares the battle's content with the
// download progress shown, hands the record to the battle scene (CatalogueBattleScene::SetPending)
// and opens it (ReloadTarget) with the overlay kept up. A live entry goes to the live session
// instead, without a call here.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "Tarv.UI/Battle/Catalogue/EntryCatalogue.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class CatalogueEntryDetail final : public Engine::Behaviour {
  ENGINE_COMPONENT(CatalogueEntryDetail, Engine::Behaviour)
  ENGINE_FIELDS(nameLabel_, levelLabel_, descriptionLabel_, countLabel_, valueALabel_, valueBLabel_,
                valueCLabel_)
  ENGINE_INVOKABLE(Enter, Close)

 public:
  CatalogueEntryDetail() = default;

  void SetEntry(Engine::Ref<CatalogueEntry> entry);
  void SetCount(std::int64_t value);
  void Close();
  // Started and not awaited; a second press while a start runs does nothing.
  void Enter();

  bool Busy() const { return busy_; }
  const Engine::Ref<CatalogueEntry>& ShownEntry() const { return shownEntry_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::Text>& LevelLabel() const { return levelLabel_; }
  const Engine::Ref<Engine::Text>& CountLabel() const { return countLabel_; }
  const Engine::Ref<Engine::Text>& ValueALabel() const { return valueALabel_; }
  const Engine::Ref<Engine::Text>& ValueCLabel() const { return valueCLabel_; }

 private:
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> levelLabel_;
  Engine::Ref<Engine::Text> descriptionLabel_;
  Engine::Ref<Engine::Text> countLabel_;
  Engine::Ref<Engine::Text> valueALabel_;
  Engine::Ref<Engine::Text> valueBLabel_;
  Engine::Ref<Engine::Text> valueCLabel_;
  Engine::Ref<CatalogueEntry> shownEntry_;
  bool busy_ = false;
};

}  // namespace Tarv::UI::Panels
