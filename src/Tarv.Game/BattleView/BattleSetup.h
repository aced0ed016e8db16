#pragma once
// The stage of a battle scene: the unit components placed for each side, the holders into
// which units move while they act, two stage anchors that shift with the unit counts, the
// slot anchors under which unit views spawn, and the registry of those views. Screens read
// its unit lists; the battle rules and the unit rigs reach its focus operations through
// registry slot 3 (and the rules through their stage seam, once the scene installs it with
// BattleSeams::SetStage). One per scene; the live board's variant is BoardStageSetup.
// The stage seam's moves are the focus: PlayMove = BeginFocus, EndMove = PlaceForLayout,
// ClearMove and ResetView = ClearFocus, PlaceActor = SetFocusObject, EffectRoot = the effect
// anchor, PrepareSlots = ArrangeAnchors. This stage spawns its own views
// (SpawnUnitViewsAsync), so ShowUnitViewsAsync has nothing to place; it names no anchors and
// places no summons.
// Side arguments are the two board side texts (BoardTexts::kFirstSideKey / kSecondSideKey),
// slots count from 1 to 3; the second side text is also the mirrored side of the focus.
// Owned by: its GameObject (it owns the view registry). Thread: main thread.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/BattleStageSlots.h"
#include "Tarv.Game/BattleView/StageParts.h"
#include "Tarv.Game/BattleView/UnitViewRegistry.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Math/Vector3.h"

// Complete types: the prefab's fields hold the units.
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"

namespace Tarv::DataGame {
class SortingOverride;
}  // namespace Tarv::DataGame

