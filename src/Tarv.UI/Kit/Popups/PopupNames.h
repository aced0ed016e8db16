#pragma once
// Every popup's registered name and every fixed child path that a popup component looks up.
// Screens fetch popups only through PopupRegistry::GetByName<T>(name) with these names; the
// names are also the built-in resource paths of the prefabs (kPrefabFolder + name), so the
// registry's entries, the prefab documents under content/ and the tests agree by
// construction. A prefab missing one of these children is refused when it wakes (a
// FormatError naming the popup and the path).
// Owned by: constants. Thread: any.

#include <array>
#include <string>
#include <string_view>

#include "Tarv.Core/Ui/KitPaths.h"

namespace Tarv::UI::PopupNames {

// Folder of the kit's prefabs among the built-in resources.
inline constexpr std::string_view kPrefabFolder = "UI/Popups/";
inline std::string PrefabPath(std::string_view name) {
  return std::string(kPrefabFolder) + std::string(name);
}

// ---- popup names
inline constexpr std::string_view kMessageDialog = "MessageDialog";
inline constexpr std::string_view kRewardListDialog = "RewardListDialog";
inline constexpr std::string_view kAlertPopup = "AlertPopup";
inline constexpr std::string_view kInputDialog = "InputDialog";
inline constexpr std::string_view kRewardPopup = "RewardPopup";
inline constexpr std::string_view kChoicePopup = "ChoicePopup";
inline constexpr std::string_view kTypedConfirmPopup = "TypedConfirmPopup";
inline constexpr std::string_view kExternalLinkPopup = "ExternalLinkPopup";
inline constexpr std::string_view kScreenLinkPopup = "ScreenLinkPopup";
inline constexpr std::string_view kContentLinkPopupA = "ContentLinkPopupA";
inline constexpr std::string_view kContentLinkPopupB = "ContentLinkPopupB";
inline constexpr std::string_view kContentLinkPopupC = "ContentLinkPopupC";
inline constexpr std::string_view kLinkPopup = "LinkPopup";
inline constexpr std::string_view kNoticePopup = "NoticePopup";
inline constexpr std::string_view kInfoPopup = "InfoPopup";

// ---- prefabs the kit's popups make their parts from
inline constexpr std::string_view kRewardCellPrefab = "UI/Cells/RewardCell";

// ---- the framed window (PopupWindow) and its children, the same in every popup that hosts
// one: the window at kWindow under the popup's root, its panel and close button under it.
inline constexpr std::string_view kWindow = "Window";
inline constexpr std::string_view kWindowPanel = "Panel";                    // under kWindow
inline constexpr std::string_view kWindowCloseButton = "Panel/CloseButton";  // under kWindow

// ---- action buttons of the link popups (under the popup's root)
inline constexpr std::string_view kExternalLinkButton = "Window/Panel/OpenButton";  // B1
inline constexpr std::string_view kGoButton = "Window/Panel/GoButton";              // B2
inline constexpr std::string_view kLinkButton = "Window/Panel/LinkButton";          // B3
inline constexpr std::string_view kCaptionContainer = "Window/Panel/Caption";
inline constexpr std::string_view kShiftTarget = "Window/Panel/Body";

// ---- the loading overlay and the system notice panel (lower units own the texts)
inline constexpr std::string_view kLoadingOverlayPrefab = Core::KitPaths::kLoadingOverlayPrefab;
inline constexpr std::string_view kSystemNoticePanelPrefab =
    Core::KitPaths::kSystemNoticePanelPrefab;
inline constexpr std::string_view kOverlayLabel = Core::KitPaths::kOverlayLabel;
inline constexpr std::string_view kNoticeA = Core::KitPaths::kNoticeA;
inline constexpr std::string_view kNoticeB = Core::KitPaths::kNoticeB;
inline constexpr std::string_view kNoticeC = Core::KitPaths::kNoticeC;
inline constexpr std::string_view kNoticeD = Core::KitPaths::kNoticeD;
inline constexpr std::string_view kNoticeMessage = Core::KitPaths::kNoticeMessage;
inline constexpr std::string_view kNoticeMessageText = Core::KitPaths::kNoticeMessageText;

// The kit's popups that ship a prefab document, in the order the default registry lists
// them; each root carries the component of the same name. (The reward popup is a single
// instance reached through Instance(); the notice and info popups are placed by screens.)
inline constexpr std::array<std::string_view, 12> kKitPopups = {
    kMessageDialog,     kRewardListDialog,  kAlertPopup,        kInputDialog,
    kChoicePopup,       kTypedConfirmPopup, kExternalLinkPopup, kScreenLinkPopup,
    kContentLinkPopupA, kContentLinkPopupB, kContentLinkPopupC, kLinkPopup};

// ==== Widgets and cells (appended by the widget half of the kit) ==========================
// The item detail popup and the tooltip, built-in prefab documents under content/UI/Tooltips/.
inline constexpr std::string_view kItemDetailPrefab = "UI/Tooltips/ItemDetail";
inline constexpr std::string_view kTooltipPrefab = "UI/Tooltips/Tooltip";

// ==== Action popups and battle panels ====================================================
// Built-in prefab documents under content/UI/ActionPopups/ (kActionPopupFolder + name); each
// root carries the component of the same name. AddActionPopupEntries registers them.
inline constexpr std::string_view kActionPopupFolder = "UI/ActionPopups/";
inline std::string ActionPopupPath(std::string_view name) {
  return std::string(kActionPopupFolder) + std::string(name);
}
inline constexpr std::string_view kRenamePopup = "RenamePopup";
inline constexpr std::string_view kCodeEntryPopup = "CodeEntryPopup";
inline constexpr std::string_view kPaidResetPopup = "PaidResetPopup";
inline constexpr std::string_view kLinkNoticePopup = "LinkNoticePopup";
inline constexpr std::string_view kPackPurchasePopup = "PackPurchasePopup";
inline constexpr std::string_view kCheckInCalendarPopup = "CheckInCalendarPopup";
inline constexpr std::string_view kSpinWheelPopup = "SpinWheelPopup";
inline constexpr std::string_view kEntryRemovalPopup = "EntryRemovalPopup";
inline constexpr std::string_view kTrackUpgradePopup = "TrackUpgradePopup";
inline constexpr std::string_view kTrackCompletePopup = "TrackCompletePopup";
inline constexpr std::array<std::string_view, 10> kActionPopups = {
    kRenamePopup,       kCodeEntryPopup,       kPaidResetPopup, kLinkNoticePopup,
    kPackPurchasePopup, kCheckInCalendarPopup, kSpinWheelPopup, kEntryRemovalPopup,
    kTrackUpgradePopup, kTrackCompletePopup};
// Fixed children of the paid reset popup (under its root).
inline constexpr std::string_view kResetLinkButton = "Window/Panel/LinkButton";
inline constexpr std::string_view kResetConfirmButton = "Window/Panel/ConfirmButton";

// ==== Groups and unlocks ==================================================================
// Built-in prefab documents under content/UI/Unlocks/ (kUnlockFolder + name); each root
// carries the component of the same name. AddUnlockPopupEntries registers them.
inline constexpr std::string_view kUnlockFolder = "UI/Unlocks/";
inline std::string UnlockPath(std::string_view name) {
  return std::string(kUnlockFolder) + std::string(name);
}
inline constexpr std::string_view kUnlockMaxLevelPopup = "UnlockMaxLevelPopup";
inline constexpr std::string_view kUnlockUpgradePopup = "UnlockUpgradePopup";
inline constexpr std::string_view kOwnedUnlockPopup = "OwnedUnlockPopup";
inline constexpr std::string_view kHubListPopup = "HubListPopup";
inline constexpr std::array<std::string_view, 4> kUnlockPopups = {
    kUnlockMaxLevelPopup, kUnlockUpgradePopup, kOwnedUnlockPopup, kHubListPopup};

// ==== Cards, picture strip and challenge panel ===========================================
// The picture strip popup (Base64ImageView), a built-in prefab document beside the action
// popups (kActionPopupFolder + name); AddActionPopupEntries registers it after those.
inline constexpr std::string_view kPictureStripPopup = "Base64ImageView";
inline constexpr std::array<std::string_view, 1> kPictureStripPopups = {kPictureStripPopup};

// ==== Offers ===============================================================================
// The hub's offer prefabs, built-in documents under content/UI/Offers/: the panel with its
// carousel, the page, tab and item cell the carousel and pages instantiate, and the card of
// an appearance offer.
inline constexpr std::string_view kOffersPanelPrefab = "UI/Offers/OffersPanel";
inline constexpr std::string_view kOfferPagePrefab = "UI/Offers/OfferPage";
inline constexpr std::string_view kOfferTabPrefab = "UI/Offers/OfferTabCard";
inline constexpr std::string_view kOfferItemCellPrefab = "UI/Offers/OfferItemCell";
inline constexpr std::string_view kOfferPreviewCardPrefab = "UI/Offers/OfferPreviewCard";

// ==== Map screens and mode lobby ==========================================================
// The node map's refill confirmation, a built-in prefab document under content/UI/Maps/
// (kMapPopupFolder + name); AddMapPopupEntries registers it.
inline constexpr std::string_view kMapPopupFolder = "UI/Maps/";
inline constexpr std::string_view kRefillConfirmPopup = "RefillConfirmPopup";
inline constexpr std::array<std::string_view, 1> kMapPopups = {kRefillConfirmPopup};

// ==== Mode lobby: the overlay popups ======================================================
// The notice and info popups' prefab documents, built-in resources beside the kit's
// (PrefabPath(name)); each root carries the component of the same name.
// AddOverlayPopupEntries registers them.
inline constexpr std::array<std::string_view, 2> kOverlayPopups = {kNoticePopup, kInfoPopup};

// ==== Pick screens ==========================================================================
// The pick slot screen's pool popup, a built-in prefab document under content/UI/Popups/.
inline constexpr std::string_view kPickPoolPopup = "PickPoolPopup";

// ==== Stage series screens ==================================================================
// The third series' reward option pick, a built-in prefab document under
// content/UI/Panels/Series/ (kSeriesPopupFolder + name); AddSeriesPopupEntries registers it.
inline constexpr std::string_view kSeriesPopupFolder = "UI/Panels/Series/";
inline constexpr std::string_view kOptionPickPopup = "OptionPickPopup";

// ==== The small menus ======================================================================
// The mode lobby's attempt purchase confirmation, a built-in prefab document under
// content/UI/MenuScreens/ (kMenuPopupFolder + name); AddMenuPopupEntries registers it.
inline constexpr std::string_view kMenuPopupFolder = "UI/MenuScreens/";
inline constexpr std::string_view kAttemptPurchasePopup = "AttemptPurchasePopup";
inline constexpr std::array<std::string_view, 1> kMenuPopups = {kAttemptPurchasePopup};

// ==== Pooled list screens ===================================================================
// Their popups, built-in prefab documents under content/UI/PooledLists/ (kPooledListPopupFolder
// + name); AddPooledListPopupEntries registers them. The prompt is the named confirmation the
// attempts gate and the spot map ask for.
inline constexpr std::string_view kPooledListPopupFolder = "UI/PooledLists/";
inline constexpr std::string_view kPromptPopup = "PromptPopup";
// The ranking screen's reward tiers.
inline constexpr std::string_view kRewardTierPopup = "RewardTierPopup";
inline constexpr std::array<std::string_view, 2> kPooledListPopups = {kPromptPopup, kRewardTierPopup};
// The message lists' popups, in the same folder: the spot's entry list, the map action's result
// and the special item purchase popup the opponent lobby opens.
inline constexpr std::string_view kEntryListPopup = "EntryListPopup";
inline constexpr std::string_view kResultDetailPopup = "ResultDetailPopup";
inline constexpr std::string_view kSpecialItemPurchasePopup = "SpecialItemPurchasePopup";
inline constexpr std::array<std::string_view, 3> kPooledMessagePopups = {kEntryListPopup, kResultDetailPopup,
                                                                         kSpecialItemPurchasePopup};
// The spot panels' kit popups (same folder), registered by AddPooledListPopupEntries too: the
// gauge boost dialog (the special item purchase popup is the message lists' entry above).
inline constexpr std::string_view kBoostDialog = "BoostDialog";
inline constexpr std::array<std::string_view, 1> kSpotPopups = {kBoostDialog};
// The shop popups (same folder), registered by AddPooledListPopupEntries too; each root carries
// the component of the same name, so Get<T>() finds them by type as well: the balance purchase
// popup, the appearance offer popup and the pay confirm popup.
inline constexpr std::string_view kBalancePurchasePopup = "BalancePurchasePopup";
inline constexpr std::string_view kAppearanceOfferPopup = "AppearanceOfferPopup";
inline constexpr std::string_view kPayConfirmPopup = "PayConfirmPopup";
inline constexpr std::array<std::string_view, 3> kPooledShopPopups = {kBalancePurchasePopup, kAppearanceOfferPopup,
                                                                      kPayConfirmPopup};
// The pooled screens a menu fetches by type rather than through a placed slot (same folder): the
// ranking screen, which the shortcut menu's last button opens.
inline constexpr std::string_view kRankingScreen = "RankingScreen";
inline constexpr std::array<std::string_view, 1> kPooledListScreens = {kRankingScreen};

// ==== Overlay panels and shops ==============================================================
// The kind shop's and the overlay panels' popups, built-in prefab documents: those of the kind
// shop under content/UI/KindShop/ (kKindShopPopupFolder + name), the overlay popups under
// content/UI/Overlay/ (kOverlayShopPopupFolder + name); each root carries the component of the
// same name. AddOverlayShopPopupEntries registers both lists.
inline constexpr std::string_view kKindShopPopupFolder = "UI/KindShop/";
inline constexpr std::string_view kOverlayShopPopupFolder = "UI/Overlay/";
inline constexpr std::string_view kKindSlotPopup = "KindSlotPopup";
inline constexpr std::string_view kActionPopupD = "ActionPopupD";
inline constexpr std::string_view kPlayerDataPopupA = "PlayerDataPopupA";
inline constexpr std::string_view kPlayerDataPopupB = "PlayerDataPopupB";
// The section menu bar's notice popup and the player's two data popups (least stand-ins of
// their owners' popups) ship under content/UI/KindShop/ too.
inline constexpr std::array<std::string_view, 4> kKindShopPopups = {
    kKindSlotPopup, kActionPopupD, kPlayerDataPopupA, kPlayerDataPopupB};
inline constexpr std::string_view kShareCodePopup = "ShareCodePopup";
inline constexpr std::array<std::string_view, 1> kOverlayShopPopups = {kShareCodePopup};
// The kind shop's and the goal board's screen prefabs, placed by their scenes.
inline constexpr std::string_view kKindShopPrefab = "UI/KindShop/KindShopScreen";
inline constexpr std::string_view kGoalBoardPrefab = "UI/KindShop/GoalBoard";
// The overlay sale and time skip popups, built-in prefab documents under content/UI/Overlay/
// (kOverlayShopPopupFolder + name); AddOverlayShopPopupEntries registers them too.
inline constexpr std::string_view kItemSellPopup = "ItemSellPopup";
inline constexpr std::string_view kItemSellPanel = "ItemSellPanel";
inline constexpr std::string_view kTimeSkipPanel = "TimeSkipPanel";
inline constexpr std::string_view kRewardShopPanel = "RewardShopPanel";
inline constexpr std::array<std::string_view, 4> kOverlayPanelPopups = {
    kItemSellPopup, kItemSellPanel, kTimeSkipPanel, kRewardShopPanel};
// The consumable use, reward list, simple overlay, offer and object preview popups, built-in prefab documents
// under content/UI/Overlay/ (kOverlayShopPopupFolder + name); AddOverlayShopPopupEntries
// registers them too.
inline constexpr std::string_view kConsumableUsePopup = "ConsumableUsePopup";
inline constexpr std::string_view kRewardListPopup = "RewardListPopup";
inline constexpr std::string_view kSimpleOverlayPopup = "SimpleOverlayPopup";
inline constexpr std::string_view kOfferPanel = "OfferPanel";
// The object preview popup; the stage it spawns is the built-in prefab kPreviewStagePrefab.
inline constexpr std::string_view kObjectPreviewPopup = "ObjectPreviewPopup";
inline constexpr std::string_view kPreviewStagePrefab = "UI/Overlay/PreviewStage";
inline constexpr std::array<std::string_view, 5> kOverlayItemPopups = {
    kConsumableUsePopup, kRewardListPopup, kSimpleOverlayPopup, kOfferPanel, kObjectPreviewPopup};
// ==== Live session road ====================================================================
// The queue scene's popups, built-in prefab documents under content/UI/Live/
// (kLivePopupFolder + name); AddLivePopupEntries registers them. The room list's password
// prompt is part of the room list's document.
inline constexpr std::string_view kLivePopupFolder = "UI/Live/";
inline constexpr std::string_view kRoomJoinPopup = "RoomJoinPopup";
inline constexpr std::string_view kRoomCreatePopup = "RoomCreatePopup";
inline constexpr std::string_view kRoomListPopup = "RoomListPopup";
inline constexpr std::string_view kMemberSlotPopup = "MemberSlotPopup";
inline constexpr std::array<std::string_view, 4> kLivePopups = {kRoomJoinPopup, kRoomCreatePopup,
                                                                kRoomListPopup, kMemberSlotPopup};

// ==== Action popup screens ==================================================================
// The hub's screens and popups, built-in prefab documents under content/UI/HubPopups/
// (kHubPopupFolder + name); each root carries the component the name is for.
// AddHubPopupEntries registers every list below. The shortcut menu, the key router and the
// links panel open them by these names; a name whose document is missing logs and opens nothing.
inline constexpr std::string_view kHubPopupFolder = "UI/HubPopups/";
// The hub's own: the links panel, the daily and follow-up popups, the router's notice popup and
// the live session popup (the hub screen finds it by its type).
inline constexpr std::string_view kLinksPanel = "LinksPanel";
inline constexpr std::string_view kDailyPopup = "DailyPopup";
inline constexpr std::string_view kFollowUpPopup = "FollowUpPopup";
inline constexpr std::string_view kRouterNoticePopup = "RouterNoticePopup";
inline constexpr std::string_view kLiveSessionPopup = "LiveSessionPopup";
inline constexpr std::array<std::string_view, 5> kHubOwnPopups = {
    kLinksPanel, kDailyPopup, kFollowUpPopup, kRouterNoticePopup, kLiveSessionPopup};
// Mail, part change, link claim, reward records, titles, name colours, paid choice.
inline constexpr std::string_view kMailboxScreen = "MailboxScreen";
inline constexpr std::string_view kPartChangePopup = "PartChangePopup";
inline constexpr std::string_view kLinkClaimPopup = "LinkClaimPopup";
inline constexpr std::string_view kRewardRecordListScreen = "RewardRecordListScreen";
inline constexpr std::string_view kTitleSelectionScreen = "TitleSelectionScreen";
inline constexpr std::string_view kNameColourScreen = "NameColourScreen";
inline constexpr std::string_view kPaidChoicePopup = "PaidChoicePopup";
inline constexpr std::array<std::string_view, 2> kHubMailPopups = {kMailboxScreen, kLinkClaimPopup};
// Milestone tiers, the draw board (its name is its router key), event entry, the prize list.
inline constexpr std::string_view kMilestonePopup = "MilestonePopup";
inline constexpr std::string_view kDrawBoardPopup = "23";
inline constexpr std::string_view kEventEntryPopup = "EventEntryPopup";
inline constexpr std::string_view kPrizeListPopup = "PrizeListPopup";
inline constexpr std::array<std::string_view, 3> kHubPrizePopups = {
    kDrawBoardPopup, kEventEntryPopup, kMilestonePopup};
// The roster and its popups.
inline constexpr std::string_view kRosterScreen = "RosterScreen";
inline constexpr std::string_view kRosterRenamePopup = "RosterRenamePopup";
inline constexpr std::string_view kSkillLearnPopup = "SkillLearnPopup";
inline constexpr std::string_view kPresetListPopup = "PresetListPopup";
inline constexpr std::array<std::string_view, 3> kHubRosterPopups = {
    kRosterScreen, kRosterRenamePopup, kSkillLearnPopup};
// The loadout editor.
inline constexpr std::string_view kLoadoutEditor = "LoadoutEditor";
// The preset list's rename popup.
inline constexpr std::string_view kPresetNamePopup = "PresetNamePopup";
inline constexpr std::array<std::string_view, 3> kHubLoadoutPopups = {
    kLoadoutEditor, kPresetListPopup, kPresetNamePopup};
// The polled chat panel.
inline constexpr std::string_view kPolledChatPanel = "PolledChatPanel";
inline constexpr std::array<std::string_view, 1> kHubChatPopups = {kPolledChatPanel};
// The choice screens: part change, reward records, titles, name colours, paid choice.
inline constexpr std::array<std::string_view, 5> kHubChoicePopups = {
    kPartChangePopup, kRewardRecordListScreen, kTitleSelectionScreen, kNameColourScreen, kPaidChoicePopup};

// ==== Settings and data screens =============================================================
// Built-in prefab documents under content/UI/DataScreens/ (kDataScreenFolder + name);
// AddDataScreenPopupEntries registers every list below: the settings family (settings, preset
// list, step rewards, player detail), the character sheet family, the loadout editing family.
inline constexpr std::string_view kDataScreenFolder = "UI/DataScreens/";
// The settings family: the settings screen, the step reward screen (the hub's account notice)
// and the level-up panel a step reward that raised the level shows.
inline constexpr std::string_view kSettingsScreen = "SettingsScreen";
inline constexpr std::string_view kStepRewardScreen = "StepRewardScreen";
inline constexpr std::string_view kStepLevelUpPanel = "StepLevelUpPanel";
inline constexpr std::array<std::string_view, 3> kDataSettingsPopups = {
    kSettingsScreen, kStepRewardScreen, kStepLevelUpPanel};
// The loadout editing family: the editor panel (the hub's record list), the preset list and
// the preset name dialog.
inline constexpr std::string_view kDataLoadoutEditorPanel = "DataLoadoutEditorPanel";
inline constexpr std::string_view kDataPresetListPanel = "DataPresetListPanel";
inline constexpr std::string_view kDataNameEditDialog = "DataNameEditDialog";
// The character sheet and the two popups it opens.
inline constexpr std::string_view kCharacterSheetScreen = "CharacterSheetScreen";
inline constexpr std::string_view kAmountPopup = "AmountPopup";
inline constexpr std::string_view kKeyPickerPopup = "KeyPickerPopup";
inline constexpr std::array<std::string_view, 3> kDataSheetPopups = {
    kCharacterSheetScreen, kAmountPopup, kKeyPickerPopup};
// The loadout editing family's special item popup (a least form until its own lands), found
// by type. The screen's sale and use popups are the overlay's (kOverlayPanelPopups,
// kOverlayItemPopups).
inline constexpr std::string_view kDataSpecialItemPopup = "DataSpecialItemPopup";
inline constexpr std::array<std::string_view, 4> kDataLoadoutPopups = {
    kDataLoadoutEditorPanel, kDataPresetListPanel, kDataNameEditDialog, kDataSpecialItemPopup};

}  // namespace Tarv::UI::PopupNames
