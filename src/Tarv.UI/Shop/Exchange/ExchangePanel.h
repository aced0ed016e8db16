#pragma once
// The exchange panel of one menu entry: its catalogue (the entry's six offer lists, read
// through the menu entry service) turned into ExchangeEntry records, filtered by category tab
// and paged through the ExchangePanelView on the same object, the owned counts of the entry's
// tokens (its stackable rewards) and the exchange itself. A confirmed exchange is one screen
// action: on success the tokens are spent locally, the item added (or, for owned content,
// unlocked), a replaced base item removed and the new one equipped in its place, and the same
// category and page drawn again. Reads and the exchange report failures with the error
// handler's report form; the lists keep what they showed.
// Owned by: its GameObject (beside its ExchangePanelView). Thread: main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tarv.UI/Shop/Exchange/ExchangeEntry.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanelView.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryService.h"
#include "Tarv.UI/Kit/Popups/ObjectPreviewPopup.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::Dto {
struct ExchangeOfferRecord739;
}  // namespace Tarv::Dto

namespace Tarv::UI {

// One reward the entry lists (kind, id, amount), as the scene sets it.
struct ExchangePanelReward {
  ENGINE_STRUCT_FIELDS(kind, id, amount)
  std::string kind;
  std::string id;
  std::int32_t amount = 0;
};

class ExchangePanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ExchangePanel, Engine::Behaviour)
  ENGINE_FIELDS(entryId_, entryCode_, title_, rewards_, music_, previewPopup_)

 public:
  ExchangePanel() = default;

  // Tests replace the backend operations (before Awake runs, or with SetService after).
  void SetService(std::shared_ptr<IMenuEntryService> service) { service_ = std::move(service); }
  void SetEntryId(std::string id) { entryId_ = std::move(id); }
  void SetRewards(std::vector<ExchangePanelReward> rewards) { rewards_ = std::move(rewards); }
  void SetMusic(Engine::Ref<Engine::AudioClip> music) { music_ = std::move(music); }

  void ShowPage(std::string key, std::int32_t page);
  void RefreshOwned();
  // Appends one entry per row; a missing list adds nothing. FormatError for a malformed
  // requirement.
  static void BuildEntries(std::vector<ExchangeEntry>& target,
                           const std::optional<std::vector<Dto::ExchangeOfferRecord739>>& rows,
                           bool variantFlag);
  // The catalogue row of an offer: its costs as "material:amount" requirement texts.
  static ExchangeCatalogueRow RowOf(const Dto::ExchangeOfferRecord739& offer);
  // What the backend did, done again on the local state.
  static Engine::Task<void> ApplyExchangeAsync(ExchangeEntry entry);

  // The view's events.
  void OnOpenRequested();
  void OnCategorySelected(std::string key);
  void OnPageRequested(std::int32_t page);
  void OnExchangeRequested(ExchangeEntry entry);
  void OnInfoRequested(ExchangeEntry entry);
  void OnPreviewRequested(RewardCellButton::Payload definition);
  // The confirmed exchange of the entry (the notice's confirm action).
  void ExchangeAsync(ExchangeEntry entry);

  // ---- State (for the scene and tests)
  const std::vector<ExchangeEntry>& Entries() const { return entries_; }
  const std::vector<ExchangeEntry>& FilteredEntries() const { return *filtered_; }
  const std::set<std::string, std::less<>>& Categories() const { return categories_; }
  const OwnedCounts& Owned() const { return owned_; }
  const std::vector<std::string>& StackableIds() const { return stackableIds_; }
  const std::string& CurrentKey() const { return currentKey_; }
  std::int32_t CurrentPage() const { return currentPage_; }
  const Engine::Ref<ExchangePanelView>& View() const { return view_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { BindView(); }
  void OnDisable() override { UnbindView(); }

 private:
  void BindView();
  void UnbindView();
  void LoadEndTimeAsync();
  void LoadCatalogueAsync();
  static Engine::Task<void> BuildEntriesAsync(Engine::Ref<ExchangePanel> panel,
                                              std::shared_ptr<Dto::PlayerDataRecord739> catalogue);

  std::string entryId_;
  std::string entryCode_;
  std::string title_;
  std::vector<ExchangePanelReward> rewards_;
  // The entry's own music, played when the panel starts; none keeps what plays.
  Engine::Ref<Engine::AudioClip> music_;
  Engine::Ref<ObjectPreviewPopup> previewPopup_;

  std::vector<ExchangeEntry> entries_;
  // The entries of each category asked for since the entries were last built (filled on first
  // use, cleared with the entries), so switching tabs does not copy the catalogue again.
  std::map<std::string, std::vector<ExchangeEntry>, std::less<>> filteredByKey_;
  const std::vector<ExchangeEntry>* filtered_ = &kNoEntries;
  static const std::vector<ExchangeEntry> kNoEntries;
  std::set<std::string, std::less<>> categories_;
  OwnedCounts owned_;
  std::vector<std::string> stackableIds_;
  Engine::Ref<ExchangePanelView> view_;
  std::shared_ptr<IMenuEntryService> service_;
  std::string currentKey_;
  std::int32_t currentPage_ = 0;
  std::vector<Engine::EventToken> viewTokens_;
};

}  // namespace Tarv::UI
