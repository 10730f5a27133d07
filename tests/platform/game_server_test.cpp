/*
 * Sends requests straight to the LocalGameServer registered for their address, with no network
 * between. Deals come from numbered files in the assets folder, while the server's place in them
 * and its log of won games are kept under Services. Resetting the server and building it again on
 * the same paths plays the part of a restart.
 */
#include "platform/core/application.h"
#include "platform/services/local/local_game_server.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Platform;

struct LocalGameServerTest : Sandbox {
    LocalGameServerTest() {
        Files::Write(folder / "assets/deals/1.json", R"([{"_id":10000001}, {"_id":10000002}, {"_id":10000003}])");
        Application::SetAssetsPath(folder / "assets");
        server.emplace(kFile, kRecords);
    }

    static WebResponse Send(const WebRequest& request) {
        // The lookup's result is used unchecked, so a server for the scheme must exist when this
        // is called.
        return InProcessServer::Serving(request.url)->Answer(request);
    }

    static WebResponse Deals(const std::string& query) {
        return Send({.url = "local://deals/spider/winnableDeals?" + query});
    }

    // The paths are declared before the server and so outlive it.
    const Files::Path kFile = folder / "Services/game-server.json";
    const Files::Path kRecords = folder / "Services/records.log";
    std::optional<LocalGameServer> server;
};

TEST_F(LocalGameServerTest, DealsComeInTheOrderOfTheirFileAndNoneAgainUntilAllHaveBeenSent) {
    EXPECT_THAT(Deals("suit=1&num=2"), FieldsAre(200, R"([{"_id":10000001},{"_id":10000002}])", ""));
    server.reset();
    server.emplace(kFile, kRecords);
    // The place survives the restart: after two of three deals come the third and then the first
    // again. The order of the query's parameters makes no difference.
    EXPECT_THAT(Deals("num=2&suit=1"), FieldsAre(200, R"([{"_id":10000003},{"_id":10000001}])", ""));
    // Never one deal twice in the same answer.
    EXPECT_THAT(Deals("suit=1&num=15").text, StartsWith(R"([{"_id":10000002},{"_id":10000003},{"_id":10000001}])"));
    // With three deals in the file, asking for 15 gives as many as asking for 3.
    EXPECT_EQ(Deals("suit=1&num=15").text.size(), Deals("suit=1&num=3").text.size());
}

TEST_F(LocalGameServerTest, WhatItCannotAnswerIsRefused) {
    // The suit must not be used as a path, hence "../1". Whether a body is present decides the
    // route too: deals asked for with one, or records sent without one, give 404 and not 400.
    const std::pair<WebRequest, int> cases[] = {
        {{.url = "local://deals/spider/winnableDeals?suit=3&num=15"}, 400},
        {{.url = "local://deals/spider/winnableDeals?suit=../1&num=15"}, 400},
        {{.url = "local://deals/spider/winnableDeals?suit=1&num=-1"}, 400},
        {{.url = "local://deals/spider/winnableDeals?suit=1&num=1000"}, 400},
        {{.url = "local://deals/spider/winnableDeals?suit=1"}, 400},
        {{.url = "local://deals/spider/winnableDeals?suit=1&num=15", .body = "[]"}, 404},
        {{.url = "local://deals/spider/recordMatches"}, 404},
        {{.url = "local://deals/spider/recordMatches", .body = R"({"seed":1})"}, 400},
        {{.url = "local://deals/spider/recordMatches", .body = "[{"}, 400},
        {{.url = "local://deals/"}, 404},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(Send(request).responseCode, status) << request.url;
    // Refused requests must not save a place.
    EXPECT_FALSE(Files::Exists(kFile));

    // A missing file of deals is the server's fault, and so is a damaged one, which it names.
    EXPECT_EQ(Deals("suit=2&num=15").responseCode, 500);
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    for (const char* damaged : {R"([{"_id":"10000001"}])", R"([{"_id":40000001,"solveSteps":4}])", "[1]", "[{"}) {
        Files::Write(folder / "assets/deals/4.json", damaged);
        // A new server for each text, so that nothing read earlier can answer for it.
        server.reset();
        server.emplace(kFile, kRecords);
        EXPECT_EQ(Deals("suit=4&num=15").responseCode, 500) << damaged;
        EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("deals/4.json: "))) << damaged;
    }
}

TEST_F(LocalGameServerTest, WonGamesAreNotedAndItsPlaceIsKeptSafe) {
    const WebResponse answer =
        Send({.url = "local://deals/spider/recordMatches", .body = R"([{"seed":10000001},{"seed":20000002}])"});
    EXPECT_THAT(answer, FieldsAre(200, R"({"recorded":2})", ""));
    EXPECT_THAT(Files::Read(kRecords), AllOf(HasSubstr(R"({"seed":10000001})"), HasSubstr(R"({"seed":20000002})")));

    // Broken JSON, a negative place and a list instead of an object each cost one warning, and the
    // deals start again from the first.
    for (const char* damaged : {"{", R"({"served":{"1":-1}})", "[]"}) {
        Files::Write(kFile, damaged);
        server.reset();
        server.emplace(kFile, kRecords);
        EXPECT_THAT(TakeWarnings(), SizeIs(1)) << damaged;
        EXPECT_EQ(Deals("suit=1&num=1").text, R"([{"_id":10000001}])") << damaged;
    }
}

}  // namespace