namespace Tarv::Game::BattleView {

class BattleSetup : public Core::SingletonBehaviour<BattleSetup>,
                    public Core::IAnchorHandlerSlot,
                    public BattleStagePresenter,
                    public BattleStageSlots {
  ENGINE_COMPONENT(BattleSetup, Core::SingletonBehaviour<BattleSetup>)
  // What a stage prefab places: the anchors, the unit components of each side, the holders,
  // the slot anchors with the view prefab, and the effect anchor.
  ENGINE_FIELDS(anchorA_, anchorB_, partySlots_, extraPartySlots_, opponentSlots_,
                altOpponentSlots_, groupHolders1_, mainHolders1_, groupHolders2_, mainHolders2_,
                unitViewPrefab_, slotAnchors_, effectAnchor_)

 public:
  using PartyList = std::vector<Engine::Ref<DataGame::PartyUnit>>;
  using EnemyList = std::vector<Engine::Ref<DataGame::EnemyUnit>>;
  using ObjectList = std::vector<Engine::Ref<Engine::GameObject>>;
  using ComponentList = std::vector<Engine::Ref<Engine::Component>>;

  BattleSetup();
  ~BattleSetup() override;

  // ---- Scene set-up (the lists are the scene's; set before the component starts) ----
  void SetAnchors(Engine::Ref<Engine::GameObject> a, Engine::Ref<Engine::GameObject> b) {
    anchorA_ = std::move(a);
    anchorB_ = std::move(b);
  }
  Engine::Ref<Engine::GameObject> AnchorA() const { return anchorA_; }
  Engine::Ref<Engine::GameObject> AnchorB() const { return anchorB_; }
  PartyList& PartySlots() { return partySlots_; }
  EnemyList& ExtraPartySlots() { return extraPartySlots_; }
  PartyList& OpponentSlots() { return opponentSlots_; }
  EnemyList& AltOpponentSlots() { return altOpponentSlots_; }
  ObjectList& GroupHolders1() { return groupHolders1_; }
  ObjectList& MainHolders1() { return mainHolders1_; }
  ObjectList& GroupHolders2() { return groupHolders2_; }
  ObjectList& MainHolders2() { return mainHolders2_; }
  ComponentList& MarkerSlots(bool secondSide) { return secondSide ? markers2_ : markers1_; }
  // Either spare list may be absent (nullopt-like: empty and not set).
  void SetSpareSlots(bool secondSide, ComponentList spares);
  void SetUnitViewPrefab(Engine::Ref<SpawnedUnitView> prefab) {
    unitViewPrefab_ = std::move(prefab);
  }
  std::vector<Engine::Ref<SlotAnchor>>& SlotAnchors() { return slotAnchors_; }
  void SetEffectAnchor(Engine::Ref<Engine::Transform> anchor) { effectAnchor_ = std::move(anchor); }

  // ---- Start ----
  // Slot 3 = this; the anchors' local positions become their bases. A missing anchor is a
  // NullReferenceError.
  void Register();
  // Register, then only the first party slot shown (the scene's lists must exist).
  virtual void Initialize();
  // Initialize once: at the setup's Start, or before it by a battle that fills the slots in the
  // frame the stage was placed (a later Start would hide the units it has shown).
  void EnsureInitialized();

  // ---- Unit lists (present, in battle, in list order) ----
  std::vector<DataGame::BattleUnit*> GetPartyUnits() const;
  std::vector<DataGame::BattleUnit*> GetOpponentUnits() const;
  std::vector<DataGame::BattleUnit*> GetExtraPartyUnits() const;
  std::vector<DataGame::BattleUnit*> GetAltOpponentUnits() const;
  // ---- The stage flow's slots (BattleStageSlots): the leader's anchor is the first side
  // (party slots), the opponents' anchor the second (its alternative units); any other anchor
  // or a slot outside 1..3 places nothing.
  DataGame::BattleUnitList GetPartyUnits() override { return std::as_const(*this).GetPartyUnits(); }
  DataGame::BattleUnitList GetAltOpponentUnits() override {
    return std::as_const(*this).GetAltOpponentUnits();
  }
  DataGame::BattleUnitList GetExtraPartyUnits() override {
    return std::as_const(*this).GetExtraPartyUnits();
  }
  DataGame::BattleUnit* GetPartyUnitAt(const std::string& anchor, std::int32_t index) override;
  DataGame::BattleUnit* GetOpponentUnitAt(const std::string& anchor, std::int32_t index) override;
  void ResetOpponentSlots() override { ResetAltOpponents(); }
  const std::map<std::string, Engine::Ref<SpawnedUnitView>>& GetViewsById() const {
    return viewRegistry_.ViewsById();
  }
  UnitViewRegistry& ViewRegistry() { return viewRegistry_; }

  std::int32_t BoardMode() const { return boardMode_; }
  void SetBoardMode(std::int32_t mode) override { boardMode_ = mode; }

  // ---- Slots ----
  // ArgumentError for another side text; ArgumentOutOfRangeError outside 1..3.
  static std::int32_t SlotIndex(const std::string& sideText, std::int32_t slot);
  static bool IsSecondSide(const std::string& sideText);
  Engine::Ref<Engine::Component> GetUnitAt(const std::string& sideText, std::int32_t slot) const;
  // The first side has no alternative unit at slot 1 (InvalidOperationError).
  Engine::Ref<DataGame::EnemyUnit> GetAltUnitAt(const std::string& sideText,
                                                std::int32_t slot) const;
  Engine::Ref<Engine::Component> GetMarkerAt(const std::string& sideText, std::int32_t slot) const;
  Engine::Ref<Engine::Transform> GetMarkerTransformAt(const std::string& sideText,
                                                      std::int32_t slot) const;
  // A present spare slot is hidden and its transform answered; otherwise the fallback's.
  Engine::Ref<Engine::Transform> GetSpareTransformAt(const std::string& sideText,
                                                     std::int32_t slot);
  // Every alternative opponent leaves the battle.
  void ResetAltOpponents();
  Engine::Ref<SlotAnchor> FindEntry(std::int32_t side, std::int32_t slot) const;
  Engine::Ref<SlotAnchor> FindSlotAnchor(const Engine::Ref<Engine::GameObject>& unitObject) const;
  UnitViewEntry PairWithSlot(const std::shared_ptr<const UnitViewRecord>& unit) const;
  // The records' views under their slot anchors (the loads leased to this object).
  Engine::Task<void> SpawnUnitViewsAsync(std::vector<std::shared_ptr<const UnitViewRecord>> records,
                                         UnitViewRegistry::PrefabLoader loader,
                                         Engine::CancellationToken cancellation);

  // ---- Focus ----
  void BeginFocus(const std::string& layoutKind, const std::string& sideText,
                  const Engine::Ref<Engine::GameObject>& actor,
                  const Engine::Ref<Engine::GameObject>& target, bool mirror) override;
  void ClearFocus() override;
  void SetFocusObject(const Engine::Ref<Engine::GameObject>& object) override {
    focusReference_ = object;
  }
  Engine::Ref<Engine::GameObject> FocusObject() const { return focusReference_; }
  void RaiseAbove(const Engine::Ref<Engine::GameObject>& object);
  void PlaceForLayout(const Engine::Ref<Engine::GameObject>& object, bool withRaise) override;
  void FocusAndMove(const Engine::Ref<Engine::GameObject>& object, float seconds,
                    Engine::Vector3 offset);
  void FocusAndScale(const Engine::Ref<Engine::GameObject>& object, Engine::Vector2 scale);
  void FocusAtHolder(const Engine::Ref<Engine::GameObject>& object, Engine::Vector2 scale,
                     std::int32_t index);
  void FocusPlain(const Engine::Ref<Engine::GameObject>& object);
  void ReturnHome(const Engine::Ref<Engine::GameObject>& object);
  Engine::Ref<Engine::GameObject> GetActorHolder() const;
  void ArrangeAnchors(std::int32_t countA, std::int32_t countB) override;
  void SetAnchorsX(float xA, float xB);
  Engine::Coroutine StartMove(Engine::Ref<Engine::GameObject> object, Engine::Vector3 target,
                              float seconds);
  Engine::Ref<Engine::Transform> EffectAnchor() override { return effectAnchor_; }
  Engine::Ref<Engine::GameObject> SlotObject(const std::string& sideText,
                                             std::int32_t slot) override;

  // What the last BeginFocus chose.
  Engine::Ref<Engine::GameObject> FocusHolder() const { return focusHolder_; }
  Engine::Ref<Engine::GameObject> HomeParent() const { return homeParent_; }
  Engine::Ref<Engine::GameObject> FocusBody() const { return focusBody_; }
  std::int32_t ActorSlot() const { return actorSlot_; }
  std::int32_t TargetSlot() const { return targetSlot_; }
  std::size_t RaisedCount() const { return sortingOverrides_.size(); }
  Engine::Vector3 AnchorABase() const { return anchorABase_; }
  Engine::Vector3 AnchorBBase() const { return anchorBBase_; }

  // ---- The rules' stage seam ----
  void ResetView() override { ClearFocus(); }
  void ShowAction(const std::string&, const std::string&, const Engine::Ref<Engine::GameObject>&,
                  const Engine::Ref<Engine::GameObject>&, bool) override {}
  void PlaceActor(const Engine::Ref<Engine::GameObject>& focus) override { SetFocusObject(focus); }
  void PlayMove(const std::string& presentationKind, const std::string& placementTag,
                const Engine::Ref<Engine::GameObject>& actor,
                const Engine::Ref<Engine::GameObject>& target, bool flag) override {
    BeginFocus(presentationKind, placementTag, actor, target, flag);
  }
  void EndMove(const Engine::Ref<Engine::GameObject>& object, bool flag) override {
    PlaceForLayout(object, flag);
  }
  void ClearMove() override { ClearFocus(); }
  Engine::Ref<Engine::GameObject> EffectRoot() override;
  Engine::Ref<Engine::GameObject> FindAnchor(const std::string&) override { return {}; }
  std::vector<DataGame::BattleUnit*> PlacedSummons() override { return {}; }
  void PrepareSlots(std::int32_t partyCount, std::int32_t opponentCount) override {
    ArrangeAnchors(partyCount, opponentCount);
  }
  Engine::Task<void> ShowUnitViewsAsync(const BattleUnitViewList&,
                                        Engine::CancellationToken) override {
    return Engine::CompletedTask();
  }

  // ---- The slot's unit-rig operations ----
  void Register(const Engine::Ref<Engine::GameObject>& object, bool flag) override {
    PlaceForLayout(object, flag);
  }
  bool Present(const Engine::Ref<Engine::GameObject>& object) override;
  void Leave(const Engine::Ref<Engine::GameObject>& object) override { ReturnHome(object); }
  void AttachWithOffset(const Engine::Ref<Engine::GameObject>& object, float factor,
                        Engine::Vector3 offset) override {
    FocusAndMove(object, factor, offset);
  }
  void Attach(const Engine::Ref<Engine::GameObject>& object, Engine::Vector2 scale) override {
    FocusAndScale(object, scale);
  }
  void AddLayer(const Engine::Ref<Engine::GameObject>& group, Engine::Vector2 scale,
                std::int32_t index) override {
    FocusAtHolder(group, scale, index);
  }

 protected:
  void Start() override { EnsureInitialized(); }
  void OnDestroy() override;
  // Where GetSpareTransformAt goes without a spare slot: empty here.
  virtual Engine::Ref<Engine::Transform> SpareFallback(const std::string& sideText,
                                                       std::int32_t slot);
  bool MirroredSide() const;

  Engine::Ref<Engine::GameObject> anchorA_;
  Engine::Ref<Engine::GameObject> anchorB_;
  PartyList partySlots_;
  EnemyList extraPartySlots_;
  ObjectList groupHolders1_;
  ObjectList mainHolders1_;
  PartyList opponentSlots_;
  EnemyList altOpponentSlots_;
  ObjectList groupHolders2_;
  ObjectList mainHolders2_;
  ComponentList markers1_;
  ComponentList markers2_;

 private:
  Engine::Ref<Engine::GameObject> focusReference_;
  std::vector<Engine::Ref<DataGame::SortingOverride>> sortingOverrides_;
  ComponentList spares1_;
  ComponentList spares2_;
  bool hasSpares1_ = false;
  bool initialized_ = false;
  bool hasSpares2_ = false;
  Engine::Ref<SpawnedUnitView> unitViewPrefab_;
  std::vector<Engine::Ref<SlotAnchor>> slotAnchors_;
  UnitViewRegistry viewRegistry_;
  std::set<std::string> groupRowKinds_;
  std::set<std::string> spreadRowKinds_;
  Engine::Ref<Engine::GameObject> focusHolder_;
  Engine::Ref<Engine::GameObject> homeParent_;
  Engine::Ref<Engine::GameObject> focusBody_;
  std::string layoutKind_;
  std::int32_t actorSlot_ = 0;
  std::string sideText_;
  std::int32_t targetSlot_ = 0;
  bool mirror_ = false;
  Engine::Vector3 anchorABase_;
  Engine::Vector3 anchorBBase_;
  std::int32_t boardMode_ = 0;
  Engine::Ref<Engine::Transform> effectAnchor_;
};

}  // namespace Tarv::Game::BattleView
