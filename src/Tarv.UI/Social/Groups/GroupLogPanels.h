#pragma once
// The two log tabs of the group screens, one design (LogListPanel): opening destroys the rows
// shown before (at the end of the frame), loads the log with the overlay shown, converts every
// backend entry into the panel's own entry and instantiates one row per entry, in the backend's
// order, under the row container. No paging, no selection. Any failure hides the overlay and
// goes to the error handler; the rows made before it stay.
// - GroupContributionLogPanel: the owner's tab, contributions (kind, amount, time).
// - GroupHistoryLogPanel: the history tab, the group's events.
// Owned by: their GameObjects (the group tabs select them). Thread: main thread.

#include <vector>

#include "Tarv.UI/Social/Groups/GroupLogCells.h"
#include "Tarv.UI/Social/Groups/GroupTabContent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

class LogListPanel : public GroupTabContent {
  ENGINE_ABSTRACT_COMPONENT(LogListPanel, GroupTabContent)
  ENGINE_FIELDS(rowPrefab_, rowContainer_)

 public:
  // ClearRows, then the load.
  void Open();
  void ClearRows();
  void OnTabSelected() override { Open(); }

  const Engine::Ref<Engine::Transform>& RowContainer() const { return rowContainer_; }

 protected:
  LogListPanel() = default;
  virtual void LoadAsync() = 0;
  // A new row under the container, active.
  Engine::Ref<Engine::GameObject> MakeRow();

 private:
  Engine::Ref<Engine::GameObject> rowPrefab_;
  Engine::Ref<Engine::Transform> rowContainer_;
};

class GroupContributionLogPanel final : public LogListPanel {
  ENGINE_COMPONENT(GroupContributionLogPanel, LogListPanel)

 public:
  GroupContributionLogPanel() = default;
  const std::vector<GroupContributionEntry>& Entries() const { return entries_; }

 protected:
  void LoadAsync() override;

 private:
  std::vector<GroupContributionEntry> entries_;
};

class GroupHistoryLogPanel final : public LogListPanel {
  ENGINE_COMPONENT(GroupHistoryLogPanel, LogListPanel)

 public:
  GroupHistoryLogPanel() = default;
  const std::vector<GroupHistoryEntry>& Entries() const { return entries_; }

 protected:
  void LoadAsync() override;

 private:
  std::vector<GroupHistoryEntry> entries_;
};

}  // namespace Tarv::UI
