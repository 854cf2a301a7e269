/*
 * Tests the HTTP client against a real server on a loopback port, which runs in its own thread and
 * has routes that echo, refuse, redirect, break off or hang. Most tests send one request through a
 * client of its own and poll until the response appears. Others keep the client in hand to see
 * what dropping a request or destroying the client does. Hanging handlers wait on a shared future,
 * which the fixture fulfils before it stops the server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "platform/net/CurlHttp.h"

namespace zorvel {
namespace {

using namespace std::literals;
using Method = HttpRequest::Method;

// Polls for at least ten seconds before giving up. The condition runs again for the result, so it
// must be repeatable.
template <class Condition>
bool eventually(Condition holds) {
    for (int tries = 0; tries < 5'000 && !holds(); ++tries) std::this_thread::sleep_for(2ms);
    return holds();
}

class Network : public testing::Test {
protected:
    using Request = const httplib::Request&;
    using Response = httplib::Response&;

    Network() {
        // Without this, writing to a connection that the client has closed could kill the test
        // process.
        std::signal(SIGPIPE, SIG_IGN);
        _server.Get("/bytes/(\\d+)", [](Request in, Response out) { out.body.assign(std::stoi(in.matches[1]), 'x'); });
        _server.Get("/refused", [](Request, Response out) { out.status = 403, out.body = "why"; });
        _server.Get("/redirect", [](Request in, Response out) { out.set_redirect(in.get_param_value("to")); });
        _server.Get("/hang", [this](Request, Response) { ++hanging, _testEnded.wait(); });
        // Promises 100 bytes, delivers four and then aborts, so the client sees a reply that is
        // shorter than announced.
        _server.Get("/cut", [](Request, Response out) {
            out.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        _server.Post("/form", [](Request in, Response out) {
            for (const auto& [name, value] : in.params) out.body += name + ":" + value + ";";
        });
        _server.Post("/upload", [this](Request in, Response out) {
            // Keeps an upload under way long enough for a test to destroy the client in the middle
            // of it.
            std::this_thread::sleep_for(100ms);
            for (const auto& [name, part] : in.files) out.body += name + ":" + part.content + ";";
            ++uploads;
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // The port is bound before the thread starts, so url() is already valid; waiting here also
        // keeps a short test from calling stop() before the server runs.
        eventually([this] { return _server.is_running(); });
    }
    ~Network() override {
        // Must come before stop(), because a handler still waiting would keep the server thread
        // from finishing.
        _endTest.set_value();
        _server.stop();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    static HttpResponse fetch(HttpRequest request, HttpLimits limits = {}) {
        CurlHttp http(limits);
        const auto transfer = http.send(std::move(request));
        eventually([&] { return transfer->response().has_value(); });
        return transfer->response().value();
    }

    std::atomic<int> uploads = 0;
    std::atomic<int> hanging = 0;

private:
    std::promise<void> _endTest;
    std::shared_future<void> _testEnded = _endTest.get_future();
    httplib::Server _server;
    int _port = 0;
    // Declared last, so it is destroyed and joined first, while the server and the future it uses
    // still exist.
    std::jthread _thread;
};

TEST_F(Network, FieldsArriveAsTheyWereGiven) {
    // Holds characters that form encoding must escape, a line break and a zero byte, which the s
    // suffix keeps from ending the string.
    const auto awkward = "a+b &c=%20\r\n\"é\0z"s;
    EXPECT_EQ(fetch({url("/form"), Method::PostForm, {{"a b", awkward}, {"z", "1"}}}).body, "a b:" + awkward + ";z:1;");

    const std::string save(200'000, 's');
    const auto reply = fetch({url("/upload"), Method::PostMultipart, {{"data", save}, {"meta", awkward}}});
    EXPECT_EQ(reply.error, "");
    EXPECT_TRUE(reply.body == "data:" + save + ";meta:" + awkward + ";");
}

TEST_F(Network, EveryFailureEndsWithAnErrorAndNoHalfReply) {
    // The size case is one byte over the limit of 1,000. The address with a zero byte would be a
    // valid request for /bytes/1 if it were cut there, so it must be rejected whole.
    const std::string cases[] = {
        url("/hang"),
        url("/cut"),
        url("/bytes/1001"),
        "http://127.0.0.1:1/",
        "file:///etc/passwd",
        url("/redirect?to=file:///etc/passwd"),
        url("/bytes/1").substr("http://"sv.size()),
        url("/bytes/1\0more"s),
        "",
    };
    for (const std::string& address : cases) {
        const auto reply = fetch({address}, {.total = 500ms, .replyBytes = 1000});
        EXPECT_NE(reply.error, "") << address;
        EXPECT_EQ(reply.body, "") << address;
    }
    // The limit itself is still allowed, and so is a redirect that stays on the web.
    EXPECT_EQ(fetch({url("/redirect?to=/bytes/1000")}, {.replyBytes = 1000}).body.size(), 1000u);
}

TEST_F(Network, ARefusalIsAnErrorThatKeepsItsText) {
    const auto reply = fetch({url("/refused")});
    EXPECT_EQ(reply.error, "HTTP 403");
    EXPECT_EQ(reply.body, "why");
}

TEST_F(Network, LoopbackGoesAroundTheProxy) {
    // Nothing in the test serves port 1, so a request sent through this proxy would fail. Setting
    // no_proxy to another host means the environment does not exempt loopback either.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    setenv("no_proxy", "example.com", true);
    EXPECT_EQ(fetch({url("/bytes/1")}).body, "x");
    unsetenv("http_proxy");
}

TEST_F(Network, AHangingRequestHoldsUpNoOtherAndEndsWhenDropped) {
    CurlHttp http;
    auto slow = http.send({url("/hang")});
    const auto quick = http.send({url("/bytes/1")});
    // Waiting for the count makes sure that the slow request has reached its handler, not just the
    // client's queue.
    ASSERT_TRUE(eventually([&] { return quick->response() && hanging == 1; }));
    EXPECT_FALSE(slow->response());
    EXPECT_TRUE(http.isBusy());

    slow.reset();
    EXPECT_TRUE(eventually([&] { return !http.isBusy(); }));
}

TEST_F(Network, AForgottenRequestNeedsNoFramesAndSurvivesQuitting) {
    const HttpRequest upload{url("/upload"), Method::PostMultipart, {{"data", "tower"}}};
    {
        CurlHttp http;
        http.sendAndForget(upload);
        EXPECT_TRUE(eventually([&] { return uploads == 1; }));
        // The client is destroyed while the handler still sleeps. The count is checked without
        // polling, so the destructor must have waited for the upload.
        http.sendAndForget(upload);
    }
    EXPECT_EQ(uploads, 2);
}

TEST_F(Network, QuittingDoesNotWaitOutAHangingServer) {
    const auto start = std::chrono::steady_clock::now();
    // Both clients are temporaries and are destroyed at the end of their statements. The first may
    // wait 200 ms for its forgotten request; the second must end the awaited one early despite its
    // minute, and leave an error in the handle that outlives it.
    CurlHttp({.quit = 200ms}).sendAndForget({url("/hang")});
    const auto awaited = CurlHttp({.quit = 1min}).send({url("/hang")});

    EXPECT_LT(std::chrono::steady_clock::now() - start, HttpLimits{}.total / 2);
    EXPECT_NE(awaited->response().value().error, "");
}

} // namespace
} // namespace zorvel
