// The ranking panel as it ships (content/UI/Hub/RankingPanel): made from its prefab document
// over the loopback backend, with the board's answers written from the client's own records;
// its rows with the rank tiers, the own rank and score, and the refresh interval it carries.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord736.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord737.h"
#include "Tarv.UI/Social/Ranking/RankingPanel.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {
namespace {

using Engine::GameObject;
using Engine::Ref;
using TestSupport::SessionAnswer;

// The document's board and its list argument.
constexpr const char* kSummaryPath = "player/main/737";
constexpr const char* kEntriesPath = "player/main/736/1";

SessionAnswer Board(std::vector<Dto::RankingEntry> entries) {
  Dto::PlayerDataRecord736 answer;
  answer.entries.emplace();
  for (Dto::RankingEntry& entry : entries) {
    answer.entries->push_back(std::make_shared<Dto::RankingEntry>(std::move(entry)));
  }
  return SessionAnswer::Json(Engine::ToJson(answer));
}

class RankingPanelDocumentTest : public SessionScreenFixture {
 protected:
  RankingPanelDocumentTest() {
    StartSession();
    session_.Route("GET", kSummaryPath,
                   SessionAnswer::Json(Engine::ToJson(Dto::PlayerDataRecord737{21, 120})));
    session_.Route("GET", kEntriesPath,
                   Board({{1, "Ayla", 980}, {3, "Cato", 640}, {21, "Dara", 120}, {101, "Zed", 2}}));
  }

  // What each shown row says: rank, name, score, the two rewards (amount or "-" when hidden)
  // and the badge.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    const Ref<Engine::Transform> container = panel_->RowContainer()->GetTransform();
    for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
      Ref<GameObject> row = container->GetChild(i)->GetGameObject();
      if (!row->ActiveInHierarchy()) continue;
      auto text = [&](std::string_view path) {
        Ref<Engine::Transform> found = row->GetTransform()->Find(path);
        if (!found) return std::string("<none>");
        if (!found->GetGameObject()->ActiveSelf()) return std::string("-");
        Ref<Engine::Text> label = found->GetGameObject()->GetComponent<Engine::Text>();
        return label ? label->GetText() : std::string("<no text>");
      };
      const Ref<Engine::Transform> badge = row->GetTransform()->Find("Badge");
      rows.push_back(text("Rank") + " " + text("Name") + " " + text("Score") + " " +
                     (row->GetTransform()->Find("FirstReward")->GetGameObject()->ActiveSelf()
                          ? text("FirstReward/Amount")
                          : "-") +
                     " " +
                     (row->GetTransform()->Find("SecondReward")->GetGameObject()->ActiveSelf()
                          ? text("SecondReward/Amount")
                          : "-") +
                     (badge && badge->GetGameObject()->ActiveSelf() ? " badge" : ""));
    }
    return rows;
  }
  std::string TextAt(std::string_view path) const {
    Ref<Engine::Transform> found = root_->GetTransform()->Find(path);
    Ref<Engine::Text> text =
        found ? found->GetGameObject()->GetComponent<Engine::Text>() : Ref<Engine::Text>();
    return text ? text->GetText() : "<no text at " + std::string(path) + ">";
  }

  Ref<GameObject> root_;
  Ref<RankingPanel> panel_;
};

TEST_F(RankingPanelDocumentTest, TheDocumentShowsTheBoardAndTheOwnRankAndRefreshesOnItsInterval) {
  Ref<GameObject> prefab = Engine::Resources::Load<GameObject>("UI/Hub/RankingPanel");
  ASSERT_TRUE(prefab);
  root_ = Engine::Object::Instantiate(prefab);
  panel_ = root_->GetComponent<RankingPanel>();
  ASSERT_TRUE(panel_);
  EXPECT_EQ(panel_->BoardKey(), "main");
  Settle();

  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"1 Ayla 980 5000 50 badge", "3 Cato 640 3000 25 badge",
                                      "21 Dara 120 300 -", "101 Zed 2 - -"}));
  EXPECT_EQ(TextAt("RankText"), "21");
  EXPECT_EQ(TextAt("ScoreText"), "120");
  EXPECT_EQ(Sent("GET", kEntriesPath), 1u);

  // Nothing more before the document's interval of 15 s; then both reads again, and the rows
  // are rebuilt from the new answer.
  session_.Route("GET", kEntriesPath, Board({{2, "Brin", 870}}));
  ASSERT_TRUE(world_.RunForSettled(14.5));
  EXPECT_EQ(Sent("GET", kEntriesPath), 1u);
  EXPECT_EQ(Sent("GET", kSummaryPath), 1u);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("GET", kEntriesPath) == 2; }, 20));
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(Sent("GET", kSummaryPath), 2u);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"2 Brin 870 3000 25 badge"}));
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

}  // namespace
}  // namespace Tarv::UI::Testing
