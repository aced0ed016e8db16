/*
 * Drives AppearanceLoader by hand: a test starts an apply, then settles its preparation and its
 * loads one by one, in an order of its choosing. An apply sets the variant and the body colours at
 * once, waits for one preparation of the joined keys, starts its loads together and places the
 * parts once they are in. HandContent records the calls, and the tests look them up by kind and by
 * index within that kind. Overlapping applies on one figure show that a newer change makes an
 * older apply drop its result, while its lease scope is disposed all the same.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::Ref;
using FigureTests::ObjectRef;
using Id = AppearanceLoader::Id;

TEST(AppearanceLoaderKeys, KeysComeInFamilyOrderWithoutBlankIdsAndWithTheJoinedAlternative) {
  struct Case {
    Id visual, twoSided, posed, body, alternative;
    std::vector<std::string> keys;
  };
  // The ids go in as visual, two-sided, posed, body, yet the keys come out as two-sided, posed,
  // visual, body. The second row drops the one-space two-sided id, the unset posed id and the
  // empty body, and trims " winter " to give "- v: winter". In the third row the alternative has
  // no visual to join, so it adds no key.
  const Case cases[] = {
      {"v",
       "t",
       "p",
       "b",
       std::nullopt,
       {"Figures/TwoSided/t/t", "Figures/Posed/p/p", "Figures/Visuals/v/v", "Figures/Bodies/b/b"}},
      {"v", " ", std::nullopt, "", " winter ", {"Figures/Visuals/v/v", "- v: winter"}},
      {std::nullopt, std::nullopt, std::nullopt, "b", "winter", {"Figures/Bodies/b/b"}},
      {"", "", "", "", "", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AppearanceLoader::PrepareKeys(c.visual, c.twoSided, c.posed, c.body, c.alternative),
              c.keys);
  }
}

// Gives each test a fresh world with one empty figure and content whose calls stay pending until
// the test settles them.
class AppearanceLoaderTest : public testing::Test {
 protected:
  AppearanceLoaderTest() : kit_(world_) { figure_ = kit_.Figure(); }

  // The cape, sword and torso are the same for every call, so two applies in one test differ only
  // in the visual. The returned task is still pending until the test settles its calls.
  Engine::Task<void> Apply(Id visual, Id colours = std::nullopt, Id alternative = std::nullopt) {
    return AppearanceLoader::ApplyAsync(figure_, "VariantB", visual, "cape", "sword", "torso",
                                        colours, alternative);
  }

  // Completes the index-th set of loads with a torso, a cape, a sword and the visual.
  void Complete(std::size_t index, const Ref<AppearanceVisual>& visual) {
    // The index counts the calls of one kind, not the applies. An apply dropped before its loads
    // uses up no index here, although it did use one for "prepare".
    content_.Find("body", index).load->SetResult(kit_.Part("Torso"));
    content_.Find("twoSided", index).load->SetResult(kit_.Part("Cape"));
    content_.Find("posed", index).load->SetResult(kit_.Part("Sword"));
    content_.Find("visual", index).load->SetResult(visual->GetGameObject());
  }

  // The world is declared first because the kit is built from it, and members are initialised in
  // this order.
  Orlith::Testing::TestWorld world_;
  FigureTests::FigureKit kit_;
  FigureTests::HandContent content_;
  Ref<CharacterAppearance> figure_;
};

TEST_F(AppearanceLoaderTest, AnApplyPreparesLoadsTogetherAndPlacesEverything) {
  Engine::Task<void> apply = Apply("knight", std::string("#FF0000"), std::string("winter"));
  // Set before anything is awaited.
  EXPECT_EQ(figure_->Variant(), "VariantB");
  EXPECT_EQ(figure_->BodyColours(), "#FF0000");
  // Only the preparation has been asked for so far; the loads wait for its answer.
  ASSERT_EQ(content_.calls.size(), 1u);
  EXPECT_EQ(content_.Find("prepare").keys,
            (std::vector<std::string>{"Figures/TwoSided/cape/cape", "Figures/Posed/sword/sword",
                                      "Figures/Visuals/knight/knight", "Figures/Bodies/torso/torso",
                                      "- knight: winter"}));
  EXPECT_EQ(content_.Find("prepare").argument, "Preparing the figure");

  // The answer itself does not decide whether loads follow: other tests here answer false and the
  // loads still start.
  content_.Find("prepare").prepare->SetResult(true);
  ASSERT_EQ(content_.calls.size(), 6u);  // all five loads started at once
  EXPECT_EQ(content_.Find("joined").argument, "knight+winter");
  // The scope is taken from one call and compared with all six, which shows that the preparation
  // and the loads share a single one.
  const std::shared_ptr<Core::AssetLeaseScope> scope = content_.Find("body").ambient;
  ASSERT_NE(scope, nullptr);
  for (const auto& call : content_.calls) EXPECT_EQ(call.ambient, scope) << call.what;

  content_.Find("joined").load->SetResult(kit_.Visual("Winter")->GetGameObject());
  Complete(0, kit_.Visual("Knight"));
  ASSERT_TRUE(apply.IsCompleted());
  // Result rethrows what the task failed with. IsCompleted alone would also hold for a failed
  // apply.
  apply.Result();
  EXPECT_TRUE(figure_->BodyPartInstance());
  EXPECT_TRUE(figure_->TwoSidedFirst());
  EXPECT_TRUE(figure_->PosedPartInstance());
  EXPECT_TRUE(figure_->AlternativeActive());
  // The name joins the base visual's name, Knight, to the part's own, Winter.A1, which comes from
  // the alternative.
  EXPECT_EQ(figure_->PartInstance(1)->Name(), "Knight_Winter.A1");
  EXPECT_TRUE(scope->IsDisposed());
}

TEST_F(AppearanceLoaderTest, OfTwoAppliesFinishingInReverseOrderOnlyTheSecondPlacesParts) {
  Engine::Task<void> first = Apply("knight");
  Engine::Task<void> second = Apply("rogue");
  // The second finishes first; then the first comes in and is dropped.
  content_.Find("prepare", 1).prepare->SetResult(false);
  // Index 0 although this is the second apply: the first is still waiting for its preparation and
  // has started no loads.
  Complete(0, kit_.Visual("Rogue"));
  ASSERT_TRUE(second.IsCompleted());
  const ObjectRef rogueOne = figure_->PartInstance(1);
  EXPECT_EQ(rogueOne->Name(), "Rogue_Rogue.A1");

  content_.Find("prepare", 0).prepare->SetResult(false);
  EXPECT_EQ(content_.Count("body"), 1u);  // dropped after its preparation: no loads
  ASSERT_TRUE(first.IsCompleted());
  first.Result();
  // Compares the object and not just its name, so a needless rebuild with equal names would fail
  // here too.
  EXPECT_EQ(figure_->PartInstance(1), rogueOne);
  EXPECT_TRUE(content_.Find("prepare", 0).ambient->IsDisposed());
}

TEST_F(AppearanceLoaderTest, AnApplyOvertakenDuringItsLoadsDropsItsResult) {
  Engine::Task<void> first = Apply("knight");
  content_.Find("prepare").prepare->SetResult(false);
  Engine::Task<void> second = Apply("rogue");
  content_.Find("prepare", 1).prepare->SetResult(false);
  // Both applies have started their loads by now, so the second one's are at index 1 and the first
  // one's at 0.
  Complete(1, kit_.Visual("Rogue"));
  EXPECT_EQ(figure_->PartInstance(1)->Name(), "Rogue_Rogue.A1");
  content_.Find("body", 0).load->SetResult(kit_.Part("Torso"));
  content_.Find("twoSided", 0).load->SetResult(kit_.Part("Cape"));
  content_.Find("posed", 0).load->SetResult(kit_.Part("Sword"));
  content_.Find("visual", 0).load->SetResult(kit_.Visual("Knight")->GetGameObject());
  // A dropped apply ends normally; being overtaken is not an error.
  first.Result();
  EXPECT_EQ(figure_->PartInstance(1)->Name(), "Rogue_Rogue.A1");
  EXPECT_TRUE(content_.Find("body", 0).ambient->IsDisposed());
}

TEST_F(AppearanceLoaderTest, ADirectPartChangeWhileLoadsRunMakesTheApplyDropItsResult) {
  Engine::Task<void> apply = Apply("knight");
  content_.Find("prepare").prepare->SetResult(false);
  // Setting a part directly counts as a newer change, just as a second apply does.
  figure_->SetPosedPart(kit_.Part("Dagger"));
  content_.Find("body").load->SetResult(kit_.Part("Torso"));
  content_.Find("twoSided").load->SetResult(kit_.Part("Cape"));
  content_.Find("posed").load->SetResult(kit_.Part("Sword"));
  content_.Find("visual").load->SetResult(kit_.Visual("Knight")->GetGameObject());
  apply.Result();
  EXPECT_EQ(figure_->PosedPartInstance()->Name(), "Dagger(Clone)");
  // The result is dropped as a whole: the body and the visual are not placed either, though only
  // the posed part was changed.
  EXPECT_FALSE(figure_->BodyPartInstance().IsAssigned());
  EXPECT_FALSE(figure_->PartInstance(1).IsAssigned());
}

TEST_F(AppearanceLoaderTest, WithEveryIdEmptyNothingIsPreparedButTheFourLoadsStart) {
  Engine::Task<void> apply =
      AppearanceLoader::ApplyAsync(figure_, "", "", "", "", "", std::nullopt, "");
  EXPECT_EQ(content_.Count("prepare"), 0u);
  EXPECT_EQ(content_.Count("body"), 1u);
  EXPECT_EQ(content_.Count("visual"), 1u);
  EXPECT_EQ(content_.Count("twoSided"), 1u);
  EXPECT_EQ(content_.Count("posed"), 1u);
  EXPECT_EQ(content_.Count("joined"), 0u);
  for (const char* what : {"body", "visual", "twoSided", "posed"}) {
    // Every load comes back with no object, and the apply must still end without an error.
    content_.Find(what).load->SetResult({});
  }
  apply.Result();
  EXPECT_EQ(figure_->BodyColours(), "");
}

TEST_F(AppearanceLoaderTest, AFailedLoadFailsTheApplyAndReplacesNoPart) {
  figure_->SetPosedPart(kit_.Part("Dagger"));
  // Kept so that the end of the test can tell the same dagger from a new copy of it.
  const ObjectRef dagger = figure_->PosedPartInstance();
  Engine::Task<void> apply = Apply("knight", std::string(""));
  content_.Find("prepare").prepare->SetResult(false);
  // The failure comes in first, and the other three loads are settled after it, so the apply has
  // nothing left to wait for.
  content_.Find("visual").load->SetException(
      std::make_exception_ptr(Engine::InvalidOperationError("no such visual")));
  content_.Find("body").load->SetResult(kit_.Part("Torso"));
  content_.Find("twoSided").load->SetResult(kit_.Part("Cape"));
  content_.Find("posed").load->SetResult(kit_.Part("Sword"));
  ASSERT_TRUE(apply.IsCompleted());
  EXPECT_THROW(apply.Result(), Engine::InvalidOperationError);
  EXPECT_EQ(figure_->Variant(), "VariantB");  // what was set before stays
  EXPECT_EQ(figure_->BodyColours(), "");
  EXPECT_EQ(figure_->PosedPartInstance(), dagger);
  EXPECT_FALSE(figure_->BodyPartInstance().IsAssigned());
  EXPECT_TRUE(content_.Find("body").ambient->IsDisposed());
}

TEST_F(AppearanceLoaderTest, AFailedPreparationFailsTheApplyBeforeAnyLoad) {
  Engine::Task<void> apply = Apply("knight");
  content_.Find("prepare").prepare->SetException(
      std::make_exception_ptr(Engine::TimeoutError("download stalled")));
  EXPECT_THROW(apply.Result(), Engine::TimeoutError);
  // The preparation's error reaches the caller unchanged, and no load was started after it.
  EXPECT_EQ(content_.Count("body"), 0u);
  EXPECT_TRUE(content_.Find("prepare").ambient->IsDisposed());
}

TEST_F(AppearanceLoaderTest, AnApplyOnAFigureDestroyedMeanwhileEndsQuietly) {
  Engine::Task<void> apply = Apply("knight");
  // The figure goes while the preparation is pending, so the apply has to notice this when it
  // resumes, before it starts loads.
  Engine::Object::DestroyImmediate(figure_->GetGameObject());
  content_.Find("prepare").prepare->SetResult(false);
  ASSERT_TRUE(apply.IsCompleted());
  apply.Result();
  EXPECT_EQ(content_.Count("body"), 0u);
}

}  // namespace
}  // namespace Tarv::DataGame
