#pragma once
// The group panel's two small parts:
//   GroupEntryRow  the one row of the panel's three lists: a search result (join button) or a
//                  pending entry (accept and decline buttons); the panel fills it and sets the
//                  callbacks, a click without a callback does nothing.
//   GroupPanelTab  a tab button that knows its panel and index, asks the panel to select it,
//                  and shows or fades its selection marker (scaled time).
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "Tarv.Dto/Endpoints/PlayerDataRecord760.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class GroupPanel;
using PendingGroupEntry = Dto::PendingGroupEntry;

class GroupEntryRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupEntryRow, Engine::Behaviour)
  ENGINE_FIELDS(firstText_, secondText_, thirdText_, joinButton_, acceptButton_, declineButton_)

 public:
  GroupEntryRow() = default;

  void SetPending(std::int32_t index, std::shared_ptr<const PendingGroupEntry> entry, bool hasGroup,
                  bool leaderMayAccept);
  void SetSearchResult(std::int32_t index, std::int64_t groupId, const std::string& name,
                       std::int64_t memberCount, bool hasGroup);

  const std::shared_ptr<const PendingGroupEntry>& Entry() const { return entry_; }
  std::int64_t GroupId() const { return groupId_; }

  std::function<void(std::shared_ptr<const PendingGroupEntry>)> acceptCallback;
  std::function<void(std::int64_t)> joinCallback;
  std::function<void(std::shared_ptr<const PendingGroupEntry>)> declineCallback;

  Engine::Ref<Engine::Text> firstText_, secondText_, thirdText_;
  Engine::Ref<Engine::Button> joinButton_, acceptButton_, declineButton_;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnJoin();
  void OnAccept();
  void OnDecline();

  std::shared_ptr<const PendingGroupEntry> entry_;
  std::int64_t groupId_ = 0;
};

class GroupPanelTab final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupPanelTab, Engine::Behaviour)
  ENGINE_FIELDS(marker_)
  ENGINE_INVOKABLE(OnClick)

 public:
  GroupPanelTab() = default;

  void OnClick();
  void SetOwner(Engine::Ref<GroupPanel> owner, std::int32_t index);
  void SetSelected(bool selected);
  void SetMarkerAlpha(float alpha);
  Engine::Coroutine FadeIn(float duration);
  Engine::Coroutine FadeOut(float duration);

  std::int32_t Index() const { return index_; }
  const Engine::Ref<GroupPanel>& Owner() const { return owner_; }

  Engine::Ref<Engine::Graphic> marker_;

 private:
  std::int32_t index_ = 0;
  Engine::Ref<GroupPanel> owner_;
};

}  // namespace Tarv::UI
