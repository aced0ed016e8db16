#pragma once
// The panels behind a menu bar's detail button:
//   EntryDetailPanel  the entry's counter as a row of icons, the account balance and, while the
//                     entry is open, the minutes and seconds to the next half hour (the local
//                     clock, the attempt hubs' one timer). Three key buttons each store one of
//                     the keys built from the bar's prefix as the pending content key and run
//                     the bar's primary action (else its fallback); with no counter left they
//                     show an alert instead, and with neither action they do nothing at all.
//                     The refill buys the counter back up for the attempt hubs' price after a
//                     confirmation (a balance below it opens the link popup, no request).
//                     An entry in the closed state without a standing opens a message, not the
//                     panel.
//   EntryDetailPopup  the fixed bar's small detail popup: the entry's counter, and its active
//                     object shown exactly while the entry is open.
// The panel calls the backend only for the refill (PlayerDataApi::Post741).
// Owned by: their GameObjects (placed with their scene). Thread: main thread.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class EntryDetailPanel final : public PopupScreen, public EntryDetailTarget {
  ENGINE_COMPONENT(EntryDetailPanel, PopupScreen)
  ENGINE_FIELDS(refillButton_, linkButton_, balanceText_, counterIcons_, keyButtons_,
                countdownText_, refillDialog_)
  ENGINE_INVOKABLE(OpenWithKey1, OpenWithKey2, OpenWithKey3)

 public:
  static constexpr std::size_t kKeys = 3;

  EntryDetailPanel() = default;

  // EntryDetailTarget
  void SetPrefix(std::string prefix) override;
  void SetPrimaryAction(std::function<void()> action) override { primary_ = std::move(action); }
  void SetFallbackAction(std::function<void()> action) override { fallback_ = std::move(action); }
  void Open(const OptionalEntry& entry, const OptionalStatus& status,
            const OptionalStanding& standing) override;
  void SetStatusSink(std::function<void(const Models::EntryStatus&)> sink) override {
    statusSink_ = std::move(sink);
  }

  void ShowCounters();
  void ShowBalance();
  void UseKey(const std::string& key);
  // Stores the key as the pending content key and opens the team battle scene: a target for
  // buttons wired in a document, no attempt check.
  void OpenWithKey(const std::string& key);
  void OpenWithKey1() { OpenWithKey(keys_[0]); }
  void OpenWithKey2() { OpenWithKey(keys_[1]); }
  void OpenWithKey3() { OpenWithKey(keys_[2]); }
  // True while the counter is above 0; otherwise the empty-counter alert.
  bool HasCounter();
  void OnRefillClicked();
  void RefillAsync();
  void OpenLink();
  void UpdateCountdown();

  const std::array<std::string, kKeys>& Keys() const { return keys_; }
  const OptionalEntry& Entry() const { return entry_; }
  const OptionalStatus& Status() const { return status_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& CounterIcons() const { return counterIcons_; }
  const std::vector<Engine::Ref<Engine::Button>>& KeyButtons() const { return keyButtons_; }
  const Engine::Ref<Engine::Button>& RefillButton() const { return refillButton_; }
  const Engine::Ref<Engine::Text>& BalanceText() const { return balanceText_; }
  const Engine::Ref<Engine::Text>& CountdownText() const { return countdownText_; }

 protected:
  void Awake() override;
  // The window's close takes the whole popup, its backdrop too.
  void OnClosed() override { Close(); }
  void Update() override;

 private:
  Engine::Ref<Engine::Button> refillButton_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::Text> balanceText_;
  std::vector<Engine::Ref<Engine::GameObject>> counterIcons_;
  std::vector<Engine::Ref<Engine::Button>> keyButtons_;
  Engine::Ref<Engine::Text> countdownText_;
  Engine::Ref<MessageDialog> refillDialog_;

  OptionalEntry entry_;
  OptionalStatus status_;
  OptionalStanding standing_;
  std::array<std::string, kKeys> keys_;
  std::function<void()> primary_;
  std::function<void()> fallback_;
  std::function<void(const Models::EntryStatus&)> statusSink_;
};

class EntryDetailPopup final : public PopupScreen, public EntryDetailPopupTarget {
  ENGINE_COMPONENT(EntryDetailPopup, PopupScreen)
  ENGINE_FIELDS(counterText_, activeObject_)

 public:
  EntryDetailPopup() = default;

  void Show(const OptionalStatus& status, const OptionalEntry& entry) override;

  const OptionalStatus& Status() const { return status_; }
  const OptionalEntry& Entry() const { return entry_; }

 protected:
  void Awake() override;
  // The window's close takes the whole popup, its backdrop too.
  void OnClosed() override { Close(); }

 private:
  Engine::Ref<Engine::Text> counterText_;
  Engine::Ref<Engine::GameObject> activeObject_;
  OptionalStatus status_;
  OptionalEntry entry_;
};

}  // namespace Tarv::UI
