#pragma once
// RecordActionListPanel: the group owner's list of requests to join, eight to a page in
// StatSummaryView rows, one row selectable. Admit (the member count, slot C, grows by one on the
// client) and decline act on the selected request, clear on the whole list; each reloads the
// list, and the reload hides the overlay the action showed. Every page change, and every action,
// clears the selection, so an action never hits a request other than the one picked.
// Owned by: its GameObject (the group info panel opens it). Thread: main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Tarv.UI/Kit/Controls/StatSummaryView.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class RecordActionListPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(RecordActionListPanel, Engine::Behaviour)
  ENGINE_FIELDS(closeButton_, admitButton_, declineButton_, clearButton_, infoDialog_, pager_, views_)
  ENGINE_INVOKABLE(Close, Reload, Admit, Decline, ClearAll)

 public:
  static constexpr std::int32_t kPageSize = 8;

  RecordActionListPanel() = default;

  // Drops the selection and loads the list with the overlay shown, then shows the panel.
  void Reload();
  void LoadAsync(bool showPanel);
  void ShowPage();
  void OnEntryClicked(Engine::Ref<StatSummaryView> view);
  void OnPageChanged(std::int32_t page);
  void Admit();
  void Decline();
  void ClearAll();
  void Close();

  std::int32_t Page() const { return page_; }
  const std::vector<std::shared_ptr<StatSummaryRecord>>& Entries() const { return entries_; }
  const Engine::Ref<StatSummaryView>& Selected() const { return selected_; }
  const std::vector<Engine::Ref<StatSummaryView>>& Views() const { return views_; }

  static std::int32_t PageCount(std::size_t count);

 protected:
  void Start() override;

 private:
  enum class RequestAction { Admit, Decline };
  void Act(RequestAction action);
  void Notice(std::string_view title, std::string_view text);

  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> admitButton_;
  Engine::Ref<Engine::Button> declineButton_;
  Engine::Ref<Engine::Button> clearButton_;
  Engine::Ref<MessageDialog> infoDialog_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<StatSummaryView>> views_;
  std::vector<std::shared_ptr<StatSummaryRecord>> entries_;
  std::int32_t page_ = 1;
  Engine::Ref<StatSummaryView> selected_;
};

}  // namespace Tarv::UI
