/*
 * Sends transfers to a server on the loopback address and runs frames by hand until the reply is
 * in. Send starts the Await coroutine, which holds a WebTransfer until it completes and passes the
 * response out through a pointer. A failed transfer does not throw but comes back with status 0,
 * no text and a reason, which Fails matches. Servers inside the process are reached by the same
 * route.
 */
#include <openssl/x509.h>

#include "framework/runner.h"
#include "platform/net/in_process_server.h"
#include "platform/net/url.h"
#include "platform/net/web_transfer.h"
#include "support/loopback_server.h"
#include "support/wait_for_threads.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Platform;
using namespace std::chrono_literals;
using Ending = LoopbackServer::Ending;

struct WebThreadsTest : FrameSandbox {
    // The request is taken by value because the coroutine lives on after the call that made it.
    // The response is the caller's and must last until the routine ends or is stopped.
    static Routine Await(WebRequest request, std::optional<WebResponse>* response) {
        const WebTransfer transfer(request);
        co_await transfer.Completion();
        *response = transfer.Response();
    }

    WebResponse Send(const WebRequest& request) {
        std::optional<WebResponse> response;
        const RoutineHandle routine = GameCore::Runner::StartCoroutine(Await(request, &response));
        EXPECT_FALSE(response) << "The reply belongs to a later frame";
        EXPECT_TRUE(RunFramesUntil(*this, [&] { return response.has_value(); }));
        // If the frames ran out with no reply, the routine would still hold a pointer to the local
        // response, so it is stopped before that goes away.
        routine.Stop();
        return response.value();
    }

    LoopbackServer server;
};

auto Fails(const std::string& reason) {
    return FieldsAre(0, "", HasSubstr(reason));
}

std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                  &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same and the certificate is signed with its own key, so no known
    // authority vouches for it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago to an hour ahead, so the dates are not what gets it refused.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above. Ed25519 takes no
    // separate digest, hence the null.
    X509_sign(certificate.get(), key.get(), nullptr);
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST_F(WebThreadsTest, GetsAndPostsCarryTheirBytesBothWaysAndAPostSurvivesARedirect) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // three letters, two bytes for é, the zero and the "!" make 7.
    const std::string bytes("caf\xc3\xa9\0!", 7);
    server.Reply(200, bytes);
    EXPECT_THAT(Send({.url = server.Url("/deals?num=15")}), FieldsAre(200, bytes, ""));

    server.Reply(503, "busy");
    EXPECT_THAT(Send({.url = server.Url("/moved?to=/records"),
                      .body = bytes,
                      .headers = {{"Content-Type", "application/json"}, {"X-Game", "spider"}}}),
                FieldsAre(503, "busy", ""));

    const auto requests = server.Requests();
    // One GET, the POST that is redirected, and the POST repeated at its new address, which must
    // keep its method, body and headers.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].method + requests[0].target, "GET/deals?num=15");
    EXPECT_EQ(requests[2].method + requests[2].target, "POST/records");
    EXPECT_EQ(requests[2].body, bytes);
    EXPECT_EQ(requests[2].get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(requests[2].get_header_value("X-Game"), "spider");
}

TEST_F(WebThreadsTest, AReplyThatIsNotWholeHasNoStatus) {
    // The temporary server is gone by the end of this line, leaving an address where nothing
    // listens.
    const std::string closedPort = LoopbackServer().Url();
    EXPECT_THAT(Send({.url = closedPort}), Fails("connect"));

    server.Reply(200, "[1,", Ending::Stalled);
    EXPECT_THAT(Send({.url = server.Url(), .timeLimit = 100ms}), Fails("Timeout"));

    server.Reply(200, "[1,", Ending::CutShort);
    EXPECT_THAT(Send({.url = server.Url()}), Fails("partial"));

    server.Reply(200, std::string(100'000, 'x'));
    // The limit is inclusive: exactly 100,000 bytes pass, and one byte less of room fails.
    EXPECT_EQ(Send({.url = server.Url(), .sizeLimit = 100'000}).responseCode, 200);
    EXPECT_THAT(Send({.url = server.Url(), .sizeLimit = 99'999}), Fails("too large"));
}

TEST_F(WebThreadsTest, OnlyWebServersWithATrustedCertificateOrNoneAreReached) {
    Files::Write(folder / "secret", "mine");
    const std::string file = "file://" + (folder / "secret").string();
    EXPECT_THAT(Send({.url = file}), Fails("protocol"));
    // The rule covers the target of a redirect as well as the first address.
    EXPECT_THAT(Send({.url = server.Url("/moved?to=" + server.Url("/", "ftp"))}), Fails("protocol"));

    const LoopbackServer impostor(SelfSignedServer());
    EXPECT_THAT(Send({.url = impostor.Url("/", "https")}), Fails("certificate"));
    // The refusal comes during the handshake, before any request is sent.
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

// Were the transfer waited for, this test would not end.
TEST_F(WebThreadsTest, AStalledTransferIsGivenUpWhenItIsDestroyed) {
    server.Reply(200, "[1,", Ending::Stalled);
    // The limit is a day, so a timeout can not be what ends the transfer.
    const WebTransfer transfer({.url = server.Url(), .timeLimit = 24h});
    // Waits until the server has the request, so that the transfer is destroyed while under way.
    ASSERT_TRUE(RunFramesUntil(*this, [&] { return !server.Requests().empty(); }));
    EXPECT_FALSE(transfer.IsDone());
    EXPECT_THROW(transfer.Response(), std::logic_error);
}

TEST_F(WebThreadsTest, AnInProcessServerAnswersForItsSchemeWhileItLives) {
    {
        const InProcessServer echo("local", [](const WebRequest& request) {
            return WebResponse{.responseCode = 200, .text = request.url + request.body.value()};
        });
        EXPECT_THAT(Send({.url = "local://deals/", .body = "15"}), FieldsAre(200, "local://deals/15", ""));
        // Begins with "local" but is another scheme, so the whole of it has to match.
        EXPECT_THAT(Send({.url = "locale://deals/"}), Fails("protocol"));

        // Without a body, value() throws inside the handler. That becomes a 500 and one logged
        // exception.
        EXPECT_EQ(Send({.url = "local://deals/"}).responseCode, 500);
        EXPECT_THAT(TakeExceptions(), SizeIs(1));
    }
    EXPECT_THAT(Send({.url = "local://deals/"}), Fails("protocol"));
}

TEST(UrlTest, EscapingWritesASpaceAsAPlusAndAPlusAsItsCode) {
    // The percent sign is escaped too, so "%20" in the input becomes "%2520", and é is written
    // byte by byte.
    EXPECT_EQ(EscapeUrl("[QZ - 1.0] a+b&c=%20\xc3\xa9"), "%5BQZ+-+1.0%5D+a%2Bb%26c%3D%2520%C3%A9");
    EXPECT_EQ(EscapeUrl({}), "");
}

}  // namespace
