#pragma once
// The token exchange: a time-limited list of entries bought with an event token (a stackable
// item). The view shows the token count, the time left, filter tabs by entry kind (a second
// click on the active tab shows every kind again) and one pooled row per entry (rows are
// never removed; surplus rows are hidden). A row click checks the token count against the
// price (too few: an info popup, nothing sent), asks to confirm and exchanges through the
// backend; the entry is credited as bought-item content and the price taken off the token
// stack, and the kept answer is bound again (the list is not fetched again).
// Owned by: its prefab. Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Lists/ListButtons.h"
#include "Tarv.UI/Kit/Lists/ListCells.h"
#include "Tarv.UI/Kit/Lists/ListRecords.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The exchange's answer as the view binds it.
struct TokenExchangeList {
  std::optional<std::string> EndTime;
  std::vector<ExchangeListEntry> Entries;
};

class TokenExchangeView final : public Engine::Behaviour {
  ENGINE_COMPONENT(TokenExchangeView, Engine::Behaviour)
  ENGINE_FIELDS(tokenCountText_, remainingText_, tabs_, rowTemplate_, scroll_)

 public:
  void Bind(const TokenExchangeList& list);
  void EnsureRows(std::size_t count);
  void RefreshRows();
  void OnFilter(const std::string& key);
  void OnRowClicked(const ExchangeListEntry& entry);
  // The player's token count (0 without a token entry).
  static std::int64_t TokenCount();
  static bool TokensPay(std::int64_t tokens, std::int32_t price);

  const std::vector<Engine::Ref<ExchangeEntryCell>>& Rows() const { return rows_; }
  const std::string& FilterKey() const { return filterKey_; }

  std::function<void(const ExchangeListEntry&)> exchange;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyFilter();

  Engine::Ref<Engine::Text> tokenCountText_;
  Engine::Ref<Engine::Text> remainingText_;
  std::vector<Engine::Ref<SelectableTab>> tabs_;
  Engine::Ref<ExchangeEntryCell> rowTemplate_;
  Engine::Ref<Engine::ScrollRect> scroll_;
  std::vector<Engine::Ref<ExchangeEntryCell>> rows_;
  std::vector<ExchangeListEntry> entries_;
  ExchangeListEntry selected_;
  std::string filterKey_;
  std::optional<std::string> endTime_;
  float nextRemainingRefresh_ = 0.0f;
};

class TokenExchangeScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(TokenExchangeScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Hide)

 public:
  void Show(const std::string& eventKey);
  void Hide();
  void Refresh();
  void OnExchange(const ExchangeListEntry& entry);

 protected:
  void Awake() override;

 private:
  void BindParts();

  Engine::Ref<AnimatedShowHide> showHide_;
  std::string eventKey_;
  TokenExchangeList last_;
  Engine::Ref<TokenExchangeView> view_;
};

}  // namespace Tarv::UI
