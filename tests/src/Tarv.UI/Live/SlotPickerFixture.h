#pragma once
// What the slot picker tests share: the flow fixture's demo account, a picker built from a
// document like the shipped one (nine slots with their clear buttons, icons and markers, the
// entry list and its template), and slot pictures served by a catalogue session whose loads
// the test answers at once or holds until it completes them by hand.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/AssetCatalog.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.Services/CatalogGroup.h"
#include "Tarv.UI/Live/CatalogLoadSession.h"
#include "Tarv.UI/Live/SlotPickerPanel.h"
#include "Tarv.UI/Live/SlotPickerTexts.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabBuilder.h"
#include "tests/src/Tarv.UI/Live/FlowFixture.h"
#include "tests/support/demo/DemoAccountLive.h"

namespace Tarv::UI::Testing {

// The demo's owned ids in order: ember, frost, leaf, storm, void (all of group live_marks).
inline std::string Owned(std::size_t i) { return std::string(TestSupport::DemoLive::kOwnedSlotIds[i]); }

class SlotPickerFixture : public FlowFixture {
 protected:
  explicit SlotPickerFixture(TestSupport::DemoAccountSettings settings = {})
      : FlowFixture(std::move(settings)) {
    Managers::SessionValues::SetPlayerId("player-1");
    // The catalogue: the demo's group, another group and an entry without a reference.
    catalogue_ = Engine::ScriptableObject::CreateInstance<Data::AssetCatalog>();
    for (const auto& [key, guid] : {std::pair{"live_marks", kMarksGuid}, std::pair{"other", kOtherGuid}}) {
      auto entry = std::make_shared<Data::AssetCatalog::Entry>();
      entry->Key = key;
      entry->Asset = std::make_shared<Data::AssetReference>(guid);
      catalogue_->Entries.push_back(entry);
    }
    catalogue_->Entries.push_back(nullptr);
    // Pictures for four of the five owned ids ("void" has none), one item not owned.
    marks_ = Engine::ScriptableObject::CreateInstance<Services::CatalogGroup>();
    marks_->Id = "live_marks";
    for (std::size_t i = 0; i < 4; ++i) marks_->Entries.push_back(Item(Owned(i), true));
    marks_->Entries.push_back(Item(Owned(4), false));
    marks_->Entries.push_back(Item("live_marks:stranger", true));
    other_ = Engine::ScriptableObject::CreateInstance<Services::CatalogGroup>();
    other_->Id = "other";

    Engine::PrefabBuilder builder;
    auto root = builder.Root("SlotPicker");
    auto panel = root.Child("Panel");
    auto backdrop = root.Child("Backdrop");
    auto pop = root.Add("PanelPopAnimation")
                   .Set("panel", panel.GetHandle())
                   .Set("backdrop", backdrop.GetHandle());
    auto showHide = root.Add("AnimatedShowHide").Set("animation", pop.GetHandle());
    std::vector<Engine::PrefabBuilder::Handle> slots, clears, icons, markers;
    for (int i = 0; i < 9; ++i) {
      auto slot = panel.Child("Slot" + std::to_string(i + 1));
      auto image = slot.Add("Image");
      slots.push_back(slot.Add("Button").Set("targetGraphic", image.GetHandle()).GetHandle());
      icons.push_back(slot.Child("Icon").Add("Image").GetHandle());
      markers.push_back(slot.Child("Missing").Add("Text").GetHandle());
      clears.push_back(slot.Child("Clear").Add("Button").GetHandle());
    }
    auto list = panel.Child("Entries");
    auto cell = list.Child("EntryTemplate").SetActive(false);
    auto cellButton = cell.Add("Button");
    auto cellIcon = cell.Child("Icon").Add("Image");
    auto second = cell.Child("Second");
    auto selection = cell.Child("Selected");
    auto cellComponent = cell.Add("SlotPickerEntryCell")
                             .Set("button", cellButton.GetHandle())
                             .Set("icon", cellIcon.GetHandle())
                             .Set("secondMarker", second.GetHandle())
                             .Set("selectionMarker", selection.GetHandle());
    auto view = root.Add("SlotPickerView")
                    .Set("lockButton", panel.Child("Lock").Add("Button").GetHandle())
                    .Set("slotButtons", slots)
                    .Set("clearButtons", clears)
                    .Set("icons", icons)
                    .Set("missingMarkers", markers)
                    .Set("statusText", panel.Child("Status").Add("Text").GetHandle())
                    .Set("headerText", panel.Child("Header").Add("Text").GetHandle())
                    .Set("hintText", panel.Child("Hint").Add("Text").GetHandle())
                    .Set("confirmButton", panel.Child("Confirm").Add("Button").GetHandle())
                    .Set("entryContainer", list.Transform().GetHandle())
                    .Set("entryTemplate", cellComponent.GetHandle());
    root.Add("SlotPickerPanel").Set("view", view.GetHandle()).Set("showHide", showHide.GetHandle());
    object_ = world_.InstantiateJson(builder.ToJson());
    panel_ = object_->GetComponent<SlotPickerPanel>();
    view_ = object_->GetComponent<SlotPickerView>();
    panel_->SetSessionFactory([this] {
      auto session = std::make_shared<CatalogLoadSession>(Loader());
      sessions_.push_back(session);
      return session;
    });
  }
  ~SlotPickerFixture() override {
    // The sessions' release callbacks count into this fixture: release them while it lives.
    if (object_) Engine::Object::DestroyImmediate(object_);
    for (const std::shared_ptr<CatalogLoadSession>& session : sessions_) session->Dispose();
    Managers::SessionValues::SetPlayerId("");
  }

