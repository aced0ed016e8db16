#pragma once
// Every move between scenes: content scenes are prepared (downloaded when needed) and loaded
// through the content system in single mode, one opening at a time; built-in scenes load by
// name; four routed content scenes go to the scene loader for a staged transition when one
// exists. Both ways show the loading overlay with the target scene's art first, waiting at
// most 0.4 s of real time for the art. The rest of the system opens scenes through the 77
// entry points, each of which opens one fixed scene.
// Owned by: its GameObject (single instance, made on first use); the two statics belong to
// the type. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/ContentBusyToken.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/content/Addressables.h"
#include "engine/scene/Coroutine.h"

// The entry points that take no argument: X(entry, way, before opening, scene name).
// Way: Content (through OpenContentScene) or BuiltIn (through LoadBuiltInScene). Before
// opening: None, Overlay (shows the overlay), OverlayNextFrame (shows the overlay and opens
// on the next frame). The routed names among the content scenes go to the scene loader.
#define TARV_NAVIGATOR_ENTRIES(X)                                     \
  X(OpenFirstScene, BuiltIn, None, "First")                           \
  X(OpenStatePanelScene, BuiltIn, None, "StatePanel")                 \
  X(OpenSessionStartScene, BuiltIn, OverlayNextFrame, "SessionStart") \
  X(OpenStartupScene, BuiltIn, None, "Startup")                       \
  X(OpenAccountCheckScene, BuiltIn, None, "AccountCheck")             \
  X(OpenHomeScene, BuiltIn, None, "Home")                             \
  X(OpenAfterSessionScene, BuiltIn, None, "AfterSession")             \
  X(OpenLiveDataScene, Content, None, "LiveData")                     \
  X(OpenCollectionScene, Content, None, "Collection")                 \
  X(OpenDataListScene, Content, None, "DataList")                     \
  X(OpenReloadTargetScene, Content, None, "ReloadTarget")             \
  X(OpenPooledListScene, Content, None, "PooledList")                 \
  X(OpenListDetailScene, Content, None, "ListDetail")                 \
  X(OpenSpareScene, BuiltIn, None, "Spare")                           \
  X(OpenPanelDetailScene, Content, None, "PanelDetail")               \
  X(OpenDownloadTargetScene, Content, None, "DownloadTarget")         \
  X(OpenDownloadDetailScene, Content, None, "DownloadDetail")         \
  X(OpenMenuItemScene1, Content, None, "MenuItem1")                   \
  X(OpenPlayerScreenScene1, BuiltIn, None, "PlayerScreen1")           \
  X(OpenPlayerScreenScene2, BuiltIn, None, "PlayerScreen2")           \
  X(OpenPanelSelectedScene, BuiltIn, None, "PanelSelected")           \
  X(OpenListLinkScene1, BuiltIn, None, "ListLink1")                   \
  X(OpenListLinkScene2, BuiltIn, None, "ListLink2")                   \
  X(OpenListLinkScene3, BuiltIn, None, "ListLink3")                   \
  X(OpenFocusTargetScene, Content, None, "FocusTarget")               \
  X(OpenModeScene1, BuiltIn, None, "Mode1")                           \
  X(OpenModeSpecialScene1, BuiltIn, None, "ModeSpecial1")             \
  X(OpenModeBattleScene1, BuiltIn, None, "ModeBattle1")               \
  X(OpenModeScene2, BuiltIn, None, "Mode2")                           \
  X(OpenModeSpecialScene2, BuiltIn, None, "ModeSpecial2")             \
  X(OpenModeSpecialScene3, BuiltIn, None, "ModeSpecial3")             \
  X(OpenModeBattleScene2, BuiltIn, None, "ModeBattle2")               \
  X(OpenModeScene3, BuiltIn, None, "Mode3")                           \
  X(OpenModeBattleScene3, BuiltIn, None, "ModeBattle3")               \
  X(OpenListSideScene, Content, None, "ListSide")                     \
  X(OpenLinkOnlyScene1, Content, None, "LinkOnly1")                   \
  X(OpenHubSectionScene1, BuiltIn, None, "HubSection1")               \
  X(OpenHubSectionScene2, BuiltIn, None, "HubSection2")               \
  X(OpenHubSectionScene3, BuiltIn, None, "HubSection3")               \
  X(OpenHubSectionScene4, BuiltIn, None, "HubSection4")               \
  X(OpenHubSectionScene5, BuiltIn, None, "HubSection5")               \
  X(OpenHubSectionScene6, BuiltIn, None, "HubSection6")               \
  X(OpenStartupLinkScene1, BuiltIn, None, "StartupLink1")             \
  X(OpenStartupLinkScene2, BuiltIn, None, "StartupLink2")             \
  X(OpenStartupLinkScene3, BuiltIn, None, "StartupLink3")             \
  X(OpenHubLinkScene1, BuiltIn, None, "HubLink1")                     \
  X(OpenHubLinkScene2, BuiltIn, None, "HubLink2")                     \
  X(OpenHubLinkScene3, BuiltIn, None, "HubLink3")                     \
  X(OpenLinkOnlyScene2, Content, None, "LinkOnly2")                   \
  X(OpenTextArgScene, Content, None, "TextArg")                       \
  X(OpenListCheckScene, BuiltIn, None, "ListCheck")                   \
  X(OpenPanelRecordScene, Content, None, "PanelRecord")               \
  X(OpenMenuItemScene2, Content, None, "MenuItem2")                   \
  X(OpenMenuItemScene3, Content, None, "MenuItem3")                   \
  X(OpenSessionLeaveScene, BuiltIn, OverlayNextFrame, "SessionLeave") \
  X(OpenSessionExitScene, BuiltIn, Overlay, "SessionExit")            \
  X(OpenSessionExitAltScene, BuiltIn, Overlay, "SessionExitAlt")      \
  X(OpenCollectionLinkScene, Content, None, "CollectionLink")         \
  X(OpenWidgetSelectedScene, BuiltIn, None, "WidgetSelected")         \
  X(OpenWidgetScene, BuiltIn, None, "Widget")                         \
  X(OpenReturnScene, Content, None, "Return")                         \
  X(OpenPoolDetailScene, Content, None, "PoolDetail")                 \
  X(OpenListActionScene, Content, None, "ListAction")                 \
  X(OpenPoolValueScene, Content, None, "PoolValue")                   \
  X(OpenSessionTabScene1, Content, None, "SessionTab1")               \
  X(OpenSessionTabScene2, Content, None, "SessionTab2")               \
  X(OpenSessionTabScene3, Content, None, "SessionTab3")               \
  X(OpenSessionTabScene4, Content, None, "SessionTab4")               \
  X(OpenSessionTabScene5, Content, None, "SessionTab5")               \
  X(OpenSessionTabScene6, Content, None, "SessionTab6")               \
  X(OpenMenuOverlayScene, BuiltIn, Overlay, "MenuOverlay")            \
  X(OpenHubOverlayScene, BuiltIn, Overlay, "HubOverlay")              \
  X(OpenEntryCheckedScene, Content, Overlay, "EntryChecked")        \
  X(OpenTeamBattleLobbyScene, BuiltIn, None, "TeamBattleLobby") \
  X(OpenModeRunBattleScene, BuiltIn, None, "ModeRunBattle")          \
  X(OpenPlayerDetailScene, Content, None, "PlayerDetail")            \
  X(OpenDataCraftingScene, BuiltIn, None, "DataCrafting")

