// Sprite swap sets on a unit visual: applying, restoring and re-swapping by sprite name, the
// checks that keep a bad set off the visual, newest-load-wins over served content, and the
// host's entry points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/SpriteSwap.h"
#include "Tarv.DataGame/Figures/VisualIdentity.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace Tarv::DataGame {
namespace {

using Engine::Ref;
using ObjectRef = Ref<Engine::GameObject>;
using SpriteRef = Ref<Engine::Sprite>;

// A knight visual with three swappable parts. own_ and renderers_ run in parallel: index 0 is the
// arm, 1 the leg and 2 the head. The sprites and sets are owned by the fixture's shared pointers,
// and the Refs handed out point into them.
class SpriteSwapTest : public ContentFixtures::ContentTest {
 protected:
  SpriteSwapTest() {
    texture_ = Engine::Texture2D::Create(4, 4);
    visual_ = world_.CreateObject("Knight(Clone)");
    // The parts must hang below a child with this configured name, since the swapper refuses a
    // visual that lacks it.
    ObjectRef root = Child(visual_, std::string(Config::BattleKeys::SwapRendererRootName));
    for (const char* name : {"arm", "leg", "head"}) {
      own_.push_back(NewSprite(name));
      ObjectRef part = Child(root, name);
      renderers_.push_back(part->AddComponent<Engine::SpriteRenderer>());
      renderers_.back()->SetSprite(own_.back());
    }
    // Inactive parts are swapped too.
    renderers_.back()->GetGameObject()->SetActive(false);
    swapper_ = visual_->AddComponent<SpriteSwapper>();
  }

  ObjectRef Child(const ObjectRef& parent, const std::string& name) {
    ObjectRef child = world_.CreateObject(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  // All sprites share one texture, so tests tell them apart by identity. The name matters for the
  // visual's own sprites, because a swap entry is matched by it.
  SpriteRef NewSprite(const std::string& name) {
    sprites_.push_back(Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 4, 4)));
    sprites_.back()->SetName(name);
    return SpriteRef(sprites_.back().get());
  }

  // The default content id is the knight's, which matches the visual "Knight(Clone)". A test
  // passes another id to provoke a mismatch. Every set is named "red", and the mismatch message
  // below relies on that.
  Ref<SpriteSwapSet> NewSet(std::vector<SpriteSwapEntry> entries,
                            std::string contentId = "Knight") {
    sets_.push_back(std::make_shared<SpriteSwapSet>());
    sets_.back()->ContentId = std::move(contentId);
    sets_.back()->SetName = "red";
    sets_.back()->Entries = std::move(entries);
    return Ref<SpriteSwapSet>(sets_.back().get());
  }

  // Reads the sprites in the order of own_, so a fully restored visual compares equal to own_.
  std::vector<SpriteRef> Shown() const {
    std::vector<SpriteRef> shown;
    for (const auto& renderer : renderers_) shown.push_back(renderer->Sprite());
    return shown;
  }