  static constexpr const char* kMarksGuid = "0123456789abcdef0123456789abcdef";
  static constexpr const char* kOtherGuid = "fedcba9876543210fedcba9876543210";

  std::shared_ptr<Services::CatalogGroupEntry> Item(std::string id, bool withSprite) {
    auto item = std::make_shared<Services::CatalogGroupEntry>();
    item->Id = std::move(id);
    if (withSprite) {
      auto texture = Engine::Texture2D::Create(2, 2);
      textures_.push_back(texture);
      sprites_.push_back(Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2)));
      item->Icon = Engine::Ref<Engine::Sprite>(sprites_.back());
    }
    return item;
  }

  // Loads answer from the objects above; with holdGroups, a group load waits in held_.
  CatalogLoadSession::Loader Loader() {
    return [this](std::string key) -> Engine::Task<CatalogLoadSession::Loaded> {
      ++loads_[key];
      std::shared_ptr<Engine::Object> asset;
      if (key == SlotPickerTexts::kCatalogueKey) asset = catalogue_;
      if (key == kMarksGuid) asset = marks_;
      if (key == kOtherGuid) asset = other_;
      if (holdGroups_ && key != SlotPickerTexts::kCatalogueKey) {
        held_.emplace_back();
        co_await held_.back().GetTask();
      }
      co_return CatalogLoadSession::Loaded{Engine::Ref<Engine::Object>(asset),
                                           [this, key] { ++releases_[key]; }};
    };
  }

  // Opens and runs until the load has ended (the overlay hidden, the network quiet).
  void OpenAndSettle() {
    panel_->Open();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return !panel_->Loading() && !panel_->EntriesLoading(); }, 20));
    ASSERT_TRUE(world_.RunForSettled(0.2));
  }
  std::size_t Reads() const { return session_.Requests("GET", "overlay-detail/553").size(); }
  std::size_t Saves() const { return session_.Requests("PATCH", "overlay-detail/554").size(); }
  std::string Status() const { return view_->StatusText()->GetText(); }

  Engine::Ref<Engine::GameObject> object_;
  Engine::Ref<SlotPickerPanel> panel_;
  Engine::Ref<SlotPickerView> view_;
  std::shared_ptr<Data::AssetCatalog> catalogue_;
  std::shared_ptr<Services::CatalogGroup> marks_;
  std::shared_ptr<Services::CatalogGroup> other_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  std::vector<std::shared_ptr<CatalogLoadSession>> sessions_;
  std::map<std::string, int> loads_;
  std::map<std::string, int> releases_;
  bool holdGroups_ = false;
  std::vector<Engine::TaskCompletionSource<bool>> held_;
};

}  // namespace Tarv::UI::Testing
