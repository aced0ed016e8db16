/*
 * Wires the group activity into two shared pieces of its scene: the menu bar, which receives its
 * texts, bundles and actions, and the linked components, which receive the activity key. Both take
 * their values from GroupTexts, and what they store are callbacks that run later. A callback that
 * needs its object therefore holds it through a Ref, and the others capture nothing.
 */
#include "Tarv.UI/Social/Groups/GroupMenuBars.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {


std::optional<std::string> BarText(std::string_view text) { return std::string(text); }

BundleContents Bundle(const std::string_view (&ids)[5]) {
  BundleContents bundle;
  bundle.OutfitId = BarText(ids[0]);
  bundle.SecondOutfitId = BarText(ids[1]);
  bundle.ThirdItemId = BarText(ids[2]);
  bundle.FourthItemId = BarText(ids[3]);
  // The first four ids are set even when they are empty, but an empty fifth id leaves
  // OwnedContentId as a new bundle has it.
  if (!ids[4].empty()) bundle.OwnedContentId = BarText(ids[4]);
  return bundle;
}

}  // namespace

// ---- ActivityMenuBarA

void ActivityMenuBarA::Init() {
  // The base class sets itself up first, and the group's values are then laid over it.
  MenuButtonBar::Init();
  EntryKey = std::string(GroupTexts::kActivityKey);
  SetPrefix(std::string(GroupTexts::kBarAPrefix));
  BundlePair pair;
  pair.BalanceBundle = Bundle(GroupTexts::kBarABalanceBundle);
  // The alternate is a bundle of its own with just the outfit id filled in.
  pair.BalanceBundle.AlternateBundle = std::make_shared<BundleContents>();
  pair.BalanceBundle.AlternateBundle->OutfitId = BarText(GroupTexts::kBarAAlternateOutfit);
  SetSubPanelRecord(std::move(pair));
  SetSubPanelData([] { GroupTexts::OpenSubPanelScene(); });
  FirstAction = [] { GroupTexts::OpenBarAThirdScene(); };
  SecondAction = [] { GroupTexts::OpenBarAEighthScene(); };
  Engine::Ref<ActivityMenuBarA> self(this);
  OnLoaded = [self] {
    if (self) self->PlayHighlight();
  };
}

// ---- ActivityLinkSetup

void ActivityLinkSetup::Init() {
  // Missing or unfit linked components are configuration errors of the scene.
  if (auto* a = dynamic_cast<ActivityLinkTargetA*>(linkedA_.Get())) {
    // The exit callback goes through a static method and holds no pointer to this setup, so it
    // stays valid after the setup is destroyed.
    a->Configure(std::string(GroupTexts::kActivityKey), std::string(GroupTexts::kLinkSecondKey),
                 GroupTexts::kLinkCount, [] { ActivityLinkSetup::Exit(); });
  } else {
    Engine::Debug::LogError("ActivityLinkSetup: linked component A is missing or of another type",
                            this);
  }
  // Checked apart from component A, so a fault in one link does not keep the other from being
  // configured. An empty link casts to null and ends in the same error branch as a wrong type.
  if (auto* b = dynamic_cast<ActivityLinkTargetB*>(linkedB_.Get())) {
    b->Configure(std::string(GroupTexts::kActivityKey));
  } else {
    Engine::Debug::LogError("ActivityLinkSetup: linked component B is missing or of another type",
                            this);
  }
}

void ActivityLinkSetup::Exit() { GroupTexts::OpenLinkExitScene(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ActivityLinkSetup)
