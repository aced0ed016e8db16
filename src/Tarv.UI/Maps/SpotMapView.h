#pragma once
// The map of spots (a stand-in that does what the spot panels need of it): a clicked spot
// opens the panel of the map's mode (1 the preview panel, 2 the detail panel with the spot's
// picture, 3 the entry list popup); the pushed spot list goes to the detail panel entry by
// entry and the special items held to its count; the panels' recovery asks the named prompt
// with the refill of 100; a changed spot redraws its marker and its version is kept.
// SpotMarker is a spot of the map: its id, two texts and picture, clicked through its button.
// SpotMapModeTab is one of the map's mode tabs: choosing it sets the map's mode and writes what a
// clicked spot now does into the map's hint.
// Owned by: the SpotMap scene. Thread: main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.UI/Maps/SpotDetailPanel.h"
#include "Tarv.UI/Maps/SpotPreviewPanel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class SpotMapView;

class SpotMarker final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpotMarker, Engine::Behaviour)
  ENGINE_FIELDS(map_, spotId_, title_, name_, picture_, titleText_)
  ENGINE_INVOKABLE(Click)

 public:
  void Click();
  void SetTitle(const std::string& title);

  std::int32_t SpotId() const { return spotId_; }
  const std::string& Title() const { return title_; }
  const std::string& Name() const { return name_; }
  const Engine::Ref<Engine::Sprite>& Picture() const { return picture_; }

 private:
  Engine::Ref<SpotMapView> map_;
  std::int32_t spotId_ = 0;
  std::string title_;
  std::string name_;
  Engine::Ref<Engine::Sprite> picture_;
  Engine::Ref<Engine::Text> titleText_;
};

class SpotMapModeTab final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpotMapModeTab, Engine::Behaviour)
  ENGINE_FIELDS(map_, mode_, hint_, hintText_)
  ENGINE_INVOKABLE(Select)

 public:
  void Select();

 private:
  Engine::Ref<SpotMapView> map_;
  std::int32_t mode_ = 2;
  std::string hint_;
  Engine::Ref<Engine::Text> hintText_;
};

class SpotMapView final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpotMapView, Engine::Behaviour)
  ENGINE_FIELDS(mapMode_, previewPanel_, detailPanel_, markers_)

 public:
  // Opens the entry list popup for (spot id, the spot's name); the scene joins it.
  using EntryListOpener = std::function<void(std::int32_t, const std::string&)>;

  void OnSpotClicked(const SpotMarker& marker);
  void OnSpotListPushed(const std::vector<SpotUpdate>& updates);
  void SetSpecialItemCount(std::int32_t count);
  void SetMapMode(std::int32_t mode) { mapMode_ = mode; }
  std::int32_t MapMode() const { return mapMode_; }
  void SetEntryListOpener(EntryListOpener opener) { entryListOpener_ = std::move(opener); }
  // The recovery prompt of both panels.
  void ShowRecovery();
  std::int64_t VersionOf(std::int32_t spotId) const;

  const Engine::Ref<SpotDetailPanel>& DetailPanel() const { return detailPanel_; }
  const Engine::Ref<SpotPreviewPanel>& PreviewPanel() const { return previewPanel_; }

 protected:
  void Start() override;

 private:
  void OnSpotChanged(std::int32_t spotId, const std::shared_ptr<SpotDetailPanel::Record>& record);

  std::int32_t mapMode_ = 2;
  Engine::Ref<SpotPreviewPanel> previewPanel_;
  Engine::Ref<SpotDetailPanel> detailPanel_;
  std::vector<Engine::Ref<SpotMarker>> markers_;
  std::map<std::int32_t, std::int64_t> versions_;
  EntryListOpener entryListOpener_;
};

}  // namespace Tarv::UI
