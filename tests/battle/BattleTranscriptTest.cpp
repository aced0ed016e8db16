/*
 * Writes events into a BattleTranscript by hand and compares the exact text, with no battle
 * running. Each event becomes a line stamped with the frame last set, and unit ids are replaced by
 * the short names bound to them beforehand. Because whole texts are compared, changing a word, a
 * space or the order of a line's parts breaks these tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Errors.h"
#include "tests/support/battle/BattleTranscript.h"

namespace Orlith::Testing {
namespace {

// Ids look like the GUIDs the rules hand out; none may reach the text.
const std::string kLeaderId = "3f1c2a4e-0b6d-4c1e-9a77-5d2e8f6b1c90";
const std::string kEnemyId = "9b0e7d3a-2c4f-4e8a-b1d6-0f3a5c7e9d21";

// SetFrame writes nothing itself; it stamps the lines that follow until the next call. The 14
// writing calls therefore give 14 lines.
TEST(BattleTranscriptTest, LinesCarryTheirFrameAndNameUnitsBySideAndSlot) {
  BattleTranscript t;
  t.Name(kLeaderId, "P1");
  t.Name(kEnemyId, "E1");
  t.SetFrame(0);
  t.Start(42, "party 1 opponents 1");
  t.SetFrame(44);
  t.Ready(kLeaderId);
  t.TurnStart(kLeaderId, 90, 100, 3, 10);
  t.Action(kLeaderId, "attack", "", {kEnemyId});
  t.SetFrame(62);
  t.PopupNumber(kEnemyId, "80", "StyleDefault", false);
  t.PopupNumber(kEnemyId, "160", "StyleDefault", true);
  t.PopupText(kEnemyId, "Resisted", "StyleDefault");
  t.Status(kEnemyId, "BaneE", 3);
  // Zero turns left prints as "gone" instead of a number.
  t.Status(kEnemyId, "BaneE", 0);
  t.Step(1, 2);
  // The report number comes first and the false leaves no word in the line, as with a popup number
  // that is not critical.
  t.Report(1, "DotReportEvent", kEnemyId, 0, false, 20, 80);
  t.ActionEnd(kLeaderId);
  // An empty target list prints as "none", while the empty name in the attack above is left out,
  // quotes included.
  t.Action(kEnemyId, "skill", "Howl", {});
  t.Finish("WinResult", 80);
  EXPECT_EQ(t.Text(),
            "0 start seed 42 party 1 opponents 1\n"
            "44 ready P1\n"
            "44 turn P1 hp 90/100 energy 3/10\n"
            "44 action P1 attack -> E1\n"
            "62 number E1 \"80\" StyleDefault\n"
            "62 number E1 \"160\" StyleDefault critical\n"
            "62 popup E1 \"Resisted\" StyleDefault\n"
            "62 status E1 BaneE 3\n"
            "62 status E1 BaneE gone\n"
            "62 step 1/2\n"
            "62 report 1 DotReportEvent E1 amount 0 hp 20 loss 80\n"
            "62 end P1\n"
            "62 action E1 skill \"Howl\" -> none\n"
            "62 finish WinResult 80\n");
  EXPECT_EQ(t.LineCount(), 14u);
  EXPECT_EQ(t.Text().find(kLeaderId), std::string::npos);
}

TEST(BattleTranscriptTest, AnUnknownIdPrintsAsAQuestionMarkAndANameIsBoundOnce) {
  BattleTranscript t;
  t.Ready(kEnemyId);
  EXPECT_EQ(t.Text(), "0 ready ?\n");
  t.Name(kEnemyId, "E1");
  t.Name(kEnemyId, "E1");  // the same binding again is harmless
  // An id keeps its first name: a different one throws, and the lookup below still gives E1.
  EXPECT_THROW(t.Name(kEnemyId, "E2"), Engine::InvalidOperationError);
  EXPECT_EQ(t.NameOf(kEnemyId), "E1");
}

// Each report is compared with the one before it, not with the baseline: HP going 100, 70, 0
// prints -30 and then -70. In one report HP comes before energy, and down or up comes last.
TEST(BattleTranscriptTest, UnitValuesWriteOnlyWhatChangedWithTheChange) {
  BattleTranscript t;
  t.Name(kLeaderId, "P1");
  // The first report is the baseline: nothing changed yet.
  t.UnitValues(kLeaderId, 100, 100, 5, 10, false);
  EXPECT_EQ(t.Text(), "");
  t.UnitValues(kLeaderId, 100, 100, 5, 10, false);
  EXPECT_EQ(t.Text(), "");
  t.UnitValues(kLeaderId, 70, 100, 5, 10, false);
  t.UnitValues(kLeaderId, 70, 100, 8, 10, false);
  t.UnitValues(kLeaderId, 0, 100, 0, 10, true);
  t.UnitValues(kLeaderId, 30, 100, 0, 10, false);
  EXPECT_EQ(t.Text(),
            "0 hp P1 70/100 (-30)\n"
            "0 energy P1 8/10 (+3)\n"
            "0 hp P1 0/100 (-70)\n"
            "0 energy P1 0/10 (-8)\n"
            "0 down P1\n"
            "0 hp P1 30/100 (+30)\n"
            "0 up P1\n");
}

TEST(BattleTranscriptTest, ContentTextsStayOnOneLine) {
  BattleTranscript t;
  // The id has no name here, hence the question mark. Quote, line break, backslash and control
  // character are each written as an escape, so the text cannot split the line.
  t.PopupText(kLeaderId, "say \"hi\"\nback\\slash\x01", "StylePositive");
  EXPECT_EQ(t.Text(), "0 popup ? \"say \\\"hi\\\"\\nback\\\\slash\\x01\" StylePositive\n");
  EXPECT_EQ(t.LineCount(), 1u);
}

// Shortest means no digit more than reading the same value back needs. 28.000002 is the float
// right above 28, so dropping its last digits would turn it into 28.
TEST(BattleTranscriptTest, FloatsPrintAsTheirShortestRoundTripText) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.3f, "0.3"},   {28.000002f, "28.000002"}, {852.833f, "852.833"}, {1.0f, "1"},
      {-0.5f, "-0.5"}, {1e-05f, "1e-05"},         {1680.0f, "1680"},     {0.0f, "0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(BattleTranscript::FormatFloat(c.value), c.text);
    // Compared exactly, without a tolerance, since the text must give back the very same float.
    EXPECT_EQ(std::stof(BattleTranscript::FormatFloat(c.value)), c.value);
  }
  EXPECT_EQ(BattleTranscript::FormatDouble(1.0 / 60.0), "0.016666666666666666");
  EXPECT_EQ(BattleTranscript::FormatDouble(0.1), "0.1");
}

}  // namespace
}  // namespace Orlith::Testing
