#pragma once
// The fixed texts of the core services: object names, preference keys, crash-reporter tags
// and breadcrumb prefixes, and the warnings of the message dispatch table.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Core::CoreServiceTexts {

// ---- single-instance components: the shared persistent root and created objects' names
inline constexpr std::string_view kPersistentRootName = "[Persistent Singletons]";
inline constexpr std::string_view kSingletonObjectPrefix = "[Singleton] ";

// ---- coroutine host
inline constexpr std::string_view kCoroutineHostName = "[CoroutineHost]";

// ---- session monitor
inline constexpr std::string_view kSessionMonitorName = "[SessionMonitor]";
inline constexpr std::string_view kMemoryStatisticName = "System Used Memory";
inline constexpr std::string_view kPrefRunning = "orlith.session.running";
inline constexpr std::string_view kPrefPaused = "orlith.session.paused";
inline constexpr std::string_view kPrefLastScene = "orlith.session.last_scene";
inline constexpr std::string_view kPrefMemory = "orlith.session.memory_mb";
inline constexpr std::string_view kPrefAssetEntries = "orlith.session.asset_entries";
inline constexpr std::string_view kPrefSeconds = "orlith.session.seconds";
inline constexpr std::string_view kTagMemory = "memory_mb";
inline constexpr std::string_view kTagAssetEntries = "asset_entries";
inline constexpr std::string_view kTagScene = "scene";
inline constexpr std::string_view kBreadcrumbSceneChange = "Scene changed: ";
inline constexpr std::string_view kBreadcrumbLowMemory = "Low memory in scene: ";

// ---- message dispatch table
inline constexpr std::string_view kDispatchNoSources =
    "MessageDispatchTable.Initialize: no definition sources given; the table is unchanged";
inline constexpr std::string_view kDispatchFindNoType =
    "MessageDispatchTable.Find: no message type given";
inline constexpr std::string_view kDispatchSubscribeNoType =
    "MessageDispatchTable.Subscribe: no message type given";
inline constexpr std::string_view kDispatchSubscribeNoHandler =
    "MessageDispatchTable.Subscribe: no handler given";
inline constexpr std::string_view kDispatchUnsubscribeNoType =
    "MessageDispatchTable.Unsubscribe: no message type given";
inline constexpr std::string_view kDispatchUnsubscribeNoHandler =
    "MessageDispatchTable.Unsubscribe: no handler given";
inline constexpr std::string_view kDispatchUnsubscribeNoTable =
    "MessageDispatchTable.Unsubscribe: the handler table does not exist yet";
inline constexpr std::string_view kDispatchNoMessage =
    "MessageDispatchTable.Dispatch: no message given";
inline constexpr std::string_view kDispatchNoDefinitionBefore =
    "MessageDispatchTable.Dispatch: no definition for message type '";
inline constexpr std::string_view kDispatchNoDefinitionAfter = "'; the message is dropped";
inline constexpr std::string_view kDispatchNoHandlersBefore =
    "MessageDispatchTable.Dispatch: nobody subscribed to message type '";
inline constexpr std::string_view kDispatchNoHandlersAfter = "'";
inline constexpr std::string_view kDispatchHandlerFailedBefore =
    "MessageDispatchTable.Dispatch: a handler of message type '";
inline constexpr std::string_view kDispatchHandlerFailedAfter = "' failed: ";

// ---- audio player
inline constexpr std::string_view kEffectsContainerName = "Effects";
inline constexpr std::string_view kEffectSourceName = "Effect Source";
inline constexpr std::string_view kMusicVolumeParameter = "MusicVolume";
inline constexpr std::string_view kEffectsVolumeParameter = "EffectsVolume";
inline constexpr std::string_view kInterfaceVolumeParameter = "InterfaceVolume";

// ---- drag-to-reorder item
inline constexpr std::string_view kReorderPlaceholderName = "Reorder Placeholder";

// ---- grant notices (GrantNoticeTable): title, second line and description per notice key;
// each description holds the placeholder once, replaced by the granted item's name
inline constexpr std::string_view kNoticePlaceholder = "{item}";
inline constexpr std::string_view kNoticeTitleA = "New status";
inline constexpr std::string_view kNoticeSecondA = "Your account status has been raised.";
inline constexpr std::string_view kNoticeTemplateA = "You now hold {item}. Its bonuses apply at once.";
inline constexpr std::string_view kNoticeTitleB = "New frame";
inline constexpr std::string_view kNoticeSecondB = "A frame was added to your collection.";
inline constexpr std::string_view kNoticeTemplateB = "{item} can now be chosen in your profile.";
inline constexpr std::string_view kNoticeTitleC = "New title";
inline constexpr std::string_view kNoticeSecondC = "A title was added to your collection.";
inline constexpr std::string_view kNoticeTemplateC = "{item} can now be shown beside your name.";
inline constexpr std::string_view kNoticeTitleD = "New companion";
inline constexpr std::string_view kNoticeSecondD = "A companion joined your roster.";
inline constexpr std::string_view kNoticeTemplateD = "{item} is waiting for you in your roster.";
inline constexpr std::string_view kNoticeTitleE = "New pass";
inline constexpr std::string_view kNoticeSecondE = "A pass was added to your account.";
inline constexpr std::string_view kNoticeTemplateE = "{item} is active now. Claim its rewards each day.";

}  // namespace Tarv::Core::CoreServiceTexts
