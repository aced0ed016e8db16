/*
 * Checks how an AppearancePart turns a colour text into colours for its sprite renderers and
 * canvas graphics, and how masking and the extra object work. The fixture gives one part two
 * primary and two light renderers plus one graphic of each kind, all starting as transparent
 * black, so a piece that was left alone can be told from a coloured one. The colour tests set a
 * text and read every piece back. The mask functions are static and work on whatever root object
 * they are given.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::Color;

void ExpectColour(Color actual, Color expected) {
  EXPECT_FLOAT_EQ(actual.r, expected.r);
  EXPECT_FLOAT_EQ(actual.g, expected.g);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
  EXPECT_FLOAT_EQ(actual.a, expected.a);
}

class AppearancePartTest : public testing::Test {
 protected:
  AppearancePartTest() : kit_(world_) {
    part_ = world_.CreateWith<AppearancePart>("Body");
    // Iterates over the addresses of the fields, so that each one receives its own new child
    // object's renderer.
    for (auto* renderer : {&primaryA_, &lightA_, &primaryB_, &lightB_}) {
      *renderer =
          kit_.Child(part_->GetGameObject(), "Piece")->AddComponent<Engine::SpriteRenderer>();
      (*renderer)->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    part_->SetRenderers(primaryA_, lightA_, primaryB_, lightB_);
    // A figure on a canvas: its pieces are graphics.
    for (auto* graphic : {&primaryGraphic_, &lightGraphic_}) {
      Engine::Ref<Engine::GameObject> piece = kit_.Child(part_->GetGameObject(), "Graphic");
      piece->AddComponent<Engine::RectTransform>();
      *graphic = piece->AddComponent<Engine::Image>();
      (*graphic)->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    // The primary list ends in an unset entry on purpose: colouring has to pass over it and still
    // reach the lights.
    part_->SetGraphics({primaryGraphic_, {}}, {lightGraphic_});
  }

  Orlith::Testing::TestWorld world_;
  FigureTests::FigureKit kit_;
  Engine::Ref<AppearancePart> part_;
  Engine::Ref<Engine::SpriteRenderer> primaryA_, lightA_, primaryB_, lightB_;
  Engine::Ref<Engine::Image> primaryGraphic_, lightGraphic_;
};

struct ColourCase {
  std::string text;
  Color primary;
  // Alpha is a channel like the others here, so a fully transparent primary gets a light with
  // alpha 0.25.
  Color light;  // c + (1 - c) x 0.25 on every channel
};

// Renderers and canvas graphics alike; an unset graphic in the list is skipped.
TEST_F(AppearancePartTest, PrimariesTakeTheColourAndLightsAQuarterOfTheWayToWhite) {
  // For #336699 the green byte is 0x66, 102 of 255 or 0.4, and its light is 0.4 + 0.6 x 0.25 =
  // 0.55. With eight digits the last pair is alpha. White needs no separate light value, since 1 +
  // 0 x 0.25 stays 1.
  const ColourCase cases[] = {
      {"#000000", Color(0, 0, 0, 1), Color(0.25f, 0.25f, 0.25f, 1.0f)},
      {"#FF000000", Color(1, 0, 0, 0), Color(1.0f, 0.25f, 0.25f, 0.25f)},
      {"#336699", Color(0.2f, 0.4f, 0.6f, 1.0f),
       Color(0.2f + 0.8f * 0.25f, 0.4f + 0.6f * 0.25f, 0.6f + 0.4f * 0.25f, 1.0f)},
      // Not a colour: white on both.
      {"no colour", Color(1, 1, 1, 1), Color(1, 1, 1, 1)},
      {"", Color(1, 1, 1, 1), Color(1, 1, 1, 1)},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.text);
    part_->SetColours(c.text);
    // The text is kept as given, even when it is not a colour.
    EXPECT_EQ(part_->ColourText(), c.text);
    ExpectColour(primaryA_->Color(), c.primary);
    ExpectColour(primaryB_->Color(), c.primary);
    ExpectColour(lightA_->Color(), c.light);
    ExpectColour(lightB_->Color(), c.light);
    ExpectColour(primaryGraphic_->Color(), c.primary);
    ExpectColour(lightGraphic_->Color(), c.light);
  }
}

TEST_F(AppearancePartTest, ColouringOffChangesNothingAndMissingRenderersAreSkipped) {
  part_->SetColourEnabled(false);
  part_->SetColours("#FF0000");
  // Still the fixture's transparent black, so the call wrote no colour.
  ExpectColour(primaryA_->Color(), Color(0, 0, 0, 0));
  ExpectColour(primaryGraphic_->Color(), Color(0, 0, 0, 0));

  part_->SetColourEnabled(true);
  part_->SetRenderers(primaryA_, {}, {}, {});
  // No text is passed here: the red was stored while colouring was off and is applied now.
  part_->ApplyColours();
  ExpectColour(primaryA_->Color(), Color(1, 0, 0, 1));
  // This renderer is no longer assigned to the part, so it keeps its starting colour.
  ExpectColour(lightA_->Color(), Color(0, 0, 0, 0));
}

TEST_F(AppearancePartTest, MasksAreSetOnEveryActiveSpriteRendererUnderTheRoot) {
  Engine::Ref<Engine::SpriteRenderer> own =
      part_->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
  lightB_->GetGameObject()->SetActive(false);
  // Five sprite renderers are under the root, its own and the four pieces. The inactive lightB_ is
  // left out, which makes 4; the graphics are not sprite renderers.
  EXPECT_EQ(AppearancePart::MaskInside(part_->GetGameObject()), 4);
  EXPECT_EQ(own->MaskInteraction(), Engine::SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(lightB_->MaskInteraction(), Engine::SpriteMaskInteraction::None);
  // Every one found counts, whatever it showed before.
  EXPECT_EQ(AppearancePart::MaskInside(part_->GetGameObject()), 4);
  EXPECT_EQ(AppearancePart::MaskNone(part_->GetGameObject()), 4);
  EXPECT_EQ(own->MaskInteraction(), Engine::SpriteMaskInteraction::None);
  // An unset root is allowed and counts as nothing found.
  EXPECT_EQ(AppearancePart::MaskNone({}), 0);
}

TEST_F(AppearancePartTest, HideExtraObjectDeactivatesItWhenThereIsOne) {
  part_->HideExtraObject();  // none: nothing happens
  Engine::Ref<Engine::GameObject> extra = kit_.Child(part_->GetGameObject(), "Extra");
  part_->SetExtraObject(extra);
  part_->HideExtraObject();
  EXPECT_FALSE(extra->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::DataGame