  std::shared_ptr<Engine::Texture2D> texture_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  std::vector<std::shared_ptr<SpriteSwapSet>> sets_;
  ObjectRef visual_;
  std::vector<SpriteRef> own_;
  std::vector<Ref<Engine::SpriteRenderer>> renderers_;
  Ref<SpriteSwapper> swapper_;
};

TEST_F(SpriteSwapTest, SwapsListedNamesRestoresThemAndSwapsAgainAfterAnAnimationPutThemBack) {
  SpriteRef redArm = NewSprite("red arm");
  SpriteRef redHead = NewSprite("red head");
  // The set lists the arm and the head but not the leg, so the leg must keep its own sprite
  // throughout.
  swapper_->Apply(NewSet({{"arm", redArm}, {"head", redHead}}));
  EXPECT_EQ(Shown(), (std::vector<SpriteRef>{redArm, own_[1], redHead}));

  // An animation sets the arm's own sprite again: only a refresh swaps it back, and the head,
  // already showing its replacement, is left alone.
  renderers_[0]->SetSprite(own_[0]);
  swapper_->RefreshSwaps();
  EXPECT_EQ(Shown(), (std::vector<SpriteRef>{redArm, own_[1], redHead}));

  // Restoring puts the own sprites back but does not forget the set, which is why Reapply can swap
  // again without being given one.
  swapper_->RestoreSprites();
  EXPECT_EQ(Shown(), own_);

  swapper_->Reapply();
  EXPECT_EQ(Shown(), (std::vector<SpriteRef>{redArm, own_[1], redHead}));
  // Applying null both restores the sprites and drops the current set.
  swapper_->Apply(nullptr);
  EXPECT_EQ(Shown(), own_);
  EXPECT_FALSE(swapper_->CurrentSet());
}

TEST_F(SpriteSwapTest, ABadSetFailsBeforeTouchingTheCurrentSwap) {
  SpriteRef blue = NewSprite("blue");
  // This good set is the first one made, so sets_.front() still names it after the cases below
  // have added theirs.
  swapper_->Apply(NewSet({{"arm", blue}}));
  const std::vector<SpriteRef> before = Shown();

  struct Case {
    const char* what;
    Ref<SpriteSwapSet> set;
    std::string message;
  };
  // The expected text is four fixed pieces around the set's name, the content id it was made for
  // and the id of the visual it was applied to, in that order.
  const std::string mismatch = std::string(DataGameTexts::kSwapSetMismatch1) + "red" +
                               std::string(DataGameTexts::kSwapSetMismatch2) + "Archer" +
                               std::string(DataGameTexts::kSwapSetMismatch3) + "Knight" +
                               std::string(DataGameTexts::kSwapSetMismatch4);
  const std::string invalid(DataGameTexts::kInvalidSwapSet);
  // Each set has one defect and is otherwise valid, so a failure can be traced to the check it is
  // meant for.
  const Case cases[] = {
      {"made for another visual", NewSet({{"arm", blue}}, "Archer"), mismatch},
      {"a name used twice", NewSet({{"leg", blue}, {"leg", blue}}), invalid},
      {"an entry without a name", NewSet({{"", blue}}), invalid},
      {"an entry without a sprite", NewSet({{"leg", nullptr}}), invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The exception is caught by hand because its message is compared as well as its type.
    try {
      swapper_->Apply(c.set);
      ADD_FAILURE() << "no failure";
    } catch (const Engine::InvalidOperationError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
    // The checks must all run before the first sprite changes. The arm still shows blue and the
    // current set is the same object, not merely an equal one.
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(swapper_->CurrentSet().Get(), sets_.front().get());
  }
}

TEST_F(SpriteSwapTest, AVisualWithoutARendererRootCannotBeSwapped) {
  ObjectRef bare = world_.CreateObject("Knight");
  Ref<SpriteSwapper> swapper = bare->AddComponent<SpriteSwapper>();
  // The set is empty and its content id fits "Knight", so the missing renderer root is what
  // remains to make it fail.
  EXPECT_THROW(swapper->Apply(NewSet({})), Engine::InvalidOperationError);
}

// Served sets: "red" and "blue" sets for the knight, by address.
class ServedSwapTest : public SpriteSwapTest {
 protected:
  // For each colour the bundle holds an arm image and a set that refers to it, with the set at the
  // address "Swaps/red" or "Swaps/blue". Both are packed before the content is served.
  ServedSwapTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("swaps");
    const char* colours[] = {"red", "blue"};
    for (int k = 0; k < 2; ++k) {
      const std::string colour = colours[k];
      Engine::ContentPackager::File image =
          ContentFixtures::Image(colour + ".png", "Swaps/" + colour + "/arm");
      // The guid is 32 characters long and ends in 1 for red and 2 for blue. The set's JSON below
      // carries the same guid, which ties its entry to this image.
      image.guid = std::string(31, '0') + std::to_string(k + 1);
      packager.AddFile("swaps", image);
      packager.AddTextFile("swaps", colour + ".asset.json",
                           R"({"type":"SpriteSwapSet","fields":{"ContentId":"Knight","SetName":")" +
                               colour + R"(","Entries":[{"SpriteName":"arm","Sprite":{"guid":")" +
                               image.guid + R"("}}]}})",
                           "Swaps/" + colour);
    }
    Serve(packager);
  }

  std::string ArmName() const { return renderers_[0]->Sprite()->Name(); }
};

TEST_F(ServedSwapTest, OnlyTheNewestOfTwoLoadsIsAppliedAndTheStaleOneIsReleased) {
  // Both loads are started before either is awaited, so the first is already out of date when it
  // finishes.
  Engine::Task<void> first = swapper_->LoadAndApplyAsync("Swaps/red");
  Engine::Task<void> second = swapper_->LoadAndApplyAsync("Swaps/blue");
  ASSERT_TRUE(Await(first));
  ASSERT_TRUE(Await(second));
  // Result would rethrow a failure, so these two calls show that the overtaken load ends normally
  // instead of faulting.
  second.Result();
  first.Result();
  ASSERT_TRUE(swapper_->CurrentSet());
  EXPECT_EQ(swapper_->CurrentSet()->SetName, "blue");
  EXPECT_NE(renderers_[0]->Sprite(), own_[0]);

  // Removing the set puts the arm back and gives the set back to the content system.
  Ref<SpriteSwapSet> blue = swapper_->CurrentSet();
  // Loading with no address means removing the current set. The reference is taken beforehand
  // because the swapper no longer has the set afterwards, and it then tests false because the set
  // was released.
  ASSERT_TRUE(Await(swapper_->LoadAndApplyAsync(std::nullopt)));
  EXPECT_EQ(renderers_[0]->Sprite(), own_[0]);
  EXPECT_FALSE(blue);
}

