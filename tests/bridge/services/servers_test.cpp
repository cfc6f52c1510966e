/*
 * Sends requests from two clients, the game server's and the debug switch's, to one local server
 * and checks what arrives there, what the caller is told and what the log holds. The fixture gives
 * both clients that server's address and a token. A test sets the answer first, then calls
 * SendLevelEvent or AskDebugSwitch, which run three frames for the reply to come in. They differ
 * on failure: the first passes it to its callback, the second leaves its callback uncalled.
 */
#include "bridge/services/attribution_manager.h"
#include "bridge/services/servers/game_server.h"
#include "bridge/services/servers/http_response_cache.h"
#include "bridge/support/bridge_test.h"
#include "support/test_server.h"

namespace modara {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ServersTest : public BridgeTest {
 protected:
  ServersTest() {
    // SetHost parses its second argument as JSON, so a string needs its own quotes inside the C++
    // literal; the two addresses below get theirs by hand.
    SetHost("token", R"("secret-1")");
    SetHost("gameServer", '"' + server.Url() + '"');
    SetHost("incentiveServer", '"' + server.Url() + '"');
  }

  /// Every answer that the caller got: the result's JSON, or "failed".
  Lines SendLevelEvent() {
    // A list, not a single value, so that a callback that runs twice or not at all shows as a
    // wrong count. The callback refers to this local, so the reply has to come within the frames
    // run below.
    Lines answers;
    GameServer::Instance().SendKeyAction("game_level", [&](bool ok, const JsonView& result) {
      answers.push_back(ok ? result.Dump() : "failed");
    });
    RunFrames(3);
    return answers;
  }

  Lines AskDebugSwitch() {
    Lines accepted;
    GameServer::Instance().StartRoutine(
        HttpResponseCache::Post(HttpResponseCache::Req_Debug,
                                [&](const JsonView& data) { accepted.push_back(data.Dump()); }));
    RunFrames(3);
    return accepted;
  }

  TestServer server;
};

TEST_F(ServersTest, TheLevelEventCarriesTheTokenAndGetsTheResult) {
  server.SetAnswer({.body = R"({"result_code": 2000, "result": {}})", .delay = 100ms});
  EXPECT_THAT(SendLevelEvent(), ElementsAre("{}"));
  EXPECT_THAT(
      server.TakeRequests(),
      ElementsAre(FieldsAre("GET",
                            "/lumenfolio_v3/vertix_general/vivid_morlaine/set_ringtone_event"
                            "?_token=secret-1&event_type=game_level",
                            "", "", "")));
}

TEST_F(ServersTest, EveryOtherReplyIsOneFailureAndNoLogLineHoldsTheToken) {
  // Passes both clients' checks: result_code and result for the game server, error_code and data
  // for the debug switch. The first three cases can therefore fail only by their status, the
  // broken transfer or the length; 2 << 20 adds 2,097,152 spaces, which JSON itself allows.
  const std::string accepted = R"({"result_code": 2000, "error_code": 0, "result": 1, "data": {}})";
  // Among the later cases, 200000 nested brackets must end in a refusal and not exhaust the stack,
  // and the string "0" must not pass for an error_code of 0.
  const std::pair<TestServer::Answer, const char*> cases[] = {
      {{.status = 500, .body = accepted}, "Code: 500"},
      {{.body = accepted, .cutOff = true}, "Request Error"},
      {{.body = accepted + std::string(2 << 20, ' ')}, "too long"},
      {{.body = ""}, "No Response Data"},
      {{.body = "<html>secret-1</html>"}, "No 'result_code' info\n<html>***</html>"},
      {{.body = "[2000]"}, "No 'result_code'"},
      {{.body = R"({"a":)" + std::string(200000, '[') + std::string(200000, ']') + R"(,"b":1})"},
       "No 'result_code'"},
      {{.body = R"({"result_code": 5, "error_code": 1, "data": {}})"}, "result_code: 5"},
      {{.body = R"({"result_code": "secret-1", "error_code": "0", "data": {}})"},
       "result_code: \"***"},
      {{.body = R"({"result_code": 2000, "error_code": 0, "echo": "secret-1"})"},
       "No 'result' info"},
  };
  for (const auto& [answer, error] : cases) {
    // Three cases expect the same complaint about 'result_code', so a line left from an earlier
    // case could satisfy a later one.
    logged.clear();
    server.SetAnswer(answer);
    EXPECT_THAT(SendLevelEvent(), ElementsAre("failed")) << error;
    EXPECT_THAT(AskDebugSwitch(), IsEmpty()) << error;
    EXPECT_THAT(logged, Contains(HasSubstr(error)));
    EXPECT_THAT(logged, Each(Not(HasSubstr("secret"))));
  }
}

TEST_F(ServersTest, AHostileTokenIsEncodedInTheQueryAndNeverReachesAHeader) {
  // The JSON parser turns \r\n into a real line break, which inside a header would begin another
  // header.
  SetHost("token", R"("secret&a=b\r\nX: 1")");
  server.SetAnswer({.body = R"({"echo": "secret&a=b\r\nX: 1"})"});
  SendLevelEvent();
  AskDebugSwitch();
  const auto requests = server.TakeRequests();
  // Two calls but one request: the query can carry this token percent-encoded, while the debug
  // switch, which puts the token in its cookie, sends nothing.
  ASSERT_EQ(requests.size(), 1);
  EXPECT_THAT(requests[0].target, HasSubstr("?_token=secret%26a%3Db%0D%0AX%3A%201&event_type="));
  EXPECT_THAT(logged, Each(Not(HasSubstr("secret"))));
}

TEST_F(ServersTest, WithNoTokenOrNoServerNothingIsSent) {
  SetHost("token", R"("")");
  EXPECT_THAT(SendLevelEvent(), ElementsAre("failed"));
  SetHost("token", "null");
  SetHost("gameServer", "null");
  SetHost("incentiveServer", "null");
  EXPECT_THAT(SendLevelEvent(), ElementsAre("failed"));
  EXPECT_THAT(AskDebugSwitch(), IsEmpty());
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(ServersTest, TheDebugSwitchPostsTheMediaSourceWithTheCookie) {
  // The host addresses its messages by object name, so the object has to exist under this name
  // before Send.
  SceneObject::Create("AttributionManager").Add<AttributionManager>();
  host->Send("AttributionManager", "SetMediaSource", "Facebook Ads");
  RunFrames(1);
  EXPECT_TRUE(AttributionManager::FromFB());

  server.SetAnswer({.body = R"({"error_code": 0, "data": {"enable": true}})"});
  EXPECT_THAT(AskDebugSwitch(), ElementsAre(R"({"enable":true})"));
  EXPECT_THAT(
      server.TakeRequests(),
      ElementsAre(FieldsAre("POST", "/a/qz/open/whitelist/switch", "application/json;charset=utf-8",
                            "auth_token=secret-1", R"({"media_source":"Facebook Ads"})")));
}

}  // namespace
}  // namespace modara
