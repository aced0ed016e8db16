/*
 * Checks the values a marker starts with, its mode tests and its world point, and the lookup of
 * point groups by key. The world point is the local offset carried through the override transform
 * while that is alive, otherwise through the anchor, and an error when neither is. Find walks the
 * groups in order and stops at the first equal key, so a null group matters only when the search
 * has to pass it.
 */
#include "Tarv.DataGame/World/MarkerRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "Tarv.DataGame/World/MarkerSet.h"
#include "Tarv.DataGame/World/PointSetAsset.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::Ref;
using Engine::Vector3;

TEST(MarkerRecordTest, FieldDefaultsAreTheSmallSizeTheEngineYellowAndNoItems) {
  const MarkerRecord marker;
  EXPECT_FLOAT_EQ(marker.Size(), 0.15f);
  // The green and blue parts are 235/255 and 4/255.
  EXPECT_EQ(marker.MarkerColour(), Engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
  EXPECT_TRUE(marker.Items().empty());
  EXPECT_TRUE(MarkerSet().Active());
}

TEST(MarkerRecordTest, ConstructionReplacesSizeAndColourByItsArguments) {
  Orlith::Testing::TestWorld world;
  Ref<Engine::GameObject> owner = world.CreateObject("Owner");
  const MarkerRecord marker(owner, owner->GetTransform(), 7, 1, Vector3(1.0f, 2.0f, 3.0f), 0.5f,
                            Engine::Color::Red(), true);
  EXPECT_EQ(marker.Owner(), owner);
  EXPECT_EQ(marker.Anchor(), owner->GetTransform());
  EXPECT_EQ(marker.Number(), 7);
  EXPECT_EQ(marker.Mode(), 1);
  EXPECT_EQ(marker.LocalOffset(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_FLOAT_EQ(marker.Size(), 0.5f);
  EXPECT_EQ(marker.GetColour(), Engine::Color::Red());
  EXPECT_TRUE(marker.Flag());
  EXPECT_TRUE(marker.Items().empty());
}

// Both tests are negative, so a mode other than 0 and 1, such as 2 or -1, answers true to both. A
// true answer from one therefore does not imply the other mode.
TEST(MarkerRecordTest, ModeTestsAnswerForEachMode) {
  struct Case {
    int mode;
    bool notMode0;
    bool notMode1;
  };
  for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, true, true},
                        Case{-1, true, true}}) {
    const MarkerRecord marker(nullptr, nullptr, 0, c.mode, {}, 0.15f, Engine::Color::White(),
                              false);
    EXPECT_EQ(marker.IsNotMode0(), c.notMode0) << c.mode;
    EXPECT_EQ(marker.IsNotMode1(), c.notMode1) << c.mode;
  }
}

// The anchor is both moved and scaled while the override is only moved, so the expected points
// differ by which transform was used and by whether scale was applied.
class MarkerWorldPointTest : public testing::Test {
 protected:
  MarkerWorldPointTest() {
    anchor_ = world_.CreateObject("Anchor");
    anchor_->GetTransform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    anchor_->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    override_ = world_.CreateObject("Override");
    override_->GetTransform()->SetPosition(Vector3(0.0f, -5.0f, 0.0f));
  }

  // Has an anchor and no override; a test that needs one sets it afterwards.
  MarkerRecord Marker() const {
    return MarkerRecord(nullptr, anchor_->GetTransform(), 0, 0, Vector3(1.0f, 1.0f, 0.0f), 0.15f,
                        Engine::Color::White(), false);
  }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::GameObject> anchor_;
  Ref<Engine::GameObject> override_;
};

TEST_F(MarkerWorldPointTest, OnlyAnAnchorPlacesTheOffsetInTheAnchorsSpace) {
  // The offset is scaled before it is moved: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2. Adding it unscaled
  // would give 11 and 1.
  EXPECT_EQ(Marker().WorldPoint(), Vector3(12.0f, 2.0f, 0.0f));
}

TEST_F(MarkerWorldPointTest, AnOverrideTakesPrecedenceOverTheAnchor) {
  MarkerRecord marker = Marker();
  marker.SetAnchorOverride(override_->GetTransform());
  // The override has scale 1, so the offset is simply added: 0 + 1 = 1 and -5 + 1 = -4. Nothing of
  // the anchor enters the result.
  EXPECT_EQ(marker.WorldPoint(), Vector3(1.0f, -4.0f, 0.0f));
}

TEST_F(MarkerWorldPointTest, ADestroyedOverrideCountsAsUnsetAndNoLiveTransformIsAnError) {
  MarkerRecord marker = Marker();
  marker.SetAnchorOverride(override_->GetTransform());
  // The marker still holds the reference. Whether it is alive is decided when the point is asked
  // for, so the same marker falls back to its anchor.
  Engine::Object::DestroyImmediate(override_);
  EXPECT_EQ(marker.WorldPoint(), Vector3(12.0f, 2.0f, 0.0f));
  Engine::Object::DestroyImmediate(anchor_);
  EXPECT_THROW(marker.WorldPoint(), Engine::NullReferenceError);
  // A marker that never had a transform fails in the same way as one whose transforms were
  // destroyed.
  EXPECT_THROW(MarkerRecord().WorldPoint(), Engine::NullReferenceError);
}

TEST(PointSetAssetTest, FindAnswersTheFirstGroupOfAnExactKey) {
  auto asset = Engine::ScriptableObject::CreateInstance<PointSetAsset>();
  auto first = std::make_shared<PointGroup>(
      "spawn", std::vector<std::shared_ptr<PointEntry>>{
                   std::make_shared<PointEntry>(nullptr, Vector3(1.0f, 2.0f, 3.0f), 0.5f)});
  auto second = std::make_shared<PointGroup>("spawn", std::vector<std::shared_ptr<PointEntry>>{});
  auto other = std::make_shared<PointGroup>("exit", std::vector<std::shared_ptr<PointEntry>>{});
  // A group of another key comes first and two share "spawn", so Find has to pass a mismatch and
  // then keep to list order among equals.
  asset->Groups() = {other, first, second};

  EXPECT_EQ(asset->Find("spawn"), first);
  EXPECT_EQ(asset->Find("exit"), other);
  EXPECT_EQ(asset->Find("Spawn"), nullptr);  // keys are case-sensitive
  EXPECT_EQ(asset->Find(""), nullptr);
  ASSERT_EQ(first->Points().size(), 1u);
  EXPECT_EQ(first->Points()[0]->Position(), Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_FLOAT_EQ(first->Points()[0]->Weight(), 0.5f);
  // An asset without groups answers null, just as for an unknown key.
  EXPECT_EQ(Engine::ScriptableObject::CreateInstance<PointSetAsset>()->Find("spawn"), nullptr);
}

TEST(PointSetAssetTest, AnEmptyGroupBeforeAMatchIsANullReference) {
  auto asset = Engine::ScriptableObject::CreateInstance<PointSetAsset>();
  asset->Groups() = {std::make_shared<PointGroup>("a", std::vector<std::shared_ptr<PointEntry>>{}),
                     nullptr,
                     std::make_shared<PointGroup>("b", std::vector<std::shared_ptr<PointEntry>>{})};
  // The match lies before the null group, so the walk never reaches it. The search for "b" has to
  // read the null group's key and throws, although a match follows.
  EXPECT_NE(asset->Find("a"), nullptr);
  EXPECT_THROW(asset->Find("b"), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Tarv::DataGame
