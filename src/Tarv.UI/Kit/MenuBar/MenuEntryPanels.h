#pragma once
// What a menu button bar hands to the entry panels of its scene, and the bundle pair the
// bundle offer screen offers:
//   BundleContents, BundlePair  the two bundles (paid with wallet B and with the balance); the
//                               balance bundle may carry an alternate bundle
//   EntryDetailTarget           the detail panel: a key prefix, a primary and a fallback action,
//                               opened with the entry, its status and the standing
//   BundleOfferTarget           the bundle offer: the pair, shown with the entry and its status
//   EntryPanelTarget            the gift and claim-track panels: shown with the entry and status
//   RankingTarget               the ranking: shown with the entry, its status and the standing
//   EntryStatusTarget           the fixed bar's bundle offer and ranking: shown with the status
//   EntryDetailPopupTarget      the fixed bar's detail popup: shown with the status, then entry
// The records are empty (none) before the bar's first successful load.
// Owned by: the panels that implement them. Thread: main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Models/Records/MenuEntryRecords.h"

namespace Tarv::UI {

struct BundleContents {
  std::optional<std::string> OutfitId;
  std::optional<std::string> SecondOutfitId;
  std::optional<std::string> ThirdItemId;
  std::optional<std::string> FourthItemId;
  std::optional<std::string> OwnedContentId;
  std::optional<std::string> FifthItemId;
  std::shared_ptr<BundleContents> AlternateBundle;
};

struct BundlePair {
  BundleContents WalletBundle;
  BundleContents BalanceBundle;
};

using OptionalEntry = std::optional<Models::MenuEntry>;
using OptionalStatus = std::optional<Models::EntryStatus>;
using OptionalStanding = std::optional<Models::StandingRecord>;

class EntryDetailTarget {
 public:
  virtual ~EntryDetailTarget() = default;
  virtual void SetPrefix(std::string prefix) = 0;
  virtual void SetPrimaryAction(std::function<void()> action) = 0;
  virtual void SetFallbackAction(std::function<void()> action) = 0;
  virtual void Open(const OptionalEntry& entry, const OptionalStatus& status,
                    const OptionalStanding& standing) = 0;
  // Where a refill reports the status it changed (the bar's own record), or none.
  virtual void SetStatusSink(std::function<void(const Models::EntryStatus&)> sink) {
    (void)sink;
  }
};

class BundleOfferTarget {
 public:
  virtual ~BundleOfferTarget() = default;
  virtual void SetBundles(BundlePair pair) = 0;
  virtual void Show(const OptionalEntry& entry, const OptionalStatus& status) = 0;
  // Where a purchase reports the status it changed (the bar's own record), or none.
  virtual void SetStatusSink(std::function<void(const Models::EntryStatus&)> sink) {
    (void)sink;
  }
};

class EntryPanelTarget {
 public:
  virtual ~EntryPanelTarget() = default;
  virtual void Show(const OptionalEntry& entry, const OptionalStatus& status) = 0;
};

class RankingTarget {
 public:
  virtual ~RankingTarget() = default;
  virtual void Show(const OptionalEntry& entry, const OptionalStatus& status,
                    const OptionalStanding& standing) = 0;
};

class EntryStatusTarget {
 public:
  virtual ~EntryStatusTarget() = default;
  virtual void Show(const OptionalStatus& status) = 0;
  // Where a purchase reports the status it changed (the bar's own record), or none.
  virtual void SetStatusSink(std::function<void(const Models::EntryStatus&)> sink) {
    (void)sink;
  }
};

class EntryDetailPopupTarget {
 public:
  virtual ~EntryDetailPopupTarget() = default;
  virtual void Show(const OptionalStatus& status, const OptionalEntry& entry) = 0;
};

}  // namespace Tarv::UI
