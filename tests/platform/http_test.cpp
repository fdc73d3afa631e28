/*
 * Sends requests through the game's HTTP client to the fake server inside a test game, then
 * compares the response with what the server recorded. A test first programs a path to answer,
 * fail or hold, then sends and awaits while the game runs. The fake server's answers and counts
 * build up within one test, so the order of sends matters to the later checks.
 */
#include "support/test_game.h"

namespace veyra {
namespace {

using Result = HttpResponse::Result;

class HttpTest : public testing::Test {
 protected:
  std::string At(const char* path) { return game.server().Address() + path; }
  HttpResponse Send(const HttpRequest& request) { return game.Await(Http().Send(request)); }

  TestGame game{{.firstRun = true}};
};

TEST_F(HttpTest, SendsHeadersInOrderAndTheBodyOfAGet) {
  game.server().Answer("/x", 200, R"({"n": 1})");
  // The target has to arrive exactly as written, with "/../" unresolved. The fake server still
  // answers it, and finds it again below, because "/x" matches a target that merely starts with
  // it.
  const auto response = Send(
      HttpRequest::Get(At("/x/../y")).Header("Zulu", "1").Bearer("t").Header("Alpha", "").Body("hi", "text/plain"));
  EXPECT_EQ(response.json()["n"].Int(), 1);

  SeenRequest seen = game.server().Last("/x");
  EXPECT_EQ(seen.method + seen.target + seen.body, "GET/x/../yhi");
  // The request sets none of these three headers itself, so they are dropped before the rest is
  // compared in exact order.
  std::erase_if(seen.headers,
                [](const auto& h) { return h.first == "Host" || h.first == "Accept" || h.first == "Content-Length"; });
  EXPECT_EQ(seen.headers,
            (HttpHeaders{{"Zulu", "1"}, {"Authorization", "Bearer t"}, {"Alpha", ""}, {"Content-Type", "text/plain"}}));
}

TEST_F(HttpTest, TellsItsFailuresApart) {
  game.server().Answer("/missing", 404, "why");
  game.server().Fail("/broken");
  game.server().Answer("/long", 200, std::string(2000, 'x'));
  std::string streamed;
  HttpRequest request = HttpRequest::Get(At("/missing"));
  request.onData = [&](std::string_view piece) { streamed += piece; };

  // The body of a failed answer goes into `body` and not to `onData`. If it went to both, "why"
  // would appear twice in the joined text.
  const HttpResponse missing = Send(request);
  EXPECT_EQ(missing.result, Result::ProtocolError);
  EXPECT_EQ(missing.error + missing.body + streamed, "HTTP/1.1 404 Not Foundwhy");
  EXPECT_EQ(Send(HttpRequest::Get(At("/broken"))).result, Result::ConnectionError);
  request.url = At("/long");
  EXPECT_TRUE(Send(request).ok());
  EXPECT_EQ(streamed.size(), 2000u);
  // The answer has 2000 bytes, one more than allowed. The limit holds for streamed answers too,
  // since `onData` is still set.
  request.maxBytes = 1999;
  EXPECT_EQ(Send(request).error, "The answer is too long");
}

TEST_F(HttpTest, RefusesWhatIsNotSafeToSend) {
  EXPECT_EQ(Send(HttpRequest::Get("file:///etc/passwd")).error, "The address is not a web address");
  EXPECT_EQ(Send(HttpRequest::Get(At("/x")).Header("A", "b\r\nC: d")).error, "A header holds a line break");
  // A bearer token over plain HTTP is accepted for the fake server in the first test, but refused
  // for any address that is not this machine.
  EXPECT_EQ(Send(HttpRequest::Get("http://192.0.2.1/").Bearer("t")).error,
            "A secret is sent to other machines by HTTPS only");

  game.server().Answer("/moved", [to = At("/x")](const SeenRequest&) {
    return FakeReply{302, "", {{"Location", to}}};
  });
  // With a custom header the redirect is not followed: the caller gets the 302 itself and "/x"
  // sees no request, so the key goes no further. The same address without the header is followed.
  EXPECT_EQ(Send(HttpRequest::Get(At("/moved")).Header("x-api-key", "k")).status, 302);
  EXPECT_EQ(game.server().Count("/x"), 0);
  Send(HttpRequest::Get(At("/moved")));
  EXPECT_EQ(game.server().Count("/x"), 1);
}

TEST_F(HttpTest, TheTimeLimitRunsInUnscaledTimeAndStoppingCancels) {
  game.server().Hold("/slow");
  // With the scale at zero, scaled time stands still, so a limit measured in it would never run
  // out.
  GameTime().scale = 0;
  const double start = GameTime().unscaledNow;
  EXPECT_TRUE(Send(HttpRequest::Get(At("/slow")).TimeLimit(2)).timedOut());
  EXPECT_NEAR(GameTime().unscaledNow - start, 2, 0.05);

  const HttpRequest request = HttpRequest::Get(At("/slow"));
  RoutineHandle task =
      game.NewNode().Add<Component>().StartTask([&request]() -> Task<> { co_await Http().Send(request); });
  game.Wait(1);
  EXPECT_EQ(Http().inFlight(), 1);
  // Stopping the task must end the request at once; no frame runs before the count is read again.
  task.Stop();
  EXPECT_EQ(Http().inFlight(), 0);
}

TEST_F(HttpTest, ARequestWaitsWhileTheLibraryIsYetToOpen) {
  game.server().Answer("/x", 200, "fine");
  HttpClient::DeferOpening();
  // The deferral is set on the class and not on this game, so the guard lifts it however the test
  // ends. `Prepare` therefore runs twice here.
  const ScopeExit opened([] { HttpClient::Prepare(); });
  std::optional<HttpResponse> response;
  game.NewNode().Add<Component>().StartTask(
      [&]() -> Task<> { response = co_await Http().Send(HttpRequest::Get(At("/x"))); });
  game.Frames(5);
  EXPECT_EQ(Http().inFlight(), 0);
  EXPECT_EQ(game.server().Count("/x"), 0);

  HttpClient::Prepare();
  game.WaitUntil([&] { return response.has_value(); });
  EXPECT_EQ(response->body, "fine");
}

TEST_F(HttpTest, DownloadsPictures) {
  // Two pixels by one at four bytes each make the 8 bytes.
  game.server().Answer("/good", 200, Picture{2, 1, std::vector<std::uint8_t>(8, 255)}.EncodePng());
  game.server().Answer("/bad", 200, "no picture");
  EXPECT_EQ(game.Await(Http().DownloadPicture(At("/good"))).value().width, 2);
  // The query holds a marker word, which must stay out of the log even when the download fails.
  EXPECT_FALSE(game.Await(Http().DownloadPicture(At("/bad?key=secret"))));
  EXPECT_EQ(game.Logged("secret"), 0);
}

}  // namespace
}  // namespace veyra
