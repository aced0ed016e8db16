// LayoutCheck over built trees on the 1920 x 1080 headless screen: each fault a player would
// see is reported once, at the object's path; a well-laid screen, what the marker exempts,
// scroll content clipped by its mask and what is not shown report nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/text/FontAsset.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/PrefabData.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

using Spec = UiBuilder::RectSpec;
using Object = UiBuilder::ObjectBuilder;

// Not white, so that large images read as chosen.
const Color kDark(0.1f, 0.1f, 0.15f, 1.0f);
const Color kAccent(0.8f, 0.3f, 0.2f, 1.0f);

// Joins the findings one description to a line for the failure messages. An empty list gives a
// fixed phrase, so that a test that expected a finding and got none still prints something
// readable.
std::string Lines(const std::vector<LayoutFinding>& findings) {
  std::string lines;
  for (const LayoutFinding& finding : findings) lines += LayoutCheck::Describe(finding) + "\n";
  return lines.empty() ? "(no findings)" : lines;
}

// An overlay canvas "Canvas" with a full-screen rect "Screen" that the test fills.
class LayoutCheckTest : public testing::Test {
 protected:
  // The fill callback only describes the tree; objects exist once the builder's JSON has been
  // loaded as a prefab and its roots instantiated, so a test looks for components after Build, not
  // inside the callback. Each call adds another "Canvas" and "EventSystem" root, so a test that
  // builds more than once destroys the old roots in between.
  void Build(const std::function<void(UiBuilder&, Object& screen)>& fill) {
    UiBuilder ui;
    ui.AddEventSystem();
    Object canvas = ui.AddCanvas("Canvas");
    Object screen = ui.AddRect(canvas, "Screen", Spec::Stretch());
    fill(ui, screen);
    // The texts get their font here because the builder calls in these tests name none. The walk
    // starts at each root, so it also reaches the labels that AddButton creates and texts on a
    // second canvas.
    for (const Ref<GameObject>& root : world_.LoadPrefab(ui.ToJson())->InstantiateRoots()) {
      for (const Ref<Text>& text : root->GetComponentsInChildren<Text>(true)) {
        text->SetFont(Ref<FontAsset>(font_));
      }
    }
  }

  Orlith::Testing::TestWorld world_;
  // One asset per test, shared by all texts that Build creates.
  std::shared_ptr<FontAsset> font_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
};

// ---- One scene per fault ----

struct FaultCase {
  // Also the suffix of the generated test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  // Adds the faulty objects to a screen that is otherwise empty. Whatever else it adds must be
  // faultless, since the test accepts exactly one finding.
  std::function<void(UiBuilder&, Object& screen)> fill;
  const char* kind;
  // The object the finding is reported at. Where two objects are involved this is the covered or
  // earlier one, and the other is named in the detail.
  const char* path;
  const char* detail;  // a part of the finding's detail
};

// Lets GoogleTest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class LayoutFaultTest : public LayoutCheckTest, public testing::WithParamInterface<FaultCase> {};

