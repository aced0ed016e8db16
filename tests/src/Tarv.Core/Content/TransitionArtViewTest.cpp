#include <gtest/gtest.h>

#include "Tarv.Core/Content/ContentTexts.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/SpriteProvider.h"
#include "Tarv.Core/Content/TransitionArtView.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"

namespace {

using Engine::Ref;
using Tarv::Core::TransitionArtView;
namespace Texts = Tarv::Core::ContentTexts;

constexpr const char* kView = R"({"objects":[{"name":"View","components":[
  {"id":1,"type":"SpriteRenderer"},
  {"type":"TransitionArtView","fields":{"image":{"ref":1},"labelA":{"ref":2}}}],
  "children":[{"name":"Label","transform":{"type":"RectTransform"},
    "components":[{"id":2,"type":"Text"}]}]}]})";

class TransitionArtViewTest : public ContentFixtures::ContentTest {
 protected:
  TransitionArtViewTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("art");
    packager.AddBundle("named");  // fetched only when the target's art is asked for
    packager.AddFile("art", ContentFixtures::Image("default.png", "Art/Default"));
    packager.AddFile("named", ContentFixtures::Image("target.png", "Art/Target"));
    const std::string guidD = Engine::ContentPackager::GuidFor("Art/Default");
    const std::string guidT = Engine::ContentPackager::GuidFor("Art/Target");
    packager.AddTextFile(
        "art", "table.asset.json",
        R"({"type":"SpriteVariantTable","fields":{"defaultReferences":[{"$ref":")" + guidD +
            R"("}],"rows":[{"name":"Target","references":[{"$ref":")" + guidT + R"("}]}]}})",
        std::string(Texts::kArtTableAddress));
    Serve(packager);
    provider_ = Tarv::Core::SpriteProvider::Instance();
    auto runner = world_.CreateWith<Tarv::Core::CoroutineHostRunner>("Boot");
    Engine::CoroutineHandle init = runner->StartCoroutine(provider_->Initialize());
    EXPECT_TRUE(world_.RunUntil([&] { return !init.IsRunning(); }, 5.0));
    source_->SetFrames(20);
  }

  Ref<TransitionArtView> MakeView() {
    return world_.InstantiateJson(kView)->GetComponent<TransitionArtView>();
  }
  Ref<Engine::SpriteRenderer> ImageOf(const Ref<TransitionArtView>& view) {
    return view->GetComponent<Engine::SpriteRenderer>();
  }

  Ref<Tarv::Core::SpriteProvider> provider_;
};

TEST_F(TransitionArtViewTest, TheDefaultArtShowsUntilTheTargetsArtArrivesAndItsTicketGoesBack) {
  Ref<Engine::GameObject> host = world_.CreateObject("Loader");
  auto loader = host->AddComponent<Tarv::Core::SceneLoader>();
  loader->SetTransitionSceneName("");
  loader->Request("Target");  // prepares the target's art
  Ref<TransitionArtView> view = MakeView();
  EXPECT_EQ(view->Key(), "Target");
  ASSERT_TRUE(ImageOf(view)->Sprite());
  EXPECT_EQ(ImageOf(view)->Sprite()->Name(), "default");
  EXPECT_FALSE(view->HasNamedArt());
  const std::int32_t defaultTicket = view->Ticket();
  ASSERT_TRUE(world_.RunUntil([&] { return view->HasNamedArt(); }, 5.0));
  EXPECT_EQ(ImageOf(view)->Sprite()->Name(), "target");
  EXPECT_NE(view->Ticket(), defaultTicket);
  EXPECT_EQ(provider_->TicketCount(), 1u);  // the default's ticket was given back
  view->SetEnabled(false);
  EXPECT_EQ(view->Ticket(), 0);
  EXPECT_EQ(provider_->TicketCount(), 0u);
}

TEST_F(TransitionArtViewTest, WithoutALoaderTheDefaultShowsAndOnlyTheThreeStatusesChangeTheLabel) {
  Ref<TransitionArtView> view = MakeView();
  EXPECT_EQ(view->Key(), "");
  ASSERT_TRUE(ImageOf(view)->Sprite());
  EXPECT_EQ(ImageOf(view)->Sprite()->Name(), "default");
  auto label = view->GetComponentInChildren<Engine::Text>();
  EXPECT_EQ(label->GetText(), Texts::kArtTextLoading);
  view->OnLoaderStatus(std::string(Texts::kStatusPreparing));
  EXPECT_EQ(label->GetText(), Texts::kArtTextPreparing);
  view->OnLoaderStatus(std::string(Texts::kStatusClosing));
  EXPECT_EQ(label->GetText(), Texts::kArtTextPreparing);
  view->OnLoaderStatus(std::string(Texts::kStatusPrepared));
  EXPECT_EQ(label->GetText(), Texts::kArtTextPrepared);

  // With no art at all the image shows the fallback colour.
  Engine::Object::DestroyImmediate(provider_->GetGameObject());
  Ref<TransitionArtView> bare = MakeView();
  EXPECT_FALSE(ImageOf(bare)->Sprite());
  EXPECT_EQ(ImageOf(bare)->Color(), bare->FallbackColour());
}

}  // namespace
