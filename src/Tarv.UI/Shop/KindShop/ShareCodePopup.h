#pragma once
// The share code popup: the player's own code with a copy button (the code to the clipboard,
// a short toast), two counts with a bar of the first count's share of their sum, a paged list
// of entries and an input whose code is checked against a fixed pattern before it is sent.
// ShareCodeView is the widgets and their layout (it raises events and never calls the
// backend); ShareCodePopup, on the same object, is the presenter that talks to the backend.
// Page answers carry the request counter's number: only the latest started is applied.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/OverlayStateRecord925.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord926.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord927.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Shop/KindShop/ShareCodeEntryRow.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {


class ShareCodeView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShareCodeView, Engine::Behaviour)
  ENGINE_FIELDS(totalLabel_, shareFill_, shareTrack_, leftAnchorBox_, leftCaption_, rightRow_,
                rightEndBox_, rightCaption_, ownCodeLabel_, copyButton_, codeInput_, submitButton_,
                firstCountLabel_, secondCountLabel_, entryRows_, emptyMarker_, pager_)

 public:
  static constexpr float kLabelGap = 8.0f;

  Engine::Event<> CopyRequested;
  Engine::Event<std::string> SubmitRequested;
  Engine::Event<std::int32_t> PageRequested;

  void SetCounts(std::int32_t first, std::int32_t second);
  void SetOwnCode(const std::optional<std::string>& code);
  void SetEntries(const std::optional<std::vector<Dto::ShareCodeEntry926>>& entries,
                  std::int32_t page, std::int32_t pageCount);
  void SetPager(std::int32_t page, std::int32_t pageCount);
  void SetShareBar(std::int64_t part, std::int64_t total);
  void SetSubmitAllowed(bool allowed);
  bool SubmitAllowed() const { return submitAllowed_; }
  void ClearInput();
  std::string GetInputText() const;

  static std::string FormatCount(std::int64_t count);
  static float PlaceLabel(Engine::Text& label, float x);

  void OnCopyClicked();
  void OnSubmitClicked();
  void OnInputChanged(const std::string& text);
  void OnPagerChanged(std::int32_t page);

  const Engine::Ref<Engine::Text>& TotalLabel() const { return totalLabel_; }
  const Engine::Ref<Engine::Text>& FirstCountLabel() const { return firstCountLabel_; }
  const Engine::Ref<Engine::Text>& SecondCountLabel() const { return secondCountLabel_; }
  const Engine::Ref<Engine::Text>& OwnCodeLabel() const { return ownCodeLabel_; }
  const Engine::Ref<Engine::RectTransform>& ShareFill() const { return shareFill_; }
  const Engine::Ref<Engine::Button>& SubmitButton() const { return submitButton_; }
  const Engine::Ref<Engine::Button>& CopyButton() const { return copyButton_; }
  const Engine::Ref<Engine::InputField>& CodeInput() const { return codeInput_; }
  const std::vector<Engine::Ref<ShareCodeEntryRow>>& EntryRows() const { return entryRows_; }
  const Engine::Ref<Engine::GameObject>& EmptyMarker() const { return emptyMarker_; }
  const Engine::Ref<PagerControl>& Pager() const { return pager_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplySubmitRule(const std::string& text);
  void LayoutRows();

  Engine::Ref<Engine::Text> totalLabel_;
  Engine::Ref<Engine::RectTransform> shareFill_;
  Engine::Ref<Engine::RectTransform> shareTrack_;
  Engine::Ref<Engine::RectTransform> leftAnchorBox_;
  Engine::Ref<Engine::Text> leftCaption_;
  Engine::Ref<Engine::RectTransform> rightRow_;
  Engine::Ref<Engine::RectTransform> rightEndBox_;
  Engine::Ref<Engine::Text> rightCaption_;
  Engine::Ref<Engine::Text> ownCodeLabel_;
  Engine::Ref<Engine::Button> copyButton_;
  Engine::Ref<Engine::InputField> codeInput_;
  Engine::Ref<Engine::Button> submitButton_;
  Engine::Ref<Engine::Text> firstCountLabel_;
  Engine::Ref<Engine::Text> secondCountLabel_;
  std::vector<Engine::Ref<ShareCodeEntryRow>> entryRows_;
  Engine::Ref<Engine::GameObject> emptyMarker_;
  Engine::Ref<PagerControl> pager_;
  bool submitAllowed_ = true;
};

class ShareCodePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShareCodePopup, Engine::Behaviour)
  ENGINE_INVOKABLE(Show, Hide)

 public:
  static const std::regex& CodePattern();
  static bool IsWellFormed(std::string_view code);

  void Show();
  void Hide();
  void CopyCode();
  Engine::Task<void> SubmitCode(std::string code);
  Engine::Task<void> OnPageRequested(std::int32_t page);
  Engine::Task<void> LoadAll();
  Engine::Task<void> LoadPage(std::int32_t page);
  void EnsureWired();

  const std::string& OwnCode() const { return ownCode_; }
  std::int32_t RequestCounter() const { return requestCounter_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  std::int32_t PageCount() const { return pageCount_; }
  const Engine::Ref<ShareCodeView>& View() const { return view_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<ShareCodeView> view_;
  Engine::EventToken copyToken_;
  Engine::EventToken submitToken_;
  Engine::EventToken pageToken_;
  std::string ownCode_;
  std::int32_t requestCounter_ = 0;
  std::int32_t currentPage_ = 1;
  std::int32_t pageCount_ = 0;
};

}  // namespace Tarv::UI
