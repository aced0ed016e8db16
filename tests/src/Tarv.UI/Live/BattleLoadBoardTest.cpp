// The team load board: slot order mapping, progress bars from the realtime client's table
// (labels, fills, the four colours, the player's own card), the per-card generations that
// let only the newest load fill a card, and the vacant members that the list fill skips.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/ProgressNotice.h"
#include "Tarv.UI/Live/LoadProgressBar.h"
#include "Tarv.UI/Live/MemberCardView.h"
#include "Tarv.UI/Live/TeamLoadBoard.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/realtime/RealtimeBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Ref;
using Models::ParticipantRecord;
namespace Realtime = Config::ProtocolTexts::Realtime;

TeamLoadBoard::Member M(std::int64_t id, const std::string& name, bool withLook = false) {
  auto member = std::make_shared<ParticipantRecord>();
  member->Id = id;
  member->Text1 = name;
  member->Int2 = static_cast<std::int32_t>(id) * 10;
  if (withLook) {
    member->Details = std::make_shared<Models::ParticipantDetails>();
    member->Details->ContentKey0 = std::string("variant");
    member->Details->ContentKey1 = "look-" + std::to_string(id);
  }
  return member;
}

TeamLoadBoard::Member Vacant() {
  auto member = std::make_shared<ParticipantRecord>();
  member->Text17 = std::string(Config::KeyTexts::kLiveVacantStatus);
  return member;
}

// Three cards a side, each with its state objects and a progress bar; appearance loads wait
// for the test to complete them, in any order.
class TeamLoadBoardFixture : public testing::Test {
 protected:
  TeamLoadBoardFixture() {
    saved_ = DataGame::AppearanceContent::Current();
    auto& content = DataGame::AppearanceContent::Current();
    content.Prepare = [this](std::vector<std::string> keys, std::string) {
      pending_.push_back({keys.empty() ? std::string() : keys.back(),
                          std::make_shared<Engine::TaskCompletionSource<bool>>()});
      return pending_.back().done->GetTask();
    };
    const auto none = [](DataGame::AppearanceContent::Id) {
      return Engine::FromResult(Ref<Engine::GameObject>());
    };
    content.LoadBodyPart = none;
    content.LoadBaseVisual = none;
    content.LoadTwoSidedPart = none;
    content.LoadPosedPart = none;

    board_ = world_.CreateWith<TeamLoadBoard>("Board");
    std::vector<Ref<MemberCardView>> a;
    std::vector<Ref<MemberCardView>> b;
    std::vector<Ref<DataGame::CharacterAppearance>> lookA;
    std::vector<Ref<DataGame::CharacterAppearance>> lookB;
    for (int i = 0; i < 3; ++i) {
      a.push_back(MakeCard("A" + std::to_string(i)));
      b.push_back(MakeCard("B" + std::to_string(i)));
      lookA.push_back(MakeLook("LookA" + std::to_string(i)));
      lookB.push_back(MakeLook("LookB" + std::to_string(i)));
    }
    board_->SetCards(a, b);
    board_->SetAppearances(lookA, lookB);
    board_->SetShowProgress(true);
  }
  ~TeamLoadBoardFixture() override { DataGame::AppearanceContent::Current() = saved_; }

  // An appearance with the body root and its two variant children, which a dressing needs.
  Ref<DataGame::CharacterAppearance> MakeLook(const std::string& name) {
    Ref<DataGame::CharacterAppearance> look = world_.CreateWith<DataGame::CharacterAppearance>(name);
    Ref<Engine::GameObject> body = world_.CreateObject("Body");
    body->GetTransform()->SetParent(look->GetTransform(), false);
    for (const char* child : {"BodyA", "BodyB"}) {
      world_.CreateObject(child)->GetTransform()->SetParent(body->GetTransform(), false);
    }
    look->SetBodySockets(body, nullptr, nullptr);
    return look;
  }