namespace Tarv::Core {

class ScreenNavigator final : public SingletonBehaviour<ScreenNavigator> {
  ENGINE_COMPONENT(ScreenNavigator, SingletonBehaviour<ScreenNavigator>)
  ENGINE_FIELDS(routedNames_)

 public:
  enum class Way { Content, BuiltIn };
  enum class Before { None, Overlay, OverlayNextFrame };

  // One entry point of the table, for code that walks them (diagnostics, tests).
  struct EntryPoint {
    std::string_view entry;
    Way way;
    Before before;
    std::string_view scene;
    void (*open)();
  };

  static constexpr float kArtWaitSeconds = 0.4f;
  // The scenes OpenSceneByKind opens for kinds 1 to 5.
  static constexpr std::string_view kKindScenes[5] = {"KindScene1", "KindScene2", "KindScene3",
                                                      "KindScene4", "KindScene5"};
  // The routed names, in the order the design lists them.
  static constexpr std::string_view kDefaultRoutedNames[4] = {"LiveData", "Collection", "DataList",
                                                              "PooledList"};
  static constexpr std::string_view kKeyedContentScene = "KeyedContent";

  // ---- Entry points ----
#define TARV_NAVIGATOR_DECLARE(entry, way, before, scene) static void entry();
  TARV_NAVIGATOR_ENTRIES(TARV_NAVIGATOR_DECLARE)
#undef TARV_NAVIGATOR_DECLARE
  // Opens its content scene, preparing the caller's extra keys with it.
  static void OpenKeyedContentScene(std::vector<std::string> extraKeys);
  // Kinds 1 to 5 open the five kind scenes; any other kind does nothing.
  static void OpenSceneByKind(std::int32_t kind);
  // The 77 entries without an argument, in declaration order.
  static const std::vector<EntryPoint>& EntryPoints();

  // ---- The two ways ----
  static void OpenContentScene(const std::string& name,
                               std::optional<std::vector<std::string>> extraKeys = {});
  static void LoadBuiltInScene(const std::string& name);
  // Told the name of a built-in scene that is not in the build, once the overlay is down: the
  // screens tell the player why nothing opened (the scene's popups install it). None: only the
  // scene manager's error line.
  using UnavailableSceneHandler = std::function<void(const std::string&)>;
  static void SetUnavailableSceneHandler(UnavailableSceneHandler handler);
  static void EndTransition(const std::shared_ptr<ContentBusyToken>& token, bool hideOverlay);

  // ---- Routed names ----
  bool IsRoutedName(std::string_view name) const;
  void AddRoutedName(const std::string& name);
  void AddDefaultRoutedNames();
  const std::vector<std::string>& RoutedNames() const { return routedNames_; }

  // ---- State of the type ----
  static bool ContentTransitionBusy();
  static const std::optional<std::string>& PendingBuiltInName();
  static void ResetNavigatorStatics();

  // Prepares the scene's art and waits for it a bounded time.
  Engine::Coroutine WaitForTransitionArt(std::string name);

 protected:
  void OnRegistered() override;

 private:
  Engine::Coroutine OpenContentRoutine(std::string name,
                                       std::optional<std::vector<std::string>> extraKeys);
  Engine::Coroutine LoadBuiltInRoutine(std::string name);
  static void OnContentSceneLoaded(
      const Engine::AsyncOperationHandle<Engine::SceneInstance>& handle, const std::string& name,
      const std::shared_ptr<ContentBusyToken>& token);
  static void OpenWith(Way way, Before before, std::string_view scene);

  std::vector<std::string> routedNames_;
};

}  // namespace Tarv::Core
