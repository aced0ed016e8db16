#pragma once
// The candidate hub's two popups. SummaryPagePopup lists summaries in pages of six and
// confirms or declines the selected one or all of them; confirmations raise wallet value F and
// send the candidate list back to its first page. IdEntryPopup sends a typed number as an id.
// Both translate a 400 rejection by its error record's code into their own messages; any
// other failure, and a 400 without a readable record, goes to the error report.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/ActionPanelRecord949.h"
#include "Tarv.UI/Kit/Controls/StatSummaryView.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Tarv::UI::Panels {

// The message for a rejection: the code's message when the answer is a 400 with an error
// record whose code is one of codes, else none (the caller reports the failure).
struct RejectionMessage {
  std::string_view code;
  std::string_view message;
};
std::optional<std::string> RejectionMessageFor(std::exception_ptr failure,
                                               const std::vector<RejectionMessage>& codes);

class SummaryPagePopup final : public PopupScreen {
  ENGINE_COMPONENT(SummaryPagePopup, PopupScreen)
  ENGINE_FIELDS(confirmButton_, confirmAllButton_, declineButton_, declineAllButton_, pager_,
                views_)

 public:
  SummaryPagePopup() = default;

  // The summary record of a page's wire record; none for one without its flag part.
  static std::shared_ptr<StatSummaryRecord> ToSummary(const Dto::SummaryRecord949& wire);
  static std::int32_t PageCount(std::int64_t total);

  void Open();
  void SetPage(std::int32_t page);
  Engine::Task<void> Load();
  void Redraw();
  void Select(Engine::Ref<StatSummaryView> view);
  void ConfirmSelected();
  void ConfirmAll();
  void DeclineSelected();
  void DeclineAll();
  static void HandleError(std::exception_ptr failure);

  std::int32_t Page() const { return page_; }
  const std::vector<std::shared_ptr<StatSummaryRecord>>& Records() const { return records_; }
  const std::vector<Engine::Ref<StatSummaryView>>& Views() const { return views_; }
  const Engine::Ref<StatSummaryView>& SelectedView() const { return selected_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnClosed() override { Close(); }

 private:
  enum class Kind { Confirm, ConfirmAll, Decline, DeclineAll };
  void Act(Kind kind);

  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Button> confirmAllButton_;
  Engine::Ref<Engine::Button> declineButton_;
  Engine::Ref<Engine::Button> declineAllButton_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<StatSummaryView>> views_;

  std::vector<std::shared_ptr<StatSummaryRecord>> records_;
  std::int32_t page_ = 1;
  Engine::Ref<StatSummaryView> selected_;
  std::int64_t loadGeneration_ = 0;
};

class IdEntryPopup final : public PopupScreen {
  ENGINE_COMPONENT(IdEntryPopup, PopupScreen)
  ENGINE_FIELDS(submitButton_, input_)
  ENGINE_INVOKABLE(ClearInput)

 public:
  IdEntryPopup() = default;

  // The typed text as an id: lower-cased and trimmed, then an optional sign and decimal
  // digits within 32 bits; none otherwise.
  static std::optional<std::int32_t> ParseId(std::string_view text);

  void Open();
  void ClearInput();
  void Submit();
  static void HandleError(std::exception_ptr failure);

  const Engine::Ref<Engine::InputField>& Input() const { return input_; }
  const Engine::Ref<Engine::Button>& SubmitButton() const { return submitButton_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnClosed() override { Close(); }

 private:
  Engine::Ref<Engine::Button> submitButton_;
  Engine::Ref<Engine::InputField> input_;
};

}  // namespace Tarv::UI::Panels