// The exact count matters as much as the match: a fault that set off a second rule as well would
// fail here. The count is an ASSERT because the lines after it index the first finding.
TEST_P(LayoutFaultTest, TheFaultIsTheOneFindingAtItsObjectsPath) {
  const FaultCase& c = GetParam();
  Build(c.fill);
  const std::vector<LayoutFinding> findings = LayoutCheck::Run();
  ASSERT_EQ(findings.size(), 1u) << Lines(findings);
  EXPECT_EQ(findings[0].kind, c.kind);
  EXPECT_EQ(findings[0].path, c.path);
  // A substring search, so a case can pin down the telling words or numbers without repeating the
  // whole sentence.
  EXPECT_NE(findings[0].detail.find(c.detail), std::string::npos) << findings[0].detail;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LayoutFaultTest,
    testing::Values(
        FaultCase{"TextSpillsOutOfItsRect",
                  [](UiBuilder& ui, Object& screen) {
                    // At size 30 the words need more than the 120 px the rect offers. This case
                    // and the next share a kind, so the detail is what tells them apart.
                    ui.AddText(screen, "Title", Spec::Centre({120, 40}), "A title far too long", 30)
                        .component.Set("textWrappingMode", std::int32_t{0});
                  },
                  kLayoutTextOverflow, "Canvas/Screen/Title", "spills out of its rect"},
        FaultCase{"TextCutOffByItsEllipsis",
                  [](UiBuilder& ui, Object& screen) {
                    // Same rect, words and wrapping as the case before. Only overflowMode is
                    // added, which turns the expected detail from spilling into being cut off.
                    ui.AddText(screen, "Title", Spec::Centre({120, 40}), "A title far too long", 30)
                        .component.Set("textWrappingMode", std::int32_t{0})
                        .Set("overflowMode", std::int32_t{1});
                  },
                  kLayoutTextOverflow, "Canvas/Screen/Title", "is cut off"},
        FaultCase{"TextCoveredByALaterSibling",
                  [](UiBuilder& ui, Object& screen) {
                    ui.AddText(screen, "Name", Spec::Centre({300, 60}), "Player name", 30);
                    // The order of the two calls makes the fault: the later sibling is drawn on
                    // top. The badge spans x 830 to 1130 and the text's rect 810 to 1110, so all
                    // but the first 20 px of the rect lie under it.
                    ui.AddImage(screen, "Badge", Spec::Centre({300, 60}, {20, 0}), kAccent);
                  },
                  kLayoutTextCovered, "Canvas/Screen/Name", "covered by 'Canvas/Screen/Badge'"},
        FaultCase{"SelectablesOverlapping",
                  [](UiBuilder& ui, Object& screen) {
                    // 20 px shared; each centre stays clear of the other button.
                    ui.AddButton(screen, "Left", Spec::Centre({200, 60}, {-90, 0}));
                    // Measured from the screen's centre, Left spans x -190 to 10 and Right -10 to
                    // 190, which gives the 20 px in the detail. The centres at -90 and 90 lie
                    // outside the other button, so no unreachable finding joins this one.
                    ui.AddButton(screen, "Right", Spec::Centre({200, 60}, {90, 0}));
                  },
                  kLayoutSelectablesOverlap, "Canvas/Screen/Left",
                  "overlaps 'Canvas/Screen/Right' by 20 x 60 px"},
        FaultCase{"ButtonPartlyOffTheScreen",
                  [](UiBuilder& ui, Object& screen) {
                    // The positive x offset pushes the button out: it covers x 1870 to 1970 on a
                    // screen 1920 wide, so half of it still shows.
                    ui.AddButton(screen, "Close", Spec::TopRight({100, 100}, {50, 0}));
                  },
                  kLayoutOffScreen, "Canvas/Screen/Close", "50 px past the right edge"},
        FaultCase{"TextPartlyOffTheScreen",
                  [](UiBuilder& ui, Object& screen) {
                    // The rect starts 100 px left of the screen and ends at x 200. The expected
                    // detail names the edge but no distance.
                    ui.AddText(screen, "Hint", Spec::BottomLeft({300, 60}, {-100, 10}),
                               "Tap to go on", 30);
                  },
                  kLayoutOffScreen, "Canvas/Screen/Hint", "past the left edge"},
        FaultCase{"EmptyLabelNothingFilledIn",
                  [](UiBuilder& ui, Object& screen) {
                    // The empty string is part of the built tree here, which is what makes it a
                    // finding. A text that code empties later is accepted, as the test of the
                    // well-laid screen shows.
                    ui.AddText(screen, "Balance", Spec::Centre({200, 40}), "", 30);
                  },
                  kLayoutPlaceholderText, "Canvas/Screen/Balance", "shows nothing"},
        FaultCase{"TextShowingItsObjectsName",
                  [](UiBuilder& ui, Object& screen) {
                    // The words equal the name of the object that carries the text, and that
                    // equality is the whole fault. "Shop" on an object of the same name "Title"
                    // passes in the well-laid screen.
                    ui.AddText(screen, "Title", Spec::Centre({200, 40}), "Title", 30);
                  },
                  kLayoutPlaceholderText, "Canvas/Screen/Title", "its own object's name"},
        FaultCase{"TextShowingAKey",
                  [](UiBuilder& ui, Object& screen) {
                    // A single word with capitals inside reads as a key. The object is named
                    // differently, so the rule about an object's own name cannot be what fires.
                    ui.AddText(screen, "Variant", Spec::Centre({400, 40}), "VariantLabelA", 30);
                  },
                  kLayoutPlaceholderText, "Canvas/Screen/Variant", "'VariantLabelA', a key"},
        FaultCase{"LargePlainWhiteImage",
                  [](UiBuilder& ui, Object& screen) {
                    // No colour is passed, unlike for the other images in this table, so the image
                    // stays plain white. Its 720,000 of the screen's 2,073,600 px are 34.7
                    // percent, which the detail shows as 35%.
                    ui.AddImage(screen, "Backdrop", Spec::Centre({1200, 600}));
                  },
                  kLayoutWhiteImage, "Canvas/Screen/Backdrop", "over 35% of the screen"},
        FaultCase{"SelectableWhoseCentreAnotherGraphicTakes",
                  [](UiBuilder& ui, Object& screen) {
                    ui.AddButton(screen, "Play", Spec::Centre({200, 60}));
                    Object promotions = ui.AddRect(screen, "Promotions", Spec::Stretch());
                    // The banner is 400 x 100 around the same centre as the 200 x 60 button, so it
                    // takes the pointer at (960, 540). Its parent is a bare full-screen rect
                    // without a graphic, and the detail has to name the banner and not that
                    // parent.
                    ui.AddImage(promotions, "SpringSaleBanner", Spec::Centre({400, 100}), kAccent);
                  },
                  kLayoutUnreachable, "Canvas/Screen/Play",
                  "(960, 540) is taken by 'Canvas/Screen/Promotions/SpringSaleBanner'"},
        FaultCase{"SelectableWithNothingToTakeThePointer",
                  [](UiBuilder& ui, Object& screen) {
                    UiBuilder::Element play = ui.AddButton(screen, "Play", Spec::Centre({200, 60}));
                    // With blocksRaycasts off the button no longer takes the pointer, and there is
                    // no graphic behind it that could. That is why the detail says that nothing is
                    // hit, where the case before names a blocker.
                    play.object.Add("CanvasGroup").Set("blocksRaycasts", false);
                  },
                  kLayoutUnreachable, "Canvas/Screen/Play", "hits nothing"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// ---- What is fine ----

TEST_F(LayoutCheckTest, AWellLaidScreenHasNoFinding) {
  Build([](UiBuilder& ui, Object& screen) {
    // Backgrounds come first, so the texts and buttons added later are drawn over them and nothing
    // is covered. The image fills the screen but has a colour of its own, which keeps it clear of
    // the rule for plain white.
    ui.AddImage(screen, "Background", Spec::Stretch(), kDark);
    Object header = ui.AddRect(screen, "Header", Spec::TopStretch(120));
    ui.AddImage(header, "Bar", Spec::Stretch(), kAccent);
    ui.AddText(header, "Title", Spec::TopLeft({400, 60}, {40, -30}), "Shop", 40);
    ui.AddText(header, "Balance", Spec::TopRight({400, 60}, {-40, -30}), "Balance: 500", 30);
    ui.AddButton(screen, "Ok", Spec::BottomLeft({200, 60}, {40, 40}), "OK");
    // The words match the button's name, but the text sits on the button's child "Label", so it
    // does not show its own object's name. The three buttons span x 40 to 240, 280 to 480 and 520
    // to 720, with 40 px between neighbours.
    ui.AddButton(screen, "Back", Spec::BottomLeft({200, 60}, {280, 40}), "Back");
    ui.AddButton(screen, "Home", Spec::BottomLeft({200, 60}, {520, 40}), "Home");
    // Rows run past the viewport's bottom edge, which clips them.
    UiBuilder::ScrollView list =
        ui.AddScrollView(screen, "List", Spec::Centre({420, 300}), {420, 1000});
    // Row i starts 10 + 70 * i px below the content's top and is 60 px high. In a list 300 px high
    // rows 0 to 3 show whole, row 4 (290 to 350) is cut, and rows 5 to 7 are hidden; none of them
    // may be reported.
    for (int i = 0; i < 8; ++i) {
      ui.AddButton(list.content, "Row" + std::to_string(i),
                   Spec::TopLeft({400, 60}, {10, -10.0f - 70.0f * static_cast<float>(i)}),
                   "Offer " + std::to_string(i + 1));
    }
    ui.AddInputField(screen, "Name", Spec::BottomRight({400, 60}, {-40, 40}));
    // Built with words so that the SetText call after Build is what empties it. It sits at y 120
    // to 160, above the input field's 40 to 100.
    ui.AddText(screen, "Error", Spec::BottomRight({400, 40}, {-40, 120}), "Name taken", 24);
  });
  // A label code cleared on purpose is empty, not waiting for its words.
  UiDriver::Resolve("Canvas/Screen/Error")->GetComponent<Text>()->SetText("");
  const std::vector<LayoutFinding> findings = LayoutCheck::Run();
  EXPECT_TRUE(findings.empty()) << Lines(findings);
}

// A dialog on its own canvas above the screen: its backdrop covers the whole screen, so the
// screen's buttons below it are out of reach on purpose, also where the dialog's panel or its
// button lies over them; a panel of another canvas that covers only part of the screen still
// hides what it lies over.
TEST_F(LayoutCheckTest, ADialogsFullScreenBackdropIsNoFaultOfTheScreenBelow) {
  struct Case {
    const char* name;
    Spec backdrop;
    bool panelOver;  // the dialog's panel and its button lie over the screen's button
    // Either 0 or 1: the screen's Play button is the only object that may be reported.
    std::size_t findings;
  };
  // The backdrop's size alone decides the outcome. Moving the panel over the button changes
  // nothing in either pair of cases.
  const Case cases[] = {{"full screen", Spec::Stretch(), false, 0},
                        {"full screen, the panel over the button", Spec::Stretch(), true, 0},
                        {"part of the screen", Spec::Centre({1200, 600}), false, 1},
                        {"part of the screen, the panel over the button", Spec::Centre({1200, 600}),
                         true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build([&c](UiBuilder& ui, Object& screen) {
      ui.AddImage(screen, "Background", Spec::Stretch(), kDark);
      ui.AddButton(screen, "Play", Spec::Centre({200, 60}), "Play");
      // A second root canvas, so this dialog is no descendant of "Screen". The nested kind is the
      // subject of the next test.
      Object dialog = ui.AddCanvas("Dialog", 10);
      // The smaller backdrop, 1200 x 600 around the centre, still lies over Play's centre, which
      // gives the one unreachable finding. The black colour keeps its 35 percent of the screen
      // from counting as a plain white image.
      ui.AddImage(dialog, "Backdrop", c.backdrop, Color(0, 0, 0, 0.6f));
      if (c.panelOver) {
        UiBuilder::Element panel = ui.AddImage(dialog, "Panel", Spec::Centre({600, 400}), kDark);
        // This button lies exactly on Play, yet the partial backdrop still expects one finding:
        // selectables of two separate root canvases are not reported as overlapping, only the
        // hidden centre is.
        ui.AddButton(panel.object, "Ok", Spec::Centre({200, 60}), "OK");
      } else {
        // Moved 200 px down, to y -230 to -170 from the centre, well clear of Play at -30 to 30,
        // so that only the backdrop lies over Play.
        ui.AddButton(dialog, "Ok", Spec::Centre({200, 60}, {0, -200}), "OK");
      }
    });
    const std::vector<LayoutFinding> findings = LayoutCheck::Run();
    // An ASSERT, since the block below reads the first finding. A mismatch ends the whole test,
    // and the trace names the case it happened in.
    ASSERT_EQ(findings.size(), c.findings) << Lines(findings);
    if (c.findings == 1) {
      EXPECT_EQ(findings[0].kind, kLayoutUnreachable);
      EXPECT_EQ(findings[0].path, "Canvas/Screen/Play");
    }
    // The next case builds roots of the same names, and objects left over would be checked along
    // with them, so the old trees go at once. The namespace is spelled out because plain Object is
    // an alias for the builder's type in this file.
    for (const char* root : {"Canvas", "Dialog", "EventSystem"}) {
      if (Ref<GameObject> object = GameObject::Find(root)) Engine::Object::DestroyImmediate(object);
    }
  }
}

// A dialog a screen's document holds as its last child, on a nested canvas of its own sorting:
// with a backdrop over the whole screen it covers the screen's title, its button and the
// button's place on purpose; over only a part, or on a nested canvas that does not sort on its
// own, it is part of the screen and each of the three is a finding.
TEST_F(LayoutCheckTest, ANestedDialogOfItsOwnSortingCoversTheScreenOnPurpose) {
  struct Case {
    const char* name;
    Spec backdrop;
    bool ownSorting;
    std::vector<std::string> findings;  // kind at path
  };
  // One entry per fault, even though both the backdrop and the panel lie over the title: an object
  // covered twice is expected once. The title spans y 125 to 175 above the centre, inside the
  // panel's reach of 200.
  const std::vector<std::string> all = {
      std::string(kLayoutTextCovered) + " at Canvas/Screen/Title",
      std::string(kLayoutSelectablesOverlap) + " at Canvas/Screen/Play",
      std::string(kLayoutUnreachable) + " at Canvas/Screen/Play"};
  // The first case meets both conditions, a full backdrop and its own sorting. Each of the others
  // drops one of them, and either loss brings back all three findings.
  const Case cases[] = {{"full screen, its own sorting", Spec::Stretch(), true, {}},
                        {"part of the screen", Spec::Centre({1200, 600}), true, all},
                        {"full screen, sorted with the screen", Spec::Stretch(), false, all}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build([&c](UiBuilder& ui, Object& screen) {
      ui.AddImage(screen, "Background", Spec::Stretch(), kDark);
      ui.AddText(screen, "Title", Spec::Centre({300, 50}, {0, 150}), "Trades", 30);
      ui.AddButton(screen, "Play", Spec::Centre({200, 60}), "Play");
      // Added last under the screen, so it is drawn over the title and the button even when the
      // nested canvas sorts with its parent.
      Object dialog = ui.AddRect(screen, "Dialog", Spec::Stretch());
      UiBuilder::ComponentBuilder canvas = dialog.Add("Canvas");
      if (c.ownSorting) {
        canvas.Set("overrideSorting", true);
        canvas.Set("sortingOrder", std::int32_t{40});
      }
      // Present in every case, so the cases differ in nothing but the backdrop and the sorting.
      dialog.Add("GraphicRaycaster");
      ui.AddImage(dialog, "Backdrop", c.backdrop, Color(0, 0, 0, 0.6f));
      UiBuilder::Element panel = ui.AddImage(dialog, "Panel", Spec::Centre({600, 400}), kDark);
      // Same size and centre as the screen's Play button, which gives the overlap finding. Here
      // both are under one root canvas, unlike in the test before.
      ui.AddButton(panel.object, "Ok", Spec::Centre({200, 60}), "OK");
    });
    std::vector<std::string> found;
    for (const LayoutFinding& finding : LayoutCheck::Run()) {
      found.push_back(finding.kind + " at " + finding.path);
    }
    // Both lists are sorted because this test is about which findings appear, not in which order.
    // The expected list is copied first, as the cases are const.
    std::sort(found.begin(), found.end());
    std::vector<std::string> expected = c.findings;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    // Two roots suffice here: the dialog is a child of the screen and goes with "Canvas".
    for (const char* root : {"Canvas", "EventSystem"}) {
      if (Ref<GameObject> object = GameObject::Find(root)) Engine::Object::DestroyImmediate(object);
    }
  }
}

// Two halves with the same crowded card; only the left one is marked. A sticker button lies
// over a title text and over a Play button's centre.
TEST_F(LayoutCheckTest, TheMarkerExemptsItsSubtreeFromOverlapCoverAndReach) {
  // The sticker spans x -120 to 120 and y -80 to 120 around the half's centre. The title (y 50 to
  // 90) and Play (y -30 to 30) both lie wholly inside it, so one sticker causes all three faults.
  const auto card = [](UiBuilder& ui, Object& half, bool marked) {
    ui.AddText(half, "Title", Spec::Centre({160, 40}, {0, 70}), "Daily deal", 24);
    ui.AddButton(half, "Play", Spec::Centre({200, 60}));
    UiBuilder::Element sticker = ui.AddButton(half, "Sticker", Spec::Centre({240, 200}, {0, 20}));
    // The marker goes on the object that covers, not on what it covers. The title and Play of the
    // marked half carry none and are still expected to stay unreported.
    if (marked) sticker.object.Add("LayoutOverlapAllowed");
  };
  Build([&](UiBuilder& ui, Object& screen) {
    // Moving one anchor to 0.5 splits the screen into halves of 960 px. The cards sit around x 480
    // and 1440, so neither half can cause a finding in the other.
    Spec left = Spec::Stretch();
    left.anchorMax = {0.5f, 1.0f};
    Spec right = Spec::Stretch();
    right.anchorMin = {0.5f, 0.0f};
    Object marked = ui.AddRect(screen, "Marked", left);
    Object plain = ui.AddRect(screen, "Plain", right);
    card(ui, marked, true);
    card(ui, plain, false);
  });
  const std::vector<LayoutFinding> findings = LayoutCheck::Run();
  ASSERT_EQ(findings.size(), 3u) << Lines(findings);
  // The order is checked too: the title comes before Play as in the hierarchy, and Play's overlap
  // before its unreachable centre.
  EXPECT_EQ(findings[0].kind, kLayoutTextCovered);
  EXPECT_EQ(findings[0].path, "Canvas/Screen/Plain/Title");
  EXPECT_EQ(findings[1].kind, kLayoutSelectablesOverlap);
  EXPECT_EQ(findings[1].path, "Canvas/Screen/Plain/Play");
  EXPECT_EQ(findings[2].kind, kLayoutUnreachable);
  EXPECT_EQ(findings[2].path, "Canvas/Screen/Plain/Play");
}

TEST_F(LayoutCheckTest, ScrollContentClippedByItsMaskIsNotOffTheScreen) {
  // The content runs 680 px below the screen's bottom edge; the viewport shows its top.
  Build([](UiBuilder& ui, Object& screen) {
    UiBuilder::ScrollView list =
        ui.AddScrollView(screen, "List", Spec::BottomLeft({420, 300}, {20, 20}), {420, 1000});
    for (int i = 0; i < 10; ++i) {
      // The content's top is 320 px above the screen's bottom edge, so row i starts at 310 - 90 *
      // i. Row 3 runs from 40 to -20 and crosses the edge, and rows 4 to 9 lie wholly below it.
      ui.AddButton(list.content, "Row" + std::to_string(i),
                   Spec::TopLeft({400, 60}, {10, -10.0f - 90.0f * static_cast<float>(i)}),
                   "Offer " + std::to_string(i + 1));
    }
  });
  const std::vector<LayoutFinding> clipped = LayoutCheck::Run();
  EXPECT_TRUE(clipped.empty()) << Lines(clipped);

  // Without the mask the same rows hang below the screen.
  UiDriver::Resolve("Canvas/Screen/List/Viewport")->GetComponent<RectMask2D>()->SetEnabled(false);
  const std::vector<LayoutFinding> spilled = LayoutCheck::Run();
  ASSERT_FALSE(spilled.empty());
  // Losing the mask must bring up this one kind only. The rows keep 30 px between them, so they do
  // not overlap each other.
  for (const LayoutFinding& finding : spilled)
    EXPECT_EQ(finding.kind, kLayoutOffScreen) << Lines(spilled);
  // The last row's label is the last object in the hierarchy, so the report reaches rows that are
  // entirely off the screen, and their children too.
  EXPECT_EQ(spilled.back().path, "Canvas/Screen/List/Viewport/Content/Row9/Label");
}

// Each scope holds a large white image and an empty label, which count only when shown.
struct ScopeCase {
  const char* name;
  // Runs on the builder's object before the tree is loaded, so the scope is hidden from the start
  // and not switched off after being shown.
  std::function<void(Object& scope)> hide;
};

void PrintTo(const ScopeCase& c, std::ostream* out) { *out << c.name; }

class LayoutHiddenScopeTest : public LayoutCheckTest,
                              public testing::WithParamInterface<ScopeCase> {};

TEST_P(LayoutHiddenScopeTest, WhatIsNotShownIsNotLookedAt) {
  // The lambda needs no capture because GetParam is a static member of GoogleTest's parameter
  // interface.
  Build([](UiBuilder& ui, Object& screen) {
    Object scope = ui.AddRect(screen, "Popup", Spec::Stretch());
    GetParam().hide(scope);
    // No colour makes this a full-screen white image, and the text after it is built empty. Each
    // would be a finding on a visible screen, so an empty result shows that the whole scope was
    // skipped.
    ui.AddImage(scope, "Backdrop", Spec::Stretch());
    ui.AddText(scope, "Message", Spec::Centre({400, 60}), "", 30);
  });
  const std::vector<LayoutFinding> findings = LayoutCheck::Run();
  EXPECT_TRUE(findings.empty()) << Lines(findings);
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, LayoutHiddenScopeTest,
    testing::Values(ScopeCase{"Inactive", [](Object& scope) { scope.SetActive(false); }},
                    ScopeCase{"DisabledCanvas",
                              [](Object& scope) { scope.Add("Canvas").Set("enabled", false); }},
                    ScopeCase{"CanvasGroupAtAlphaZero",
                              [](Object& scope) { scope.Add("CanvasGroup").Set("alpha", 0.0f); }}),
    [](const testing::TestParamInfo<ScopeCase>& info) { return std::string(info.param.name); });

// ---- Busy blockers, order, the reset ----

TEST_F(LayoutCheckTest, ABusyProbeThatAnswersIsABlockerInHierarchyOrder) {
  Build([](UiBuilder& ui, Object& screen) {
    ui.AddText(screen, "First", Spec::Centre({200, 40}, {0, 200}), "", 30);
    // A bare rect without graphic or text gives no finding by itself, so the one at this path can
    // come only from a probe. The empty texts before and after it supply findings on both sides.
    ui.AddRect(screen, "Loading", Spec::Centre({10, 10}));
    ui.AddText(screen, "Last", Spec::Centre({200, 40}, {0, -200}), "", 30);
  });
  // A probe that returns no value means nothing is busy and adds no finding. The second one
  // answers with the path of the object that is up.
  LayoutCheck::AddBusyProbe([] { return std::optional<std::string>(); });
  LayoutCheck::AddBusyProbe([] { return std::optional<std::string>("Canvas/Screen/Loading"); });
  const std::vector<LayoutFinding> findings = LayoutCheck::Run();
  ASSERT_EQ(findings.size(), 3u) << Lines(findings);
  EXPECT_EQ(findings[0].path, "Canvas/Screen/First");
  EXPECT_EQ(LayoutCheck::Describe(findings[1]),
            "layout: blocker-up at Canvas/Screen/Loading: a busy blocker is still up");
  EXPECT_EQ(findings[2].path, "Canvas/Screen/Last");

  // Probes are kept statically and not in the world, so they stay until cleared. The second run
  // finds just the two empty texts, which shows that the middle finding came from the probe.
  LayoutCheck::ClearBusyProbes();
  EXPECT_EQ(LayoutCheck::Run().size(), 2u);
}

// Uses no fixture, so the probe is registered and the static state reset before this test creates
// its world. Nothing is built in that world, so a finding could only come from a probe that
// outlived the reset.
TEST(LayoutCheckResetTest, TheStaticResetForgetsTheProbes) {
  LayoutCheck::AddBusyProbe([] { return std::optional<std::string>("Overlay"); });
  StaticReset::ResetAll();
  Orlith::Testing::TestWorld world;
  EXPECT_TRUE(LayoutCheck::Run().empty());
}

}  // namespace
}  // namespace Engine::UiTests