  Ref<MemberCardView> MakeCard(const std::string& name) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    Ref<MemberCardView> card = object->AddComponent<MemberCardView>();
    const auto child = [&](const std::string& what) {
      Ref<Engine::GameObject> c = world_.CreateObject(name + what);
      c->GetTransform()->SetParent(object->GetTransform(), false);
      return c;
    };
    card->SetStateObjects(child("Placeholder"), child("Content"), child("Detail"), child("Loading"));
    card->SetNameText(child("Name")->AddComponent<Engine::Text>());
    card->SetLevelText(child("Level")->AddComponent<Engine::Text>());
    Ref<Engine::GameObject> barObject = child("Bar");
    Ref<LoadProgressBar> bar = barObject->AddComponent<LoadProgressBar>();
    Ref<Engine::GameObject> fill = world_.CreateObject(name + "Fill");
    fill->GetTransform()->SetParent(barObject->GetTransform(), false);
    bar->SetFill(fill->AddComponent<Engine::RectTransform>());
    bar->SetFillGraphic(fill->AddComponent<Engine::Image>());
    Ref<Engine::GameObject> label = world_.CreateObject(name + "Label");
    label->GetTransform()->SetParent(barObject->GetTransform(), false);
    bar->SetLabel(label->AddComponent<Engine::Text>());
    bar->SetLabelGraphic(label->GetComponent<Engine::Text>());
    card->SetProgressBar(bar);
    return card;
  }

  // The card's state as placeholder, content, detail, loading.
  static std::string State(const Ref<MemberCardView>& card) {
    std::string s;
    for (const auto& o : {card->Placeholder(), card->Content(), card->Detail(), card->Loading()}) {
      s += o->ActiveSelf() ? '1' : '0';
    }
    return s;
  }

  void Complete(const std::string& key, bool fail = false) {
    for (auto& p : pending_) {
      if (p.key.find(key) != std::string::npos && !p.done->GetTask().IsCompleted()) {
        if (fail) {
          p.done->SetException(std::make_exception_ptr(Engine::InvalidOperationError("lost")));
        } else {
          p.done->SetResult(true);
        }
        return;
      }
    }
    FAIL() << "no pending load for " << key;
  }

  struct Pending {
    std::string key;
    std::shared_ptr<Engine::TaskCompletionSource<bool>> done;
  };
  Orlith::Testing::TestWorld world_;
  DataGame::AppearanceContent saved_;
  std::vector<Pending> pending_;
  Ref<TeamLoadBoard> board_;
};

TEST_F(TeamLoadBoardFixture, TheSlotOrderMapsSlotsToCardsAndBack) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> order;
    std::int32_t argument;
    std::int32_t mapped;
    std::int32_t found;
  };
  const Case cases[] = {
      {"order, first slot", {2, 0, 1}, 0, 2, 1},
      {"order, card 2", {2, 0, 1}, 2, 1, 0},
      {"order, past its end", {2, 0, 1}, 5, 5, 5},
      {"order, negative", {2, 0, 1}, -1, -1, -1},
      {"no order", {}, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board_->SetSlotOrder(c.order);
    EXPECT_EQ(board_->MapSlot(c.argument), c.mapped);
    EXPECT_EQ(board_->FindSlot(c.argument), c.found);
  }
}

TEST_F(TeamLoadBoardFixture, ProgressBarsShowTheTablesLabelFillAndColours) {
  Ref<Game::RealtimeClient> client = world_.CreateWith<Game::RealtimeClient>("Realtime");
  // The board follows the client's progress event from its next enable on.
  board_->SetEnabled(false);
  board_->SetEnabled(true);
  const auto report = [&](std::int64_t id, std::string_view state, std::int32_t percent) {
    Models::ProgressNotice notice{id, std::string(state), percent};
    client->OnMessage(TestSupport::RealtimeBackend::Encode(
        TestSupport::RealtimeBackend::Reply(Realtime::kProgressType, notice)));
  };
  board_->SetSideIds({M(11, "a"), M(12, "b"), M(13, "c")}, {M(21, "d"), M(7, "own"), M(23, "e")});
  board_->SetOwnMemberId(7);
  report(11, Realtime::kProgressState2, 37);
  report(12, Realtime::kProgressState1, 1);
  report(13, Realtime::kProgressState3, 100);
  report(21, Realtime::kProgressState4, 60);
  report(7, Realtime::kProgressState1, 5);

  const LoadProgressBar& colours = *board_->CardsA()[0]->ProgressBar();
  struct Case {
    const char* name;
    Ref<MemberCardView> card;
    std::string label;
    bool fillShown;
    float fillX;
    Engine::Color fillColour;
    Engine::Color labelColour;
  };
  const Case cases[] = {
      {"37 percent", board_->CardsA()[0], "37%", true, 0.37f, colours.InProgressColour(), colours.LabelColour()},
      {"1 percent", board_->CardsA()[1], "1%", false, 0.01f, colours.InProgressColour(), colours.LabelColour()},
      {"complete", board_->CardsA()[2], Game::ParticipantProgressTable::Label({3, 100}), true, 1.0f,
       colours.CompleteColour(), colours.LabelColour()},
      {"failed", board_->CardsB()[0], Game::ParticipantProgressTable::Label({4, 60}), false, 0.0f,
       colours.FailedColour(), colours.FailedColour()},
      {"own card is done", board_->CardsB()[1], Game::ParticipantProgressTable::Label({3, 100}), true,
       1.0f, colours.CompleteColour(), colours.LabelColour()},
      {"not in the table", board_->CardsB()[2], Game::ParticipantProgressTable::Label({0, 0}), false,
       0.0f, colours.InProgressColour(), colours.LabelColour()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<LoadProgressBar>& bar = c.card->ProgressBar();
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->Label()->GetText(), c.label);
    EXPECT_EQ(bar->Fill()->GetGameObject()->ActiveSelf(), c.fillShown);
    EXPECT_FLOAT_EQ(bar->Fill()->AnchorMax().x, c.fillX);
    EXPECT_EQ(bar->FillGraphic()->Color(), c.fillColour);
    EXPECT_EQ(bar->LabelGraphic()->Color(), c.labelColour);
  }
  EXPECT_NE(colours.InProgressColour(), colours.CompleteColour());
  EXPECT_NE(colours.CompleteColour(), colours.FailedColour());

  // An own load that failed still shows as failed.
  report(7, Realtime::kProgressState4, 5);
  EXPECT_EQ(board_->CardsB()[1]->ProgressBar()->FillGraphic()->Color(), colours.FailedColour());

  board_->SetShowProgress(false);
  board_->Refresh();
  for (const auto& card : board_->CardsA()) EXPECT_FALSE(card->ProgressBar()->GetGameObject()->ActiveSelf());
}

