/*
 * Configures the two menu bars of the hub and the arena in their Init. Each runs the base Init
 * first, then sets its entry key, stage prefix and bundle pair, and leaves two callbacks: one
 * plays the highlight when the entry has loaded, the other opens the bar's first scene. The bars
 * share no state here, and the hub bar's bundles are built from the constant bundle table.
 */
#include "Tarv.UI/Hub/HubMenuBars.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Hub/HubMenuTexts.h"
#include "Tarv.UI/Kit/MenuBar/BundleOfferTable.h"
#include "Tarv.UI/Rewards/Activities/ActivityTexts.h"

namespace Tarv::UI {
namespace {


std::optional<std::string> BarText(std::string_view text) { return std::string(text); }

// The hub bar's pair from the bundle table the content builder writes the items of.
BundleContents TableBundle(const BundleOfferTable::Bundle& ids) {
  // Reads items 0 to 4 by position, so the table's order decides which id lands in which field.
  BundleContents bundle;
  bundle.OutfitId = BarText(ids.items[0]);
  bundle.SecondOutfitId = BarText(ids.items[1]);
  bundle.ThirdItemId = BarText(ids.items[2]);
  bundle.FourthItemId = BarText(ids.items[3]);
  bundle.FifthItemId = BarText(ids.items[4]);
  // An empty owned id leaves OwnedContentId unset rather than set to an empty text.
  if (!ids.owned.empty()) bundle.OwnedContentId = BarText(ids.owned);
  return bundle;
}

}  // namespace

void HubMenuBar::Init() {
  MenuButtonBar::Init();
  EntryKey = std::string(HubMenuTexts::kHubActivityKey);
  BundlePair pair;
  pair.BalanceBundle = TableBundle(BundleOfferTable::kBalanceBundle);
  // The alternate must exist before its outfit is written; its other fields keep their defaults.
  pair.BalanceBundle.AlternateBundle = std::make_shared<BundleContents>();
  pair.BalanceBundle.AlternateBundle->OutfitId = BarText(BundleOfferTable::kBalanceAlternateOutfit);
  pair.WalletBundle = TableBundle(BundleOfferTable::kWalletBundle);
  SetSubPanelRecord(std::move(pair));
  // The detail panel's stages: the panel stores the chosen stage as the pending battle key,
  // then the team battle plays it.
  SetPrefix(std::string(HubMenuTexts::kHubStagePrefix));
  SetSubPanelData([] { ActivityTexts::OpenActivityViewScene(); });
  Engine::Ref<HubMenuBar> self(this);
  OnLoaded = [self] {
    if (self) self->PlayHighlight();
  };
  FirstAction = [] { Core::ScreenNavigator::OpenStartupLinkScene2(); };
}

void ActivityMenuBarB::Init() {
  MenuButtonBar::Init();
  EntryKey = std::string(HubMenuTexts::kBarBActivityKey);
  SetPrefix(std::string(HubMenuTexts::kBarBPrefix));
  SetSubPanelRecord(BundlePair());
  Engine::Ref<ActivityMenuBarB> self(this);
  OnLoaded = [self] {
    if (self) self->PlayHighlight();
  };
  FirstAction = [] { HubMenuTexts::OpenBarBScene(); };
}

}  // namespace Tarv::UI
