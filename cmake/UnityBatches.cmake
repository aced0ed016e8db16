# The sources of the unity build (cmake/OrlithTargets.cmake) that cannot share a batch with
# some others, by path in the checkout.

# Each starts a new batch: a type, variable or alias of its own (in its anonymous namespace)
# has the name of one of an earlier source of the batch it would join (a State struct, a
# kFileName, a Texts alias), which does not compile. Functions of the same name are found by
# orlith_batches itself, which keeps them apart (orlith_declared_names). A source added to a
# folder may meet such a neighbour: the batch then fails to compile, naming both, and the
# newcomer goes here.
set(ORLITH_UNITY_NEW_BATCH
  engine/audio/WavReader.cpp
  engine/platform/ProtectedPrefs.cpp
  engine/runtime/Dispatcher.cpp
  engine/scene/Debug.cpp
  engine/scene/Instantiate.cpp
  engine/scene/Math/Quaternion.cpp
  engine/scene/Math/Vector3.cpp
  engine/scene/Math/Vector4.cpp
  src/Tarv.Config/ServerKeyConfig.cpp
  src/Tarv.Core/Crypto/SessionCrypto.cpp
  src/Tarv.Core/Rendering/RemoteImageHost.cpp
  src/Tarv.Core/Rendering/ScreenshotCapture.cpp
  src/Tarv.Core/Rendering/SpriteGroupOutline.cpp
  src/Tarv.Game/Battle/OnHitDefinitions.cpp
  src/Tarv.Game/Battle/StatusTexts.cpp
  src/Tarv.Game/Battle/UnitActions.cpp
  src/Tarv.Game/Lifetime/SessionResetHub.cpp
  src/Tarv.UI/Battle/Series/SeriesBattles.cpp
  src/Tarv.UI/Battle/Series/SeriesEntryPanel.cpp
  src/Tarv.UI/Battle/Series/SeriesStepMarker.cpp
  src/Tarv.UI/Character/Roster/RosterDetailView.cpp
  src/Tarv.UI/Kit/Decoration/ProceduralGraphics.cpp
  src/Tarv.UI/Kit/Decoration/SwayAnimators.cpp
  src/Tarv.UI/Kit/Decoration/UiParticles.cpp
  src/Tarv.UI/Kit/Lists/RewardCellButton.cpp
  src/Tarv.UI/Rewards/Activities/ClaimTrackScreens.cpp
  src/Tarv.UI/Rewards/Activities/EntryDetailPanel.cpp
  src/Tarv.UI/Rewards/Activities/GiftClaimPanels.cpp
  src/Tarv.UI/Rewards/Activities/RewardListView.cpp
  src/Tarv.UI/Rewards/Activities/RewardRevealPanel.cpp
  src/Tarv.UI/Rewards/Activities/RewardTrackPanel.cpp
  src/Tarv.UI/Rewards/Activities/TrackPopups.cpp
  src/Tarv.UI/Rewards/Prizes/DrawBoardPopup.cpp
  src/Tarv.UI/Rewards/Prizes/EventEntryPopup.cpp
  src/Tarv.UI/Rewards/Prizes/MilestonePopup.cpp
  src/Tarv.UI/Rewards/Prizes/SpinWheelPopup.cpp
  src/Tarv.UI/Rewards/Prizes/TicketPanel.cpp
  src/Tarv.UI/Shop/Bundles/FixedBundleOfferPopup.cpp
  src/Tarv.UI/Shop/Bundles/PackPurchasePopup.cpp
  src/Tarv.UI/Shop/Bundles/SelectableEntryList.cpp
  src/Tarv.UI/Shop/Bundles/ShopListScreen.cpp
  tests/engine/anim/TransformTweensTest.cpp
  tests/engine/render/LineRendererTest.cpp
  tests/engine/render/MeshRendererTest.cpp
  tests/engine/render/SpriteDrawingTest.cpp
  tests/engine/runtime/NumericTest.cpp
  tests/engine/scene/PrefabDataTest.cpp
  tests/engine/ui/LayoutRebuilderTest.cpp
  tests/src/Tarv.AvatarWorker/FixtureAvatarTest.cpp
  tests/src/Tarv.Core/Content/SpriteProviderTest.cpp
  tests/src/Tarv.Core/Content/TransitionArtViewTest.cpp
  tests/src/Tarv.Core/Hubs/TypeEventBusTest.cpp
  tests/src/Tarv.DataGame/Battle/SummonTest.cpp
  tests/src/Tarv.Game/Battle/DamageFormulaTest.cpp
  tests/src/Tarv.Game/Battle/EffectMathTest.cpp
  tests/src/Tarv.Game/Battle/EffectRollsTest.cpp
  tests/src/Tarv.Game/Battle/EntryPointsTest.cpp
  tests/src/Tarv.Game/Battle/FollowUpEffectsTest.cpp
  tests/src/Tarv.Game/Battle/HitHandlersTest.cpp
  tests/src/Tarv.Game/Battle/HitReactionsTest.cpp
  tests/src/Tarv.Game/Battle/OnHitDefinitionsTest.cpp
  tests/src/Tarv.Game/Battle/SkillHandlersTest.cpp
  tests/src/Tarv.Game/Battle/StatusTextsTest.cpp
  tests/src/Tarv.Managers/PlayerState/PlayerProfileTest.cpp
  tests/src/Tarv.UI/Battle/Series/SeriesEntryPanelTest.cpp
  tests/src/Tarv.UI/Battle/Series/SeriesPiecesTest.cpp
  tests/src/Tarv.UI/Character/Roster/RosterPopupsDemoTest.cpp
  tests/src/Tarv.UI/Character/Roster/RosterScreenDemoTest.cpp
  tests/src/Tarv.UI/Character/Roster/RosterScreenTest.cpp
  tests/src/Tarv.UI/Kit/MenuBar/MenuWidgetsTest.cpp
  tests/src/Tarv.UI/Kit/Rendering/StyledTextShaderTest.cpp
  tests/src/Tarv.UI/Kit/Rendering/UiShadersTest.cpp
  tests/src/Tarv.UI/Live/SessionControllerTest.cpp
  tests/src/Tarv.UI/Rewards/Activities/ClaimTrackScreensTest.cpp
  tests/src/Tarv.UI/Rewards/Activities/EntryDetailPanelTest.cpp
  tests/src/Tarv.UI/Rewards/Activities/RewardTrackPanelTest.cpp
  tests/src/Tarv.UI/Shop/Bundles/FixedBundleOfferPopupTest.cpp
  tests/src/Tarv.UI/Shop/Bundles/OfferListTest.cpp
  tests/src/Tarv.UI/Shop/Lists/EntryChoiceScreenTest.cpp
  tests/src/Tarv.UI/Shop/Lists/ShopPopupsTest.cpp
  tests/src/Tarv.UI/Shop/Lists/TicketShopScreenTest.cpp
)

# Each is compiled on its own, beside the batches: the longest compiles of their folders, and
# the source that stamps the build with __DATE__ and __TIME__ (ccache never reuses a file that
# uses them, so a batch holding it would be compiled again in every build).
set(ORLITH_UNITY_ALONE
  engine/scene/Application.cpp
  engine/net/WebSocketPlain.cpp
  engine/net/WebSocketTls.cpp
  tests/src/Tarv.Http/Endpoints/EndpointConformanceTest.cpp
  # The stage flow's header declares a class of the name the battle preparation's namespace has.
  src/Tarv.UI/Battle/Launch/StageFlowLaunch.cpp
  src/Tarv.UI/Battle/Launch/LaunchStagePrep.cpp
  src/Tarv.UI/Battle/Modes/BattleModeStage.cpp
  src/Tarv.UI/Battle/Encounter/EncounterStage.cpp
  # The camera's render calls the immediate-mode GUI's repaint: in a batch, whatever a program
  # takes of its neighbours (a gradient, say) would link the GUI pass, and its OnGUI, in too.
  engine/render/CameraRender.cpp
)
