/*
 * Sends HEAD requests to a small HTTP server on this machine, or to addresses that cannot work,
 * and checks the result, response code and error text. Sending only starts the work: a request
 * finishes while the runtime ticks, so the tests tick until the operation reports done. The server
 * is built with the status it answers; 0 makes it take a request and stay silent, which keeps that
 * request running for the time-out and abort tests.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebRequestAsyncOperation.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"
#include "support/TickUntil.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::Testing::LocalHttpServer;
using Orvelle::Testing::TickUntil;

namespace {

class WebRequestTest : public Orvelle::Testing::EngineTest {
protected:
    /// Sends `request` and ticks until it is done.
    void SendAndWait(const std::shared_ptr<WebRequest>& request) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // own checks still run after a wait that failed.
        auto operation = request->SendWebRequest();
        ASSERT_TRUE(TickUntil(*runtime, [&] { return operation->IsDone(); })) << request->Url();
    }
};

} // namespace

TEST_F(WebRequestTest, HeadReportsTheStatusWithoutFollowingRedirects) {
    struct Case {
        int status;
        WebRequestResult result;
    };
    // 301 counts as a success because the redirect itself is the answer; only the 404 and 500 rows
    // are protocol errors.
    const Case cases[] = {
        {200, WebRequestResult::Success},       {204, WebRequestResult::Success},
        {301, WebRequestResult::Success},       {404, WebRequestResult::ProtocolError},
        {500, WebRequestResult::ProtocolError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LocalHttpServer server(c.status);
        auto request = WebRequest::Head(server.Url());
        SendAndWait(request);
        EXPECT_EQ(request->Result(), c.result) << request->Error();
        EXPECT_EQ(request->ResponseCode(), c.status);
        EXPECT_EQ(request->Error().empty(), c.result == WebRequestResult::Success);
        // Comparing with a list of exactly one line also shows that the 301 case sends no second
        // request.
        EXPECT_EQ(server.RequestLines(), std::vector<std::string>{"HEAD / HTTP/1.1"});
    }
}

TEST_F(WebRequestTest, AServerThatNeverAnswersEndsAsAConnectionErrorAtTheTimeOut) {
    LocalHttpServer server(0);
    auto request = WebRequest::Head(server.Url());
    request->SetTimeout(1);
    auto started = std::chrono::steady_clock::now();
    SendAndWait(request);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
    // Slightly under the one second set above, which leaves room for timer rounding but still
    // catches a request that gives up early.
    EXPECT_GE(waited, 0.9);
}

TEST_F(WebRequestTest, UnreachableOrUnusableAddressesAreConnectionErrors) {
    const std::string addresses[] = {
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/",
        "ftp://127.0.0.1/",
        "not an address",
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        auto request = WebRequest::Head(address);
        request->SetTimeout(2);
        SendAndWait(request);
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
        EXPECT_FALSE(request->Error().empty());
    }
}

TEST_F(WebRequestTest, CompletesOnTheMainLoopInALaterAsyncPass) {
    // Even a request that fails at once does not complete inside the call that sends it.
    auto request = WebRequest::Head("ftp://127.0.0.1/");
    auto operation = request->SendWebRequest();
    std::vector<FramePhase> phases;
    std::thread::id completedOn;
    FramePhase phase = FramePhase::Input;
    runtime->SetPhaseObserver([&](FramePhase p) { phase = p; });
    // Subscribing after the send still catches the completion, because nothing completes before a
    // tick. A single recorded Async phase shows both when it fired and that it fired once.
    Subscription done = operation->Completed.Subscribe([&] {
        phases.push_back(phase);
        completedOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(TickUntil(*runtime, [&] { return operation->IsDone(); }));
    EXPECT_EQ(phases, std::vector<FramePhase>{FramePhase::Async});
    EXPECT_EQ(completedOn, std::this_thread::get_id());
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtTheNextPass) {
    LocalHttpServer server(0);
    auto request = WebRequest::Head(server.Url());
    auto operation = request->SendWebRequest();
    // Waits until the server has the request, so the abort hits one that is in flight and not one
    // still unsent.
    ASSERT_TRUE(TickUntil(*runtime, [&] { return server.RequestCount() == 1; }));
    request->Abort();
    Tick();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(WebRequestTest, ARequestIsSentOnceAndNeedsARunningEngine) {
    LocalHttpServer server(200);
    auto request = WebRequest::Head(server.Url());
    auto operation = request->SendWebRequest();
    EXPECT_THROW((void)request->SendWebRequest(), std::logic_error);
    runtime.reset();
    // Uses a fresh request, so the throw comes from the stopped engine and not from the rule that
    // a request is sent once.
    EXPECT_THROW((void)WebRequest::Head(server.Url())->SendWebRequest(), std::logic_error);
    EXPECT_FALSE(request->IsDone()) << "a request cut off by the shutdown never completes";
}
