/*
 * Checks how dialogue rows become a spoken dialogue and a group chat. DialogScript cuts a message
 * at its hashes and fills in the player's name; the forms show the pieces as lines, replies or
 * bubbles on their own timers. The fixture loads the test's rows before a form opens, collects
 * logged errors, and taps where a reply is drawn. Finish callbacks are counted, because a dialogue
 * has to report its end once, and not at all when the engine shuts down in the middle.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/components.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/support/foundation_test.h"
#include "foundation/ui/ui_extension.h"
#include "host/host.h"
#include "modes/story/dialog_data.h"
#include "modes/story/dialog_script.h"
#include "modes/story/dialog_ui.h"
#include "modes/story/wechat_ui.h"
#include "playtest/sight.h"

namespace modara {
namespace {

using testing::ElementsAre;

constexpr int kDialogue = UIFormType::DialogUI;
constexpr int kChat = UIFormType::WeChatUI;

std::vector<std::string> VisibleTexts(int form) {
  std::vector<std::string> texts;
  for (const playtest::Label& label : playtest::Labels()) {
    if (label.form == form) texts.push_back(label.text);
  }
  return texts;
}

TEST(DialogScriptTest, PiecesSplitAtEveryHashAndTakeTheNameAsWritten) {
  struct Case {
    const char* message;
    const char* name;
    std::vector<std::string> pieces;
  };
  // Three hashes make four pieces, empty ones included, so #a## gives an empty piece, a, and two
  // more empty ones. Doubled braces stand for single ones, so {{0}} reads {0}.
  const Case cases[] = {
      {"Hi {0}!#Bye", "Mia", {"Hi Mia!", "Bye"}},
      {"#a##", "Mia", {"", "a", "", ""}},
      {"{{0}} is {0}", "Mia", {"{0} is Mia"}},
      // A name is the player's own text, and is never read as a format or as tags.
      {"Hi {0}", "{1}<b>x</b>", {"Hi {1}<b>x</b>"}},
      // A stray brace leaves that piece as it was written, and the others are still filled in.
      {"50% {off#for {0}", "Mia", {"50% {off", "for Mia"}},
      {"{0}}#{2}", "Mia", {"{0}}", "{2}"}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(DialogScript::Pieces(each.message, each.name), each.pieces) << each.message;
  }
}

/// The story's forms on the real content, over dialogue rows of the test's own.
class StoryFormsTest : public FoundationTest {
 protected:
  // FrameworkOnly leaves the game data to the body below, which loads it with the test's own rows
  // for the Dialog table.
  explicit StoryFormsTest(const std::string& dialogRows) : FoundationTest(Start::FrameworkOnly) {
    AddAllComponents();
    LoadGameData({{"Dialog", dialogRows}});
    host = Host::Start({}, {.lockstep = true, .journal = true});
    Log::Written().Listen(*host, [this](LogType type, std::string_view line) {
      if (type == LogType::Error) errors.emplace_back(line);
    });
  }

  Ref<Host> host;
  std::vector<std::string> errors;

  void Open(int form, const UserData& payload = {}) {
    UIExtension::OpenUIForm(form, payload);
    // Two frames let a form that refuses its payload close again before the test looks.
    RunFrames(2);
  }

  static bool IsOpen(int form) { return UIExtension::HasUIForm(form); }

  // Gives null when the form is closed or has no such object, which IsShown counts as hidden.
  static Ref<SceneObject> Find(int form, std::string_view name) {
    const Ref<UGuiForm> open = UIExtension::GetUIForm(form);
    return open ? open->Object().FindDescendant(name) : nullptr;
  }

  static bool IsShown(int form, std::string_view name) {
    const Ref<SceneObject> object = Find(form, name);
    return object && object->IsActive();
  }

  /// Taps the reply at `index`, as a finger would.
  void Choose(int form, size_t index) {
    std::vector<playtest::Touchable> replies;
    for (const playtest::Touchable& control : playtest::Touchables()) {
      // The replies share one object name, so their place on screen has to tell them apart.
      if (control.Is(form, "m_NodeTemp")) replies.push_back(control);
    }
    ASSERT_LT(index, replies.size());
    // Sorts by falling height, so index 0 is the top reply.
    std::ranges::sort(replies, {}, [](const auto& reply) { return -reply.area.Center().y; });
    TapAt(replies[index].area.Center());
  }

  void TapAt(Vec2 point) {
    // Press and release get a frame each, so that both phases are seen in turn.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Input::PushTouch(phase, point);
      RunFrames(1);
    }
  }
};

/// Two lines of the director, a single-piece reply after his line, then two choice rows in a row.
constexpr char kOfficeRows[] =
    "|1|301|5|Hello {0}.|0\n"
    "|2|301|1|Hi!|0\n"
    "|3|301|1|One#Two|0\n"
    "|4|301|1|Only|0\n"
    "|5|301|5|Last line.|0\n";

// Rows 2 and 4 both have one piece but follow different kinds of row: 2 comes after a spoken line,
// 4 after a reply row.
class DialogFormTest : public StoryFormsTest {
 protected:
  DialogFormTest() : StoryFormsTest(kOfficeRows) {}
};

TEST_F(DialogFormTest, WithoutItsPayloadOrAnyRowsAStoryFormClosesOnceAndSaysWhy) {
  Open(kDialogue);
  EXPECT_FALSE(IsOpen(kDialogue));

  Open(UIFormType::SpecialPlotUI);
  EXPECT_FALSE(IsOpen(UIFormType::SpecialPlotUI));
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("without the dialogue to play"),
                                           testing::HasSubstr("without the name of its plot")));

  int finished = 0;
  // No row has the id 999, so there is nothing to play, yet the caller still hears of the end. The
  // extra second would bring out a repeated call.
  Open(kDialogue, DialogData{.dialogId = 999, .finishCallBack = [&] { ++finished; }});
  EXPECT_FALSE(IsOpen(kDialogue));
  RunSeconds(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogFormTest, SpokenLinesGoOnByThemselvesAndTheSpeechPanelFollowsTheLastRow) {
  int finished = 0;
  Open(kDialogue, DialogData{.dialogId = 301, .finishCallBack = [&] { ++finished; }});
  RunSeconds(1.5);
  // A reply of one piece right after a spoken line keeps the line on screen.
  EXPECT_THAT(VisibleTexts(kDialogue), ElementsAre("Hello Mia.", "Hi!"));
  EXPECT_TRUE(IsShown(kDialogue, "m_DialogPnl"));

  // Even a reply of one piece has to be tapped here before row 3 comes up.
  Choose(kDialogue, 0);
  RunSeconds(0.5);
  EXPECT_THAT(VisibleTexts(kDialogue), ElementsAre("Hello Mia.", "One", "Two"));

  // After a reply row, a single reply hides the panel.
  Choose(kDialogue, 1);
  RunSeconds(0.5);
  EXPECT_FALSE(IsShown(kDialogue, "m_DialogPnl"));
  EXPECT_THAT(VisibleTexts(kDialogue), ElementsAre("Only"));

  Choose(kDialogue, 0);
  RunSeconds(0.3);
  EXPECT_FALSE(IsShown(kDialogue, "m_screen")) << "the last line is still being written";
  RunSeconds(1.5);
  EXPECT_TRUE(IsShown(kDialogue, "m_screen"));
  EXPECT_EQ(finished, 0);
  // Finishing the text is not the end: the callback waits for this tap on the cover.
  TapAt(Find(kDialogue, "m_screen")->Get<UiRect>()->ScreenArea().Center());
  EXPECT_FALSE(IsOpen(kDialogue));
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogFormTest, ATapDuringTheLastLineEndsTheDialogueAtOnce) {
  int finished = 0;
  Open(kDialogue, DialogData{.dialogId = 301, .finishCallBack = [&] { ++finished; }});
  RunSeconds(1.5);
  // Takes the first reply of rows 2, 3 and 4 in turn, which leads to the spoken last row.
  for (const size_t choice : {0, 0, 0}) {
    Choose(kDialogue, choice);
    RunSeconds(0.5);
  }
  const Ref<DialogUI> form = UIExtension::GetUIForm<DialogUI>(kDialogue);
  ASSERT_TRUE(form);
  // Called straight on the form, since the cover that takes taps stays hidden while the line is
  // being written.
  form->OnClickNext();
  EXPECT_FALSE(IsOpen(kDialogue));
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogFormTest, ShuttingDownInTheMiddleTellsNobodyThatTheDialogueEnded) {
  int finished = 0;
  Open(kDialogue, DialogData{.dialogId = 301, .finishCallBack = [&] { ++finished; }});
  RunSeconds(1);
  // Destroys the engine with the dialogue still open, while the counter that the callback refers
  // to is alive.
  engine.reset();
  EXPECT_EQ(finished, 0);
}

/// A friend, the player's three replies, a photo that also has text, and the player's own line.
constexpr char kChatRows[] =
    "|1|102|3|Hey {0}!|0\n"
    "|2|102|1|A#B, {0}#C|0\n"
    "|3|102|2|Look|45001\n"
    "|4|102|1|Bye|0\n";

class ChatFormTest : public StoryFormsTest {
 protected:
  ChatFormTest() : StoryFormsTest(kChatRows) {}

  std::vector<Vec2> RowSizes() const {
    std::vector<Vec2> sizes;
    const Ref<SceneObject> rows = Find(kChat, "m_WechatNodeParent");
    for (const Ref<SceneObject>& row : rows->Children()) {
      // Inactive children are left out, so the sizes are those of the rows on show.
      if (row->IsActive()) sizes.push_back(row->Get<UiRect>()->Size());
    }
    return sizes;
  }
};

TEST_F(ChatFormTest, BubblesComeByThemselvesAndAChosenReplyIsPostedAsItReads) {
  // The tags in the name must come out as plain characters, both on screen and in the posted
  // reply.
  ProxyManager::UserProxy()->SetPlayer1Name("<b>Ann</b>");
  Open(kChat);
  RunSeconds(0.5);
  EXPECT_THAT(VisibleTexts(kChat),
              testing::IsSupersetOf({"Zoe,Nina,Lily 和你", "Nina", "Hey <b>Ann</b>!"}));
  RunSeconds(1.5);
  EXPECT_FALSE(IsShown(kChat, "m_screen")) << "the cover is off while she chooses";

  Choose(kChat, 1);
  const Ref<WeChatUI> chat = UIExtension::GetUIForm<WeChatUI>(kChat);
  ASSERT_TRUE(chat);
  ASSERT_EQ(chat->Bubbles().size(), 2u);
  EXPECT_EQ(chat->Bubbles()[1].Msg, "B, <b>Ann</b>");
  EXPECT_EQ(chat->Bubbles()[1].PlayerIdx, 1);
  EXPECT_FALSE(IsShown(kChat, "m_NodeParent"));

  // The photo follows 1.2 s after her reply is written out, and the chat waits 0.3 s and 1 s more.
  RunSeconds(1.0);
  // The checks fall 1.0, 1.6, 2.7 and 3.1 s after the choice. The photo is due at 1.2 s and the
  // next row at 1.2 + 0.3 + 1 = 2.5 s, both later by the time her reply takes to be written out.
  EXPECT_EQ(chat->Bubbles().size(), 2u);
  RunSeconds(0.6);
  ASSERT_EQ(chat->Bubbles().size(), 3u);
  EXPECT_TRUE(chat->Bubbles()[2].IsPhoto());
  EXPECT_THAT(RowSizes(), ElementsAre(Vec2(375, 100), Vec2(375, 78), Vec2(375, 157)));
  RunSeconds(1.1);
  EXPECT_EQ(chat->Bubbles().size(), 3u);
  RunSeconds(0.4);
  ASSERT_EQ(chat->Bubbles().size(), 4u) << "a player's row of one piece is posted at once";
  EXPECT_EQ(chat->Bubbles()[3].Msg, "Bye");
  RunSeconds(2);
  EXPECT_FALSE(IsOpen(kChat));
}

class EmptyChatTest : public StoryFormsTest {
 protected:
  // The one row belongs to dialogue 301, while the rows that the chat plays above have 102.
  EmptyChatTest() : StoryFormsTest("|1|301|1|Hi|0\n") {}
};

TEST_F(EmptyChatTest, WithNoRowsTheChatClosesStraightAway) {
  Open(kChat);
  EXPECT_FALSE(IsOpen(kChat));
}

}  // namespace
}  // namespace modara
