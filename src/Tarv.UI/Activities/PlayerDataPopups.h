#pragma once
// Least stand-ins for the player screens' two data popups:
//   PlayerDataPopupA  the entry's keyed rows (PlayerDataApi::Get746), one line per row
//   PlayerDataPopupB  the entry's reward table (PlayerDataApi::Get750), one line per reward
//                     (at most kMaxLines, the last counting the rest)
// OpenAsync shows the loading overlay, reads the popup's one endpoint with the document's data
// key, writes the lines into the window's text and shows the window; the overlay goes when the
// read ends; a failure goes to ApiErrorHandler::Handle and leaves the window shut. The popups
// that replace these lay the records out themselves.
// Owned by: their GameObjects (made by the popup registry). Thread: main thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class PlayerDataPopupBase : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(PlayerDataPopupBase, Engine::Behaviour)
  ENGINE_FIELDS(window_, linesText_, dataKey_)
  ENGINE_INVOKABLE(Close)

 public:
  // What a popup without lines shows.
  static constexpr std::string_view kNothingText = "Nothing to show yet.";

  // Not awaited by its callers.
  virtual Engine::Task<void> OpenAsync() = 0;
  void Close();

  bool IsShown() const { return GetGameObject()->ActiveSelf() && window_ && window_->ActiveSelf(); }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::int32_t OpenCount() const { return openCount_; }
  const std::string& DataKey() const { return dataKey_; }
  void SetDataKey(std::string key) { dataKey_ = std::move(key); }

 protected:
  PlayerDataPopupBase() = default;
  // The read's lines into the text, then the window shown.
  void ShowLines(std::vector<std::string> lines);

  std::int32_t openCount_ = 0;

 private:
  Engine::Ref<Engine::GameObject> window_;
  Engine::Ref<Engine::Text> linesText_;
  std::string dataKey_;
  std::vector<std::string> lines_;
};

class PlayerDataPopupA final : public PlayerDataPopupBase {
  ENGINE_COMPONENT(PlayerDataPopupA, PlayerDataPopupBase)

 public:
  static constexpr std::string_view kLoadAction = "player-data-popup-a-load";
  Engine::Task<void> OpenAsync() override;
};

class PlayerDataPopupB final : public PlayerDataPopupBase {
  ENGINE_COMPONENT(PlayerDataPopupB, PlayerDataPopupBase)

 public:
  static constexpr std::string_view kLoadAction = "player-data-popup-b-load";
  // The window holds this many lines; the last of a longer table counts the rest.
  static constexpr std::size_t kMaxLines = 8;
  static constexpr std::string_view kMoreSuffix = " more";
  Engine::Task<void> OpenAsync() override;
};

}  // namespace Tarv::UI
