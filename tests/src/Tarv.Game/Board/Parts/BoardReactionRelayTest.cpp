/*
 * Checks how BoardReactionRelay turns reactions received from the RealtimeClient into sprites at
 * the units' anchors, and how it vets the player's own reaction requests. Incoming reactions are
 * raised on the client's event by Receive; they are held until FlushPending makes the relay ready,
 * then the catalogue, group and prefab are loaded through a content scope and a SpriteFlipbook is
 * shown. Own requests travel over TypeEventBus instead. The test loader answers at once for assets
 * in its ready map, and erasing a key makes that load wait for Finish, which lets a test act in
 * the middle of a load.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Board/BoardReactionRelay.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Models/Wire/SessionTextLine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture2D.h"
#include "tests/src/Tarv.Game/Board/Parts/PartsFakeViews.h"
#include "tests/src/Tarv.Game/Board/Parts/ReactionContentTestLoader.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::Board {
namespace {

using Engine::Ref;
using PartsTest::PartsSlotView;
using PartsTest::TestContentLoader;

// Held as strings because the loader's maps are indexed by string.
const std::string kCatalogue(BoardTexts::kReactionCatalogueKey);
const std::string kPrefab(BoardTexts::kReactionPrefabKey);
// Group assets are named by content guids.
const std::string kGroupKey = "00112233445566778899aabbccddeeff";

// A relay bound to a board of slot views (each with its anchor at x = 10 * n), over content
// that loads at once unless a test holds it: a catalogue with the group "fun" and its entries
// fun:smile (kind 1) and fun:wave (kind 3), and a reaction prefab with a working flipbook.
class BoardReactionRelayTest : public testing::Test {
 protected:
  BoardReactionRelayTest() {
    // The catalogue refers to the group by asset key only, so showing "fun:smile" takes a separate
    // load of the group after the catalogue.
    catalogue_->groups.push_back({"fun", Engine::AssetReference(kGroupKey)});
    group_->id = "fun";
    group_->entries.push_back({"fun:smile", nullptr, 1, Ref<Engine::Sprite>(sprite_)});
    group_->entries.push_back({"fun:wave", nullptr, 3, Ref<Engine::Sprite>(sprite_)});
    // Kind 7 is not one the relay accepts; the entry exists so that a known key with a bad kind
    // can be tried.
    group_->entries.push_back({"fun:odd", nullptr, 7, Ref<Engine::Sprite>(sprite_)});
    loader_->ready[kCatalogue] = Ref<Engine::Object>(catalogue_.get());
    loader_->ready[kGroupKey] = Ref<Engine::Object>(group_.get());
    loader_->ready[kPrefab] = MakePrefab();

    relay_ = world_.CreateWith<BoardReactionRelay>("Presenter");
    // Each scope the relay asks for is also kept in scopes_, so a test can look at it after the
    // relay has let go of it.
    relay_->SetScopeFactory([this] {
      return scopes_.emplace_back(std::make_shared<ReactionContentScope>(loader_->Loader()));
    });
    BoardReactionRelay::ReactionBoard board;
    board.owner = world_.CreateObject("Board owner");
    owner_ = board.owner.As<Engine::GameObject>();
    // An unknown unit gives an empty reference, which the relay has to take as a unit without a
    // view.
    board.getView = [this](const std::string& unitId) -> Ref<BoardUnitView> {
      auto found = views_.find(unitId);
      return found == views_.end() ? Ref<BoardUnitView>() : Ref<BoardUnitView>(found->second);
    };
    // Reads the flag when called, so a change made after binding is still seen.
    board.ownViewReady = [this] { return ownViewReady_; };
    // Binding starts the relay following the client but does not make it ready; reactions wait
    // until FlushPending.
    relay_->BindBoard(std::move(board));
    client_ = RealtimeClient::Instance();
  }

  // Wires the references a flipbook needs, with the renderer on a child object. Each call makes a
  // new prefab, so a late load can be finished with an object of its own.
  Ref<Engine::Object> MakePrefab() {
    Ref<Engine::GameObject> root = world_.CreateObject("Reaction");
    Ref<Engine::GameObject> visual = world_.CreateObject("Visual");
    visual->GetTransform()->SetParent(root->GetTransform(), false);
    Ref<SpriteFlipbook> flipbook = root->AddComponent<SpriteFlipbook>();
    flipbook->SetRequired(root);
    flipbook->SetVisual(visual->GetTransform());
    flipbook->SetRenderer(visual->AddComponent<Engine::SpriteRenderer>());
    flipbook->SetMeshBuilder(root->AddComponent<Core::SpriteMeshBuilder>());
    return root;
  }

  Ref<PartsSlotView> AddView(const std::string& unitId, float x = 0.0f) {
    Ref<PartsSlotView> view = world_.CreateWith<PartsSlotView>("View " + unitId);
    view->unitId = unitId;
    Ref<Engine::GameObject> anchor = world_.CreateObject("Anchor " + unitId);
    anchor->GetTransform()->SetParent(view->GetTransform(), false);
    // The world position is set after parenting, so the sprite is expected at (x, 2, 0) wherever
    // the view stands.
    anchor->GetTransform()->SetPosition(Engine::Vector3(x, 2, 0));
    view->anchor = anchor->GetTransform();
    views_[unitId] = view;
    return view;
  }

  // Takes the path of a message from the session: the record goes through the client's event, and
  // the relay handles it before this returns.
  void Receive(const std::string& unitId, const std::string& key) {
    auto record = std::make_shared<Models::SessionTextLine>();
    record->Sender = unitId;
    record->Line = key;
    client_->SessionTextReceived.Invoke(record);
  }

  // Gives an empty reference when the unit has no display, so tests can assert on it before using
  // it.
  Ref<SpriteFlipbook> Shown(const std::string& unitId) const {
    auto found = relay_->Displays().find(unitId);
    return found == relay_->Displays().end() ? Ref<SpriteFlipbook>() : found->second.flipbook;
  }

  std::size_t Warnings() const { return world_.LogCount(Engine::LogType::Warning); }

  // Declared before the objects made in it, so it outlives them when the fixture is destroyed.
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<TestContentLoader> loader_ = std::make_shared<TestContentLoader>();
  std::vector<std::shared_ptr<ReactionContentScope>> scopes_;
  std::shared_ptr<ReactionCatalogue> catalogue_ = std::make_shared<ReactionCatalogue>();
  std::shared_ptr<FlipbookDefinition> group_ = std::make_shared<FlipbookDefinition>();
  // Has to stand before sprite_, whose initializer uses it.
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(8, 8, "art");
  std::shared_ptr<Engine::Sprite> sprite_ =
      Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 8, 8), Engine::Vector2(0.5f, 0.5f), 8);
  std::map<std::string, Ref<PartsSlotView>> views_;
  Ref<Engine::GameObject> owner_;
  bool ownViewReady_ = true;
  Ref<BoardReactionRelay> relay_;
  Ref<RealtimeClient> client_;
};

// Units u0 to u32 make 33 senders for 32 places. A newcomer is dropped when the store is full,
// while a unit already held still has its reaction replaced.
TEST_F(BoardReactionRelayTest, BeforeReadyItHoldsTheLatestPerUnitForAtMost32Units) {
  for (int i = 0; i < 33; ++i) {
    AddView("u" + std::to_string(i), static_cast<float>(i));
    Receive("u" + std::to_string(i), "fun:smile");
  }
  EXPECT_EQ(relay_->Pending().size(), 32u);
  EXPECT_FALSE(relay_->Pending().contains("u32"));  // the 33rd unit is dropped
  Receive("u0", "fun:wave");                        // a repeat replaces
  EXPECT_EQ(relay_->Pending().size(), 32u);
  EXPECT_EQ(relay_->Pending().at("u0").key, "fun:wave");
  EXPECT_TRUE(relay_->Displays().empty());

  // The content loads at once here, so all held reactions are on display when this call returns.
  relay_->FlushPending();
  EXPECT_TRUE(relay_->Ready());
  EXPECT_TRUE(relay_->Pending().empty());
  EXPECT_EQ(relay_->Displays().size(), 32u);
  ASSERT_TRUE(Shown("u0"));
  EXPECT_EQ(Shown("u0")->CurrentId(), "fun:wave");
  EXPECT_EQ(Shown("u5")->CurrentId(), "fun:smile");
  EXPECT_FALSE(Shown("u32"));
  // Each sprite stands at its unit's anchor, inside the relay's container.
  EXPECT_EQ(Shown("u5")->GetTransform()->Position(), Engine::Vector3(5, 2, 0));
  EXPECT_EQ(Shown("u5")->GetTransform()->Parent(), relay_->Container()->GetTransform());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(BoardReactionRelayTest, AShownReactionPlaysItsClipAtVolumeSixTenthsAndPitchOne) {
  auto clip = Engine::AudioClip::Create("pop", 4410, 1, 44100);
  // The clip is put on the prefab before the first reaction, so the shown instance brings it
  // along.
  Ref<Engine::GameObject> prefab = loader_->ready[kPrefab].As<Engine::GameObject>();
  prefab->GetComponent<SpriteFlipbook>()->SetClip(Ref<Engine::AudioClip>(clip));
  // With the effects volume at full, the 0.6 expected below is the relay's own factor.
  Core::AudioPlayer::Instance()->SetEffectsVolume(1.0f);
  AddView("a");
  relay_->FlushPending();
  Receive("a", "fun:smile");
  ASSERT_TRUE(Shown("a"));
  int played = 0;
  for (const Ref<Engine::AudioSource>& source :
       Engine::Object::FindObjectsByType<Engine::AudioSource>(
           Engine::FindObjectsInactive::Include)) {
    // Other sources in the world may exist, so only those holding this clip are counted, and
    // exactly one must.
    if (source->Clip() != Ref<Engine::AudioClip>(clip)) continue;
    ++played;
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
  }
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Log,
                            std::string(BoardTexts::kReactionShown) + "fun:smile" +
                                std::string(BoardTexts::kReactionShownSeparator) + "a"));
}

TEST_F(BoardReactionRelayTest, TwoReactionsInQuickSuccessionShowOnlyTheSecond) {
  AddView("a");
  relay_->FlushPending();
  loader_->ready.erase(kGroupKey);  // the group's load waits
  Receive("a", "fun:smile");
  Receive("a", "fun:wave");
  // The sequence number counts a unit's accepted reactions; when the load ends, the one numbered 1
  // is no longer the latest and gives way to number 2.
  EXPECT_EQ(relay_->LatestSequence("a"), 2);
  EXPECT_EQ(loader_->loads[kGroupKey], 1);  // one shared load
  ASSERT_TRUE(loader_->Finish(kGroupKey, Ref<Engine::Object>(group_.get())));
  ASSERT_TRUE(Shown("a"));
  EXPECT_EQ(Shown("a")->CurrentId(), "fun:wave");
  // One child means the overtaken reaction left no second sprite behind.
  EXPECT_EQ(relay_->Container()->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(BoardReactionRelayTest, BadReactionsEndWithAtMostOneWarningEach) {
  AddView("a");
  relay_->FlushPending();
  // 128 units is the longest id accepted, so this one passes the length check and fails later for
  // want of a view.
  const std::string longest(128, 'x');
  const std::string tooLong(129, 'x');
  // Silently ignored: blank, over 128 UTF-16 units (a four-byte character counts two).
  const struct {
    std::string unitId;
    std::string key;
  } silent[] = {{"", "fun:smile"},
                {"  ", "fun:smile"},
                {"a", ""},
                {tooLong, "fun:smile"},
                {"a", "fun:" + std::string(125, 'y')},
                {"a", "fun:" + std::string(123, 'y') + "\xF0\x9F\x98\x80"}};
  for (const auto& c : silent) Receive(c.unitId, c.key);
  EXPECT_EQ(world_.Logs().size(), 0u);
  // Ignored input does not even take a sequence number, so it cannot overtake a reaction that is
  // still loading.
  EXPECT_EQ(relay_->LatestSequence("a"), 0);

  // One warning each: no view for the unit, no ':' in the key, an undefined kind, no entry.
  const struct {
    std::string unitId;
    std::string key;
  } warned[] = {{longest, "fun:smile"}, {"a", "smile"}, {"a", "fun:odd"}, {"a", "fun:none"}};
  for (const auto& c : warned) {
    SCOPED_TRACE(c.key);
    // Compared with the count before each case, so a case that warns twice fails as well as one
    // that stays silent.
    const std::size_t before = Warnings();
    Receive(c.unitId, c.key);
    EXPECT_EQ(Warnings(), before + 1);
  }
  EXPECT_TRUE(relay_->Displays().empty());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

TEST_F(BoardReactionRelayTest, TheSpriteDrawsAThousandAboveItsViewClampedToTheOrderRange) {
  const struct {
    std::int32_t view;
    std::int32_t display;
  } cases[] = {{0, 1000}, {31767, 32767}, {32000, 32767}, {-40000, -32768}, {-5, 995}};
  for (const auto& c : cases) EXPECT_EQ(BoardReactionRelay::DisplayOrder(c.view), c.display);

  Ref<PartsSlotView> view = AddView("a");
  // The relay takes order and layer from the view's sorting group, so the sprite follows the view
  // into its layer "Units".
  Ref<Engine::SortingGroup> group = view->GetGameObject()->AddComponent<Engine::SortingGroup>();
  group->SetSortingLayerName("Units");
  group->SetSortingOrder(32000);
  relay_->FlushPending();
  Receive("a", "fun:smile");
  ASSERT_TRUE(Shown("a"));
  EXPECT_EQ(Shown("a")->Renderer()->SortingOrder(), 32767);
  EXPECT_EQ(Shown("a")->Renderer()->SortingLayerName(), "Units");
}

TEST_F(BoardReactionRelayTest, FollowKeepsTheSpriteAtItsAnchorAndStopsItWhenTheViewHides) {
  Ref<PartsSlotView> view = AddView("a", 3);
  relay_->FlushPending();
  Receive("a", "fun:smile");
  ASSERT_TRUE(Shown("a"));
  view->anchor->SetPosition(Engine::Vector3(7, 1, 0));
  // The position is followed per frame, so the moved anchor shows only after a step.
  world_.Step();
  EXPECT_EQ(Shown("a")->GetTransform()->Position(), Engine::Vector3(7, 1, 0));
  EXPECT_TRUE(Shown("a")->IsShowing());
  view->GetGameObject()->SetActive(false);
  world_.Step();
  EXPECT_FALSE(Shown("a")->IsShowing());
  // Shown again for the next reaction, reusing the same display.
  Ref<SpriteFlipbook> first = Shown("a");
  view->GetGameObject()->SetActive(true);
  Receive("a", "fun:wave");
  EXPECT_EQ(Shown("a"), first);
  EXPECT_TRUE(first->IsShowing());
}

TEST_F(BoardReactionRelayTest, UnbindingWhileALoadRunsShowsNothingAndReleasesTheLateLoad) {
  AddView("a");
  relay_->FlushPending();
  // Only the prefab waits; the catalogue still loads at once, so the unbind comes with one asset
  // already held and another under way.
  loader_->ready.erase(kPrefab);
  Receive("a", "fun:smile");
  ASSERT_EQ(scopes_.size(), 1u);
  relay_->Unbind();
  EXPECT_TRUE(scopes_[0]->Disposed());
  EXPECT_FALSE(relay_->Scope());
  // The load ends after its scope was disposed, so nobody is left to use the prefab. It still has
  // to be released once, or it would stay loaded.
  ASSERT_TRUE(loader_->Finish(kPrefab, MakePrefab()));
  EXPECT_TRUE(relay_->Displays().empty());
  EXPECT_FALSE(relay_->Container());
  EXPECT_EQ(loader_->releases[kPrefab], 1);
  EXPECT_EQ(loader_->releases[kCatalogue], 1);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);

  // Reactions after the unbind are not even held.
  Receive("a", "fun:smile");
  EXPECT_TRUE(relay_->Pending().empty());
}

TEST_F(BoardReactionRelayTest, TheClientsJoinAndProgressResetUnbind) {
  Receive("a", "fun:smile");
  ASSERT_EQ(relay_->Pending().size(), 1u);
  // A join ends the binding: the held reactions are dropped, and the relay stops listening until
  // it is bound again.
  client_->SessionJoined.Invoke(std::make_shared<Models::SessionJoinedPayload>());
  EXPECT_TRUE(relay_->Pending().empty());
  EXPECT_FALSE(relay_->Scope());
  Receive("a", "fun:smile");
  EXPECT_TRUE(relay_->Pending().empty());  // no longer following the client
}

TEST_F(BoardReactionRelayTest, AnOwnReactionNeedsAllFiveConditionsAndAnOwnedKey) {
  // Not ready, presenter gone: the warning lists the five values.
  Engine::Object::DestroyImmediate(owner_);
  Core::TypeEventBus::Publish(ReactionRequest{"fun:smile"});
  // The values are written "True" and "False" in a fixed order. The own view reads False although
  // ownViewReady_ is still true, so the board's answer alone does not decide it.
  const std::string expected = std::string(BoardTexts::kReactionRefusedHead) +
                               std::string(BoardTexts::kReactionLabelReady) + "False" +
                               std::string(BoardTexts::kReactionLabelActive) + "True" +
                               std::string(BoardTexts::kReactionLabelClient) + "True" +
                               std::string(BoardTexts::kReactionLabelPresenter) + "False" +
                               std::string(BoardTexts::kReactionLabelOwnView) + "False";
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, expected));
}

TEST_F(BoardReactionRelayTest, AKeyThePlayerDoesNotOwnIsNotSent) {
  Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // A new inventory owns nothing, so after the next line "fun:wave" is the only key the player may
  // send.
  state->Inventory = std::make_shared<Managers::PlayerInventory>();
  state->MarkOwned("fun:wave");
  // Makes the relay ready, so the request gets past the general conditions and ownership is what
  // decides.
  relay_->FlushPending();

  Core::TypeEventBus::Publish(ReactionRequest{"fun:smile"});
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning,
                            std::string(BoardTexts::kReactionNotOwned) + "fun:smile"));
  // The missing second warning shows that an unowned key is stopped before the client is asked.
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, BoardTexts::kReactionSendRefused));

  // An owned key goes to the client, which refuses it here (no session): a warning.
  Core::TypeEventBus::Publish(ReactionRequest{"fun:wave"});
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning,
                            std::string(BoardTexts::kReactionSendRefused) + "fun:wave"));
}

}  // namespace
}  // namespace Tarv::Game::Board