TEST_F(TeamLoadBoardFixture, WithoutARealtimeClientEveryBarIsHidden) {
  board_->SetSideIds({M(11, "a")}, {M(21, "b")});
  EXPECT_FALSE(board_->CardsA()[0]->ProgressBar()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(board_->CardsB()[0]->ProgressBar()->GetGameObject()->ActiveSelf());
}

TEST_F(TeamLoadBoardFixture, OnlyTheNewestLoadOfACardFillsIt) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::string state;  // placeholder, content, detail, loading of card A0
    std::string shownName;
  };
  const Case cases[] = {
      {"second member wins although the first finishes last",
       [&] {
         board_->SetSlotA(0, M(1, "First", true));
         board_->SetSlotA(0, M(2, "Second", true));
         Complete("look-2");
         Complete("look-1");
       },
       "0110", "Second"},
      {"cleared while loading stays empty",
       [&] {
         board_->SetSlotA(0, M(3, "Third", true));
         board_->ClearSlotA(0);
         Complete("look-3");
       },
       "1000", ""},
      {"a failed look leaves the card loading",
       [&] {
         board_->SetSlotA(0, M(4, "Fourth", true));
         Complete("look-4", true);
       },
       "1101", ""},
      {"the board destroyed while loading",
       [&] {
         board_->SetSlotA(0, M(5, "Fifth", true));
         Engine::Object::DestroyImmediate(board_->GetGameObject());
         Complete("look-5");
       },
       "1101", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<MemberCardView> card = board_->CardsA()[0];
    card->NameText()->SetText("");
    c.run();
    world_.Step();
    EXPECT_EQ(State(card), c.state);
    EXPECT_EQ(card->NameText()->GetText(), c.shownName);
  }
  world_.ClearLog();
}

TEST_F(TeamLoadBoardFixture, ShowTeamsLoadsBySlotOrderAndSkipsVacantMembers) {
  board_->SetSlotOrder({2, 0, 1});
  auto task = board_->ShowTeamsAsync({M(1, "One"), Vacant(), M(3, "Three")}, {M(4, "Four")});
  world_.Step();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(State(board_->CardsA()[2]), "0110");
  EXPECT_EQ(board_->CardsA()[2]->NameText()->GetText(), "One");
  EXPECT_EQ(State(board_->CardsA()[0]), "1000") << "the vacant slot 1 stays empty";
  EXPECT_EQ(board_->CardsA()[1]->NameText()->GetText(), "Three");
  EXPECT_EQ(board_->CardsB()[2]->NameText()->GetText(), "Four");
  EXPECT_TRUE(board_->IdsA().empty()) << "the team load leaves the progress ids alone";
}

TEST_F(TeamLoadBoardFixture, ShowAllFillsInListOrderAndTheMembersAfterAVacantOneMoveUp) {
  board_->SetSlotOrder({2, 0, 1});
  auto task = TeamLoadBoard::ShowAllAsync({M(1, "One"), Vacant(), M(3, "Three"), M(9, "Extra")},
                                          {nullptr, M(4, "Four")}, board_);
  world_.Step();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(board_->CardsA()[0]->NameText()->GetText(), "One");
  EXPECT_EQ(board_->CardsA()[1]->NameText()->GetText(), "Three");
  EXPECT_EQ(board_->CardsA()[2]->NameText()->GetText(), "Extra");
  EXPECT_EQ(board_->CardsB()[0]->NameText()->GetText(), "Four");
  EXPECT_EQ(board_->IdsA(), (std::vector<std::int64_t>{1, 3, 9}));
  EXPECT_EQ(board_->IdsB(), (std::vector<std::int64_t>{4, 0, 0}));
}

}  // namespace
}  // namespace Tarv::UI