TEST_F(ServedSwapTest, AFailedLoadFaultsTheTaskAndKeepsTheCurrentSet) {
  ASSERT_TRUE(Await(swapper_->LoadAndApplyAsync("Swaps/red")));
  Engine::Task<void> missing = swapper_->LoadAndApplyAsync("Swaps/none");
  // Await only reports that the task has finished, which a failed load does too. The failure
  // itself comes out of Result.
  ASSERT_TRUE(Await(missing));
  EXPECT_ANY_THROW(missing.Result());
  world_.ClearLog();
  ASSERT_TRUE(swapper_->CurrentSet());
  // The red set stays in place because the old set is not given up before the new one has loaded.
  EXPECT_EQ(swapper_->CurrentSet()->SetName, "red");
}

TEST_F(SpriteSwapTest, HostEntryPointsRefuseBadIndexesAndReferencesAndSkipBlankVariants) {
  Ref<SpriteSwapHost> host = visual_->AddComponent<SpriteSwapHost>();
  EXPECT_THROW((void)host->ApplyByIndex(-1), Engine::ArgumentOutOfRangeError);
  // The unit here has no variants, so even index 0 is out of range. These errors come out of the
  // call itself, and the returned task is discarded.
  EXPECT_THROW((void)host->ApplyByIndex(0), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW((void)host->ApplyReference(Engine::AssetReference("not a guid")),
               Engine::ArgumentError);
  // The host uses the swapper already on the object instead of adding a second one.
  EXPECT_EQ(host->GetSwapper(), swapper_);

  ObjectRef other = world_.CreateObject("Other");
  // A variant of spaces counts as none: the task is complete on return and the object does not
  // even get a host.
  Engine::Task<void> blank = SpriteSwapHost::ApplyToAsync(other, "Knight", "   ");
  EXPECT_TRUE(blank.IsCompleted());
  EXPECT_FALSE(other->GetComponent<SpriteSwapHost>());
}

TEST(VisualIdentityTest, ContentIdsAndVariantKeys) {
  Orlith::Testing::TestWorld world;
  // The spaces around the name and the clone suffix are both dropped, so " Knight(Clone) " gives
  // "Knight".
  EXPECT_EQ(VisualIdentity::GetContentId(world.CreateObject(" Knight(Clone) ")), "Knight");
  EXPECT_TRUE(VisualIdentity::GetVariantSprites(world.CreateObject("Knight")).empty());
  EXPECT_THROW(VisualIdentity::GetContentId(nullptr), Engine::ArgumentNullError);

  // A unit visual answers with its settings' key and variant sets, whatever its name.
  Ref<Engine::GameObject> unit = world.CreateObject("Imp(Clone)");
  Ref<UnitBehaviour> behaviour = unit->AddComponent<UnitBehaviour>();
  // A unit without settings still falls back to its object name.
  EXPECT_EQ(VisualIdentity::GetContentId(unit), "Imp");
  auto settings = std::make_shared<EnemyStatsSource>();
  settings->Key = "imp_red";
  settings->VariantSprites = {Engine::AssetReference(std::string(32, 'a'))};
  // Once settings are present their key wins over the name, so "Imp(Clone)" answers "imp_red".
  behaviour->SetSettings(Ref<EnemyStatsSource>(settings.get()));
  EXPECT_EQ(VisualIdentity::GetContentId(unit), "imp_red");
  EXPECT_EQ(VisualIdentity::GetVariantSprites(unit), settings->VariantSprites);

  const std::string prefix(Config::BattleKeys::SummonContentPrefix);
  const std::string separator(Config::BattleKeys::VariantKeySeparator);
  // The variant is trimmed before it is joined, so "  red " ends the key as "red". A blank
  // variant, or an absent or empty id, gives no key at all rather than a partial one.
  EXPECT_EQ(VisualIdentity::MakeVariantKey("imp", "  red "), prefix + "imp" + separator + "red");
  EXPECT_EQ(VisualIdentity::MakeVariantKey("imp", "   "), std::nullopt);
  EXPECT_EQ(VisualIdentity::MakeVariantKey(std::nullopt, "red"), std::nullopt);
  EXPECT_EQ(VisualIdentity::MakeVariantKey("", "red"), std::nullopt);
}

}  // namespace
}  // namespace Tarv::DataGame
