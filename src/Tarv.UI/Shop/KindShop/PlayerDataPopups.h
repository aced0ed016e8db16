#pragma once
// The kind shop section's two data popups, each a window with a heading, its lines and Close:
//   PlayerDataPopupA  "Your stats": the entry's keyed rows (PlayerDataApi::Get746), one line
//                     per row, "<name>: <value A> of <value B>", the row's key named by the
//                     document's key names (a key it does not name shows as sent)
//   PlayerDataPopupB  "Prizes": the entry's reward table (PlayerDataApi::Get750), one line per
//                     reward, "<name> x<amount>": the currencies by their names, an item by its
//                     content definition's name (its id when the content has none); at most
//                     kMaxLines, the last counting the rest
// OpenAsync shows the loading overlay, reads the popup's one endpoint with the document's data
// key, writes the lines into the window's text and shows the window; the overlay goes when the
// read ends; a failure goes to ApiErrorHandler::Handle and leaves the window shut.
// Owned by: their GameObjects (made by the popup registry). Thread: main thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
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

// What a keyed row's key is called in the stats window.
struct PlayerDataKeyName {
  ENGINE_STRUCT_FIELDS(key, name)
  std::string key;
  std::string name;
};

class PlayerDataPopupA final : public PlayerDataPopupBase {
  ENGINE_COMPONENT(PlayerDataPopupA, PlayerDataPopupBase)
  ENGINE_FIELDS(keyNames_)

 public:
  static constexpr std::string_view kLoadAction = "player-data-popup-a-load";
  static constexpr std::string_view kOf = " of ";
  Engine::Task<void> OpenAsync() override;
  // The document's name for the key, else the key.
  std::string NameOf(const std::string& key) const;
  void SetKeyNames(std::vector<PlayerDataKeyName> names) { keyNames_ = std::move(names); }

 private:
  std::vector<PlayerDataKeyName> keyNames_;
};

class PlayerDataPopupB final : public PlayerDataPopupBase {
  ENGINE_COMPONENT(PlayerDataPopupB, PlayerDataPopupBase)

 public:
  static constexpr std::string_view kLoadAction = "player-data-popup-b-load";
  // The window holds this many lines; the last of a longer table counts the rest.
  static constexpr std::size_t kMaxLines = 8;
  static constexpr std::string_view kMoreSuffix = " more";
  // The currencies' names, by grant kind.
  struct KindName {
    std::string_view kind;
    std::string_view name;
  };
  static constexpr std::array<KindName, 4> kKindNames{{{Config::ProtocolTexts::kGrantKindA, "Coins"},
                                                       {Config::ProtocolTexts::kGrantKindB, "Gems"},
                                                       {Config::ProtocolTexts::kGrantKindC, "Tokens"},
                                                       {Config::ProtocolTexts::kGrantKindD, "Crystals"}}};
  Engine::Task<void> OpenAsync() override;
  // "<name> x<amount>": a currency by its name, an item by its definition's (its id without one).
  static Engine::Task<std::string> LineOfAsync(std::string kind, std::string id,
                                               std::int32_t amount);
};

}  // namespace Tarv::UI
