#pragma once
// Every path text of the backend endpoints, defined once for the client and the test backend
// alike (docs/wire-schema.md lists them with the operations that use them). A path goes to
// ApiClient prefixed, so the address is base + kPathPrefix + kPathSeparator + path.
// Owned by: compile-time constants. Thread: any.

// The rule: "<group>/<number of the first operation that uses it>", the group being the class
// name in kebab case without "Api" (AccountApi -> "account", ActionPanelApiB ->
// "action-panel-b"); operations without a number use a word. A constant ending in "/" is a
// path start that the operation's argument follows; "{0}" marks a format placeholder.

#include <string_view>

#include "Tarv.Config/ProtocolTexts.h"

namespace Tarv::Http::EndpointPaths {

// PlatformTicketApi
inline constexpr std::string_view kPlatformTicket1163 = "platform-ticket/1163";

// AuthApi
inline constexpr std::string_view kAuth487 = "auth/487";
inline constexpr std::string_view kAuth488 = "auth/488";
inline constexpr std::string_view kAuth489 = "auth/489";

// StateBootstrapApi
inline constexpr std::string_view kStateBootstrap984 = "state-bootstrap/984";
inline constexpr std::string_view kStateBootstrap985 = "state-bootstrap/985";
inline constexpr std::string_view kStateBootstrap986 = "state-bootstrap/986";

// StateBootstrapApiB
inline constexpr std::string_view kStateBootstrapB1146 = "state-bootstrap-b/1146";
inline constexpr std::string_view kStateBootstrapB1147 = "state-bootstrap-b/1147";
inline constexpr std::string_view kStateBootstrapB1148 = "state-bootstrap-b/1148";

// BootPrefetchApi
inline constexpr std::string_view kBootPrefetch1180 = "boot-prefetch/1180";
inline constexpr std::string_view kBootPrefetch1181 = "boot-prefetch/1181";
inline constexpr std::string_view kBootPrefetch1182 = "boot-prefetch/1182";

// HubApi
inline constexpr std::string_view kHub1167 = "hub/1167";
inline constexpr std::string_view kHub1168 = "hub/1168";
inline constexpr std::string_view kHub1169 = "hub/1169";
inline constexpr std::string_view kHub1170 = "hub/1170";

// BattleRulesApi
inline constexpr std::string_view kBattleRules1047 = "battle-rules/1047";
inline constexpr std::string_view kBattleRules1048 = "battle-rules/1048";

// BattleFlowApi
inline constexpr std::string_view kBattleFlow1096 = "battle-flow/1096";  // the loader of Call1096
inline constexpr std::string_view kBattleFlow1097 = "battle-flow/1097";
inline constexpr std::string_view kBattleFlow1098 = "battle-flow/1098";
inline constexpr std::string_view kBattleFlow1099 = "battle-flow/1099";
inline constexpr std::string_view kBattleFlow1100 = "battle-flow/1100";
inline constexpr std::string_view kBattleFlow1101 = "battle-flow/1101";
inline constexpr std::string_view kBattleFlow1102 = "battle-flow/1102";

// SingleAttemptApi
inline constexpr std::string_view kSingleAttempt1043 = "single-attempt/1043";

// ActionPanelApi
inline constexpr std::string_view kActionPanel941 = "action-panel/941";
inline constexpr std::string_view kActionPanel942 = "action-panel/942";
inline constexpr std::string_view kActionPanel943 = "action-panel/943";
inline constexpr std::string_view kActionPanel944 = "action-panel/944";
inline constexpr std::string_view kActionPanel945 = "action-panel/945";
inline constexpr std::string_view kActionPanel946 = "action-panel/946";
inline constexpr std::string_view kActionPanel947 = "action-panel/947";
inline constexpr std::string_view kActionPanel948 = "action-panel/948";
inline constexpr std::string_view kActionPanel949 = "action-panel/949";
inline constexpr std::string_view kActionPanel950 = "action-panel/950";
inline constexpr std::string_view kActionPanel951 = "action-panel/951";
inline constexpr std::string_view kActionPanel952 = "action-panel/952";
inline constexpr std::string_view kActionPanel953 = "action-panel/953";
inline constexpr std::string_view kActionPanel954 = "action-panel/954";

// ActionPanelApiC
inline constexpr std::string_view kActionPanelC1122 =
    "action-panel-c/1122";  // Get1122 and Post1123

// AccountApi
inline constexpr std::string_view kAccount387 = "account/387";
inline constexpr std::string_view kAccount388 = "account/388";   // Get388 and Post392
inline constexpr std::string_view kAccount389 = "account/389/";  // followed by the decimal id
inline constexpr std::string_view kAccountSignIn = "account/sign-in";
inline constexpr std::string_view kAccountState = "account/state";
inline constexpr std::string_view kAccount393 = "account/393";
inline constexpr std::string_view kAccount394 = "account/394";
inline constexpr std::string_view kAccountEntries = "account/entries";
inline constexpr std::string_view kAccount396 = "account/396/";  // followed by the encoded text
inline constexpr std::string_view kAccount397 = "account/397";
inline constexpr std::string_view kAccount398 = "account/398";
inline constexpr std::string_view kAccount399 = "account/399";
inline constexpr std::string_view kAccount400 = "account/400";  // Get400 and Post401
inline constexpr std::string_view kAccount402 = "account/402";
inline constexpr std::string_view kAccount403 = "account/403";
inline constexpr std::string_view kAccount404 = "account/404";
inline constexpr std::string_view kAccount405 = "account/405";
inline constexpr std::string_view kAccount406 = "account/406";
inline constexpr std::string_view kAccount407 = "account/407";
inline constexpr std::string_view kAccount408 = "account/408";
inline constexpr std::string_view kAccount409 = "account/409";
inline constexpr std::string_view kAccount410 = "account/410";
inline constexpr std::string_view kAccount411 = "account/411";
inline constexpr std::string_view kAccount412 = "account/412";
inline constexpr std::string_view kAccount413 = "account/413";
inline constexpr std::string_view kAccount414 = "account/414";
inline constexpr std::string_view kAccount415 = "account/415";
inline constexpr std::string_view kAccount416 = "account/416";  // Get416 and Post417
inline constexpr std::string_view kAccount418 = "account/418";
inline constexpr std::string_view kAccount419 = "account/419";
inline constexpr std::string_view kAccountItemUse = "account/items/use";
inline constexpr std::string_view kAccountItemBuy = "account/items/buy";
inline constexpr std::string_view kAccountItemSell = "account/items/sell";

// MenuPanelApi
inline constexpr std::string_view kMenuPanel501 = "menu-panel/501";
inline constexpr std::string_view kMenuPanel502 = "menu-panel/502";
inline constexpr std::string_view kMenuPanel503 = "menu-panel/503";
inline constexpr std::string_view kMenuPanel504 = "menu-panel/504";
inline constexpr std::string_view kMenuPanel505 = "menu-panel/505";
inline constexpr std::string_view kMenuPanel506 = "menu-panel/506";
inline constexpr std::string_view kMenuPanel507 = "menu-panel/507";

// MenuListApi
inline constexpr std::string_view kMenuList523 = "menu-list/523/";  // followed by the encoded text
inline constexpr std::string_view kMenuList524 = "menu-list/524";
inline constexpr std::string_view kMenuList525 = "menu-list/525";
inline constexpr std::string_view kMenuList526 = "menu-list/526";
inline constexpr std::string_view kMenuList527 = "menu-list/527";
inline constexpr std::string_view kMenuList528 = "menu-list/528/{0}";  // {0}: the decimal number
inline constexpr std::string_view kMenuList529 = "menu-list/529";
inline constexpr std::string_view kMenuList530 = "menu-list/530";
inline constexpr std::string_view kMenuList531 = "menu-list/531";

// OverlayViewApi
inline constexpr std::string_view kOverlayView357 = "overlay-view/357";
inline constexpr std::string_view kOverlayView358 = "overlay-view/358";
inline constexpr std::string_view kOverlayView359 = "overlay-view/359";
inline constexpr std::string_view kOverlayView360 = "overlay-view/360";

// CollectionPanelApi
inline constexpr std::string_view kCollectionPanel370 = "collection-panel/370";
inline constexpr std::string_view kCollectionPanel371 = "collection-panel/371";

// SessionViewApi
inline constexpr std::string_view kSessionView377 = "session-view/377";
inline constexpr std::string_view kSessionView378 = "session-view/378";
inline constexpr std::string_view kSessionView379 = "session-view/379";

// WidgetDataApi
inline constexpr std::string_view kWidgetData497 = "widget-data/497";

// MenuActionsApi
inline constexpr std::string_view kMenuActions571 = "menu-actions/571";
inline constexpr std::string_view kMenuActions573 = "menu-actions/573";
inline constexpr std::string_view kMenuActions574 = "menu-actions/574";
inline constexpr std::string_view kMenuActions575 = "menu-actions/575";
inline constexpr std::string_view kMenuActions576 = "menu-actions/576";
inline constexpr std::string_view kMenuActions577 = "menu-actions/577";
inline constexpr std::string_view kMenuActions578 = "menu-actions/578";
inline constexpr std::string_view kMenuActions579 = "menu-actions/579";
inline constexpr std::string_view kMenuActions580 = "menu-actions/580";
inline constexpr std::string_view kMenuActions581 = "menu-actions/581";
inline constexpr std::string_view kMenuActions582 = "menu-actions/582";
inline constexpr std::string_view kMenuActions583 = "menu-actions/583";
inline constexpr std::string_view kMenuActions584 = "menu-actions/584";
inline constexpr std::string_view kMenuActions585 = "menu-actions/585";
inline constexpr std::string_view kMenuActions586 = "menu-actions/586";
inline constexpr std::string_view kMenuActions587 = "menu-actions/587";
inline constexpr std::string_view kMenuActions588 = "menu-actions/588";
inline constexpr std::string_view kMenuActions589 = "menu-actions/589";
inline constexpr std::string_view kMenuActions590 = "menu-actions/590";
inline constexpr std::string_view kMenuActions591 = "menu-actions/591";
inline constexpr std::string_view kMenuActions592 = "menu-actions/592";
inline constexpr std::string_view kMenuActions593 = "menu-actions/593";
inline constexpr std::string_view kMenuActions594 = "menu-actions/594";
inline constexpr std::string_view kMenuActions595 = "menu-actions/595";
inline constexpr std::string_view kMenuActions596 = "menu-actions/596";
inline constexpr std::string_view kMenuActions597 = "menu-actions/597";
inline constexpr std::string_view kMenuActions598 = "menu-actions/598";
inline constexpr std::string_view kMenuActions599 = "menu-actions/599";
inline constexpr std::string_view kMenuActions600 = "menu-actions/600";
inline constexpr std::string_view kMenuActions601 = "menu-actions/601";

// MessageScreenApi
inline constexpr std::string_view kMessageScreen857 = "message-screen/857";
inline constexpr std::string_view kMessageScreen858 = "message-screen/858";
inline constexpr std::string_view kMessageScreen859 = "message-screen/859";
inline constexpr std::string_view kMessageScreen860 = "message-screen/860";
inline constexpr std::string_view kMessageScreen861 = "message-screen/861";
inline constexpr std::string_view kMessageScreen862 = "message-screen/862";
inline constexpr std::string_view kMessageScreen863 =
    "message-screen/863/";  // followed by the encoded text

// OverlayDetailApi
inline constexpr std::string_view kOverlayDetail551 = "overlay-detail/551";
inline constexpr std::string_view kOverlayDetail552 = "overlay-detail/552";
inline constexpr std::string_view kOverlayDetail553 = "overlay-detail/553";
inline constexpr std::string_view kOverlayDetail554 = "overlay-detail/554";

// OverlayStateApi
inline constexpr std::string_view kOverlayState925 = "overlay-state/925";
inline constexpr std::string_view kOverlayState926 =
    "overlay-state/926/{0}";  // {0}: the decimal page
inline constexpr std::string_view kOverlayState927 = "overlay-state/927";
inline constexpr std::string_view kOverlayState928 = "overlay-state/928";
inline constexpr std::string_view kOverlayState929 = "overlay-state/929";

// ActionPopupApiA
inline constexpr std::string_view kActionPopupA564 = "action-popup-a/564";
inline constexpr std::string_view kActionPopupA565 = "action-popup-a/565";

// ActionPopupApiB
inline constexpr std::string_view kActionPopupB711 = "action-popup-b/711";  // Get711 and Post712

// ActionPopupApiC
inline constexpr std::string_view kActionPopupC718 = "action-popup-c/718";
inline constexpr std::string_view kActionPopupC719 = "action-popup-c/719";
inline constexpr std::string_view kActionPopupC720 = "action-popup-c/720";
inline constexpr std::string_view kActionPopupC721 = "action-popup-c/721";

// GrantClaimApi
inline constexpr std::string_view kGrantClaimGrants = "grant-claim/grants";
inline constexpr std::string_view kGrantClaimClaim = "grant-claim/claim";

// MarkerPanelApiA
inline constexpr std::string_view kMarkerPanelA917 = "marker-panel-a/917";

// SpareLookupApi
inline constexpr std::string_view kSpareLookup921 = "spare-lookup/921";

// MessageLinkApi
inline constexpr std::string_view kMessageLink879 = "message-link/879";
inline constexpr std::string_view kMessageLink881 = "message-link/881";
inline constexpr std::string_view kMessageLink882 = "message-link/882";
inline constexpr std::string_view kMessageLink883 = "message-link/883";
inline constexpr std::string_view kMessageLink884 = "message-link/884";
inline constexpr std::string_view kMessageLink885 =
    "message-link/885/{0}";  // {0}: the decimal number
inline constexpr std::string_view kMessageLink886 = "message-link/886";
inline constexpr std::string_view kMessageLink887 =
    "message-link/887/{0}";  // {0}: the decimal number
inline constexpr std::string_view kMessageLink888 =
    "message-link/888/{0}";  // {0}: the decimal number
inline constexpr std::string_view kMessageLink889 =
    "message-link/889/{0}";  // {0}: the decimal number
inline constexpr std::string_view kMessageLink890 = "message-link/890";
inline constexpr std::string_view kMessageLink892 = "message-link/892";
inline constexpr std::string_view kMessageLink893 = "message-link/893";

// PooledListApiA
inline constexpr std::string_view kPooledListA994 = "pooled-list-a/994";
inline constexpr std::string_view kPooledListA995 = "pooled-list-a/995";

// PooledListApi
inline constexpr std::string_view kPooledList1198 = "pooled-list/1198";
inline constexpr std::string_view kPooledList1199 = "pooled-list/1199";
inline constexpr std::string_view kPooledList1200 =
    "pooled-list/1200/";  // followed by the encoded id
inline constexpr std::string_view kPooledList1201 = "pooled-list/1201";
inline constexpr std::string_view kPooledList1202 = "pooled-list/1202";  // Get1202 and Post1203
inline constexpr std::string_view kPooledList1204 = "pooled-list/1204";  // Get1204 and Post1205
inline constexpr std::string_view kPooledList1206 = "pooled-list/1206";  // Get1206 and Post1207
inline constexpr std::string_view kPooledList1208 = "pooled-list/1208";
inline constexpr std::string_view kPooledList1209 = "pooled-list/1209";
inline constexpr std::string_view kPooledList1210 = "pooled-list/1210";
inline constexpr std::string_view kPooledList1211 = "pooled-list/1211";
inline constexpr std::string_view kPooledList1212 =
    "pooled-list/1212/";  // followed by the encoded id
inline constexpr std::string_view kPooledList1213 = "pooled-list/1213";
inline constexpr std::string_view kPooledList1214 = "pooled-list/1214";
inline constexpr std::string_view kPooledList1215 = "pooled-list/1215";
inline constexpr std::string_view kPooledList1216 = "pooled-list/1216";  // Get1216 and Post1217

// PlayerScreenApi
inline constexpr std::string_view kPlayerScreen1001 = "player-screen/1001";
inline constexpr std::string_view kPlayerScreen1002Format =
    "{0}/page/{1}";  // {0}: the path of Get1001, {1}: the decimal number
inline constexpr std::string_view kPlayerScreen1003 = "player-screen/1003";
inline constexpr std::string_view kPlayerScreen1004 = "player-screen/1004";
inline constexpr std::string_view kPlayerScreen1005 = "player-screen/1005";
inline constexpr std::string_view kPlayerScreen1006 = "player-screen/1006";
inline constexpr std::string_view kPlayerScreen1007 = "player-screen/1007";
inline constexpr std::string_view kPlayerScreen1008 = "player-screen/1008";
inline constexpr std::string_view kPlayerScreen1009 = "player-screen/1009";

// ActionPanelApiB
inline constexpr std::string_view kActionPanelB1064 = "action-panel-b/1064";  // variant 1 status
inline constexpr std::string_view kActionPanelB1065 = "action-panel-b/1065";  // variant 2 status
inline constexpr std::string_view kActionPanelB1066 = "action-panel-b/1066";  // variant 3 status
inline constexpr std::string_view kActionPanelB1068 = "action-panel-b/1068";  // variant 1 text
inline constexpr std::string_view kActionPanelB1069 = "action-panel-b/1069";  // variant 2 text
inline constexpr std::string_view kActionPanelB1070 = "action-panel-b/1070";  // variant 3 text
inline constexpr std::string_view kActionPanelB1072 =
    "action-panel-b/1072";  // variant 1 submission
inline constexpr std::string_view kActionPanelB1073 =
    "action-panel-b/1073";  // variant 2 submission
inline constexpr std::string_view kActionPanelB1074 =
    "action-panel-b/1074";  // variant 3 submission
inline constexpr std::string_view kActionPanelB1076 = "action-panel-b/1076";  // variant 1 claim
inline constexpr std::string_view kActionPanelB1077 = "action-panel-b/1077";  // variant 2 claim
inline constexpr std::string_view kActionPanelB1078 =
    "action-panel-b/1078";  // variant 3 claim (Post1078)

// MarkerPanelApiB
inline constexpr std::string_view kMarkerPanelB1029 = "marker-panel-b/1029";

// MarkerPanelApiC
inline constexpr std::string_view kMarkerPanelC1033 = "marker-panel-c/1033";
inline constexpr std::string_view kMarkerPanelC1034 = "marker-panel-c/1034";
inline constexpr std::string_view kMarkerPanelC1035 = "marker-panel-c/1035";

// MarkerPanelApiD
inline constexpr std::string_view kMarkerPanelD1054 = "marker-panel-d/1054";
inline constexpr std::string_view kMarkerPanelD1055 = "marker-panel-d/1055";
inline constexpr std::string_view kMarkerPanelD1056 = "marker-panel-d/1056";

// PopupFrameworkApiA
inline constexpr std::string_view kPopupFrameworkA1091 = "popup-framework-a/1091";

// PopupFrameworkApiB
inline constexpr std::string_view kPopupFrameworkB1139 =
    "popup-framework-b/1139";  // Get1139 and Post1140

// PopupFrameworkApiC
inline constexpr std::string_view kPopupFrameworkC1156 = "popup-framework-c/1156";
inline constexpr std::string_view kPopupFrameworkC1157 = "popup-framework-c/1157";

// PopupFrameworkApiD
inline constexpr std::string_view kPopupFrameworkD1269 = "popup-framework-d/1269";
inline constexpr std::string_view kPopupFrameworkD1270 = "popup-framework-d/1270";

// SessionViewApiB
inline constexpr std::string_view kSessionViewB1129 = "session-view-b/1129";
inline constexpr std::string_view kSessionViewB1130 = "session-view-b/1130";

// ActionPopupApiD
inline constexpr std::string_view kActionPopupD1190 = "action-popup-d/1190";

// ActionPopupApiE
inline constexpr std::string_view kActionPopupE1194 = "action-popup-e/1194";

// ActionPopupApiF
inline constexpr std::string_view kActionPopupF1259 =
    "action-popup-f/1259";  // Get1259 and Post1261
inline constexpr std::string_view kActionPopupF1260 = "action-popup-f/1260";
// PlayerDataApi: kPlayerDataPrefix + encoded player id + kPlayerDataSeparator + sub-path; the
// constants below are the sub-paths (and the other fixed parts of the group's paths).
inline constexpr std::string_view kPlayerDataPrefix = "player/";
inline constexpr std::string_view kPlayerDataSeparator = Config::ProtocolTexts::kPathSeparator;
inline constexpr std::string_view kPlayerData733 = "";  // Get733: the player path itself
inline constexpr std::string_view kPlayerData732Suffix = ";visit";  // after the id, no separator
inline constexpr std::string_view kPlayerData734 = "734";
inline constexpr std::string_view kPlayerData735 = "735";
inline constexpr std::string_view kPlayerData736Prefix = "736/";  // followed by the decimal number
inline constexpr std::string_view kPlayerData737 = "737";
inline constexpr std::string_view kPlayerData738 = "738";
inline constexpr std::string_view kPlayerData739 = "739";
inline constexpr std::string_view kPlayerData740 = "740";
inline constexpr std::string_view kPlayerData741 = "741";
inline constexpr std::string_view kPlayerData742 = "742";  // Post742 and Get746
inline constexpr std::string_view kPlayerData743 = "743";
inline constexpr std::string_view kPlayerData744 = "744";
inline constexpr std::string_view kPlayerData745 = "745";
inline constexpr std::string_view kPlayerData747 = "747";
inline constexpr std::string_view kPlayerData748 = "748";
inline constexpr std::string_view kPlayerData749 = "749";
inline constexpr std::string_view kPlayerData750 = "750";
inline constexpr std::string_view kPlayerData751 = "751";
inline constexpr std::string_view kPlayerData752 = "752";
inline constexpr std::string_view kPlayerData753 = "753";
inline constexpr std::string_view kPlayerData754 = "754";
inline constexpr std::string_view kPlayerData755 = "755";
inline constexpr std::string_view kPlayerData756 = "756";
inline constexpr std::string_view kPlayerData757 = "757";
inline constexpr std::string_view kPlayerData758 = "758";
inline constexpr std::string_view kPlayerData759 = "759";
inline constexpr std::string_view kPlayerData759Join = "?filter=";  // then the encoded filter
inline constexpr std::string_view kPlayerData760 = "760";
inline constexpr std::string_view kPlayerData761 = "761";  // Get761 and Get769
inline constexpr std::string_view kPlayerData762 = "762";  // Post762 and Call764 (DELETE)
inline constexpr std::string_view kPlayerData763 = "763";
inline constexpr std::string_view kPlayerData765 = "765";
inline constexpr std::string_view kPlayerData766 = "766";
// Post767: start + (kind == kPlayerData767Kind ? primary : secondary) + end.
inline constexpr std::string_view kPlayerData767Start = "767/";
inline constexpr std::string_view kPlayerData767Primary = "primary";
inline constexpr std::string_view kPlayerData767Secondary = "secondary";
inline constexpr std::string_view kPlayerData767End = "/send";
inline constexpr std::string_view kPlayerData767Kind = "primary";
inline constexpr std::string_view kPlayerData768Default = "standard";  // the b that Post768 sends
inline constexpr std::string_view kPlayerData770 = "770";
inline constexpr std::string_view kPlayerData771 = "771";
inline constexpr std::string_view kPlayerData772 = "772";
inline constexpr std::string_view kPlayerData773 = "773";

}  // namespace Tarv::Http::EndpointPaths
