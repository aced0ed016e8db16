#pragma once
// The backend operations of one menu entry behind one interface, for panels that show an entry
// without a menu bar:
//   MenuEntryDefinition  what a panel knows of its entry: the key sent with every call, the code
//                        its keyed row carries, title, number and the rewards it lists
//   MenuEntryDetail      the entry's active flag and end time, the status' counter A and
//                        progress, the keyed row's two values, the rewards and the track (by step)
//   EntryOffer           the entry's owned-content offer: id, its two prices, whether it is owned
//   IMenuEntryService    the eight operations; MenuEntryService runs them over PlayerDataApi
// Failures of the endpoints are not caught here: the returned task faults and the calling
// panel's action handles it. The three reads of the detail run one after the other.
// Owned by: the panel that made it. Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "engine/runtime/Task.h"

namespace Tarv::Dto {
struct PlayerDataRecord739;
struct PlayerDataRecord746;
}  // namespace Tarv::Dto

namespace Tarv::UI {

struct MenuEntryDefinition {
  struct Reward {
    std::string Kind;
    std::string Id;
    std::int32_t Amount = 0;
  };
  std::string Id;
  std::string Code;
  std::string Title;
  std::int32_t Number = 0;
  std::vector<Reward> Rewards;
};

struct MenuEntryHeader {
  std::string Title;
};

struct MenuEntryKeyedInfo {
  std::optional<std::int32_t> ValueA;  // none when no keyed row carries the code
  std::optional<std::int32_t> ValueB;
  std::vector<GrantEntry> Rewards;
};

struct TrackStep {
  std::int32_t Step = 0;
  GrantEntry Grant;
  bool Claimed = false;
};

struct MenuEntryDetail {
  bool Active = false;
  std::int32_t CounterA = 0;
  std::int32_t Number = 0;
  std::int32_t Progress = 0;
  MenuEntryHeader Header;
  MenuEntryKeyedInfo Keyed;
  std::vector<TrackStep> Track;  // by step, ascending
  std::optional<std::string> EndTime;
};

struct EntryOffer {
  std::string Id;
  std::int32_t Price = 0;
  std::int32_t SecondPrice = 0;
  bool Unlocked = false;
};

class IMenuEntryService {
 public:
  virtual ~IMenuEntryService() = default;
  virtual Engine::Task<MenuEntryDetail> LoadDetailAsync() = 0;
  virtual Engine::Task<std::shared_ptr<Dto::PlayerDataRecord739>> GetCatalogueAsync() = 0;
  virtual Engine::Task<void> ExchangeAsync(std::string id) = 0;
  virtual Engine::Task<std::optional<std::string>> GetEndTimeAsync() = 0;
  virtual Engine::Task<EntryOffer> GetOfferAsync() = 0;
  virtual Engine::Task<void> ClaimStepAsync(std::int32_t step) = 0;
  virtual Engine::Task<void> RefillAsync() = 0;
  // The flag is the caller's choice of payment; the backend takes only the offer.
  virtual Engine::Task<void> BuyOfferAsync(bool flag) = 0;
};

class MenuEntryService final : public IMenuEntryService {
 public:
  explicit MenuEntryService(MenuEntryDefinition definition) : definition_(std::move(definition)) {}

  Engine::Task<MenuEntryDetail> LoadDetailAsync() override;
  Engine::Task<std::shared_ptr<Dto::PlayerDataRecord739>> GetCatalogueAsync() override;
  Engine::Task<void> ExchangeAsync(std::string id) override;
  Engine::Task<std::optional<std::string>> GetEndTimeAsync() override;
  Engine::Task<EntryOffer> GetOfferAsync() override;
  Engine::Task<void> ClaimStepAsync(std::int32_t step) override;
  Engine::Task<void> RefillAsync() override;
  Engine::Task<void> BuyOfferAsync(bool flag) override;

  // Whether the player's inventory holds an unlock of the id.
  static bool IsUnlocked(const std::string& id);
  // The first row whose key is the definition's code (ordinal), else none after an error log.
  static std::optional<Dto::PlayerDataRecord746> FindByCode(
      const MenuEntryService& service,
      const std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord746>>>& rows);
  static std::vector<GrantEntry> ToGrantList(const std::vector<MenuEntryDefinition::Reward>& rows);

  const MenuEntryDefinition& Definition() const { return definition_; }
  // Empty until GetOfferAsync found the offer; BuyOfferAsync sends it as it is.
  const std::string& OfferId() const { return offerId_; }

 private:
  MenuEntryDefinition definition_;
  std::string offerId_;
};

}  // namespace Tarv::UI
