/*
 * Exercises the connection check against a local HTTP server: when IsNetworkAvailable changes,
 * which answers count as online, how far apart the probes are and how they are stopped. Network
 * and Reachability hold static state, so the fixture resets both before and after each test. The
 * probing tests set the address and the switch first, then call CheckConnection and tick the
 * runtime until the flag or the request count changes. The last test covers awaiting a web request
 * from a coroutine.
 */
#include "framework/network/Network.h"

#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "framework/network/WebRequestAwaiter.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"
#include "support/TickUntil.h"

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::Core::Network;
using Orvelle::Core::operator co_await;
using Orvelle::Testing::LocalHttpServer;
using Orvelle::Testing::TickUntil;

namespace {

class NetworkTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Network::Reset();
        Reachability::Reset();
    }
    void TearDown() override {
        Network::Reset();
        Reachability::Reset();
        EngineTest::TearDown();
    }

    /// Switches the probe on and points it at `server`.
    static void ProbeAt(const LocalHttpServer& server) {
        Network::SetEchoServer(server.Url());
        Network::SetCheckConnectionState(true);
    }

    // Waits for requests to arrive at the server, which says nothing about the answer having
    // reached the flag. Tests that need the flag tick for it separately.
    bool TickUntilRequests(const LocalHttpServer& server, int count) {
        return TickUntil(*runtime, [&] { return server.RequestCount() >= count; });
    }
};

} // namespace

TEST_F(NetworkTest, WithoutTheProbeTheFlagTurnsTrueInsideTheFirstCheck) {
    LocalHttpServer server(204);
    Network::SetEchoServer(server.Url());
    EXPECT_FALSE(Network::IsNetworkAvailable);
    Tick(10);
    EXPECT_FALSE(Network::IsNetworkAvailable) << "nothing sets the flag before a check";
    Network::CheckConnection();
    EXPECT_TRUE(Network::IsNetworkAvailable);
    Tick(400);
    EXPECT_EQ(server.RequestCount(), 0) << "the probe is off by default";
}

TEST_F(NetworkTest, TheProbeFollowsTheServerAndOnlyA200CountsAsOnline) {
    // A 204 is a success in HTTP terms, yet it has to turn the flag off just like a redirect or an
    // error.
    for (int status : {204, 301, 404}) {
        SCOPED_TRACE(status);
        // CheckConnection starts nothing while a probe loop is running, so each pass resets first
        // to get its own loop against its own server.
        Network::Reset();
        LocalHttpServer server(200);
        ProbeAt(server);
        Network::CheckConnection();
        ASSERT_TRUE(TickUntil(*runtime, [] { return Network::IsNetworkAvailable; }));
        double firstAnswer = Time::RealtimeSinceStartup();

        server.SetStatus(status);
        ASSERT_TRUE(TickUntil(*runtime, [] { return !Network::IsNetworkAvailable; }));
        // The first request's answer turned the flag true and the second one's turned it false, so
        // exactly two have been made.
        EXPECT_EQ(server.RequestCount(), 2);
        EXPECT_GE(Time::RealtimeSinceStartup() - firstAnswer, 5.0) << "probes are 5 s of real time apart";
        EXPECT_EQ(server.RequestLines().back(), "HEAD / HTTP/1.1");
    }
}

TEST_F(NetworkTest, AServerThatCannotBeReachedMeansNoNetwork) {
    Network::SetEchoServer("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/");
    Network::SetCheckConnectionState(true);
    // Set by hand because the flag is false after a reset, and the wait below would otherwise
    // succeed at once without any probe.
    Network::IsNetworkAvailable = true;
    Network::CheckConnection();
    EXPECT_TRUE(TickUntil(*runtime, [] { return !Network::IsNetworkAvailable; }));
}

TEST_F(NetworkTest, ADeviceWithoutConnectionWaitsASecondAndAsksNoServer) {
    LocalHttpServer server(200);
    ProbeAt(server);
    Reachability::SetInternetReachability(NetworkReachability::NotReachable);
    Network::IsNetworkAvailable = true;
    double start = Time::RealtimeSinceStartup();
    Network::CheckConnection();
    ASSERT_TRUE(TickUntil(*runtime, [] { return !Network::IsNetworkAvailable; }));
    EXPECT_NEAR(Time::RealtimeSinceStartup() - start, 1.0, 0.05);

    // Back online: the next probe comes 5 s later and asks the server.
    Reachability::SetInternetReachability(NetworkReachability::ReachableViaLocalNetwork);
    ASSERT_TRUE(TickUntil(*runtime, [] { return Network::IsNetworkAvailable; }));
    EXPECT_EQ(server.RequestCount(), 1);
    // One second until the offline verdict plus five until the next probe makes at least six from
    // the start.
    EXPECT_GE(Time::RealtimeSinceStartup() - start, 6.0);
}

TEST_F(NetworkTest, ASecondCheckStartsNothingAndAStoppedProbeStaysStopped) {
    LocalHttpServer server(200);
    ProbeAt(server);
    Network::CheckConnection();
    Network::CheckConnection();
    ASSERT_TRUE(TickUntilRequests(server, 1));
    ASSERT_TRUE(TickUntil(*runtime, [] { return Network::IsNetworkAvailable; }));
    // Gives a second loop, if there were one, some frames in which to send its own request before
    // the count is checked.
    Tick(30);
    EXPECT_EQ(server.RequestCount(), 1) << "one probe loop only";

    Network::StopCheckConnection();
    server.SetStatus(204);
    Network::CheckConnection();
    // This wait has to run out without a second request. The server answers 204 by now, so a new
    // probe would also turn the flag false, which the last check would show.
    EXPECT_FALSE(TickUntil(
        *runtime, [&] { return server.RequestCount() > 1; }, 1.5));
    EXPECT_TRUE(Network::IsNetworkAvailable) << "a stopped probe keeps its last answer";
}

TEST_F(NetworkTest, AwaitingTheOperationResumesOnceTheRequestIsDone) {
    LocalHttpServer server(204);
    long seen = -1;
    // The captures of a coroutine lambda live in the closure object and not in the coroutine
    // frame, so body must outlive the task. Declaring task after body ensures that, as locals are
    // destroyed in reverse order.
    auto body = [&]() -> Task<void> {
        auto request = WebRequest::Head(server.Url());
        co_await request->SendWebRequest();
        seen = request->ResponseCode();
    };
    Task<void> task = body();
    // The response code is read only after the co_await, so seen cannot have changed before the
    // runtime ticks.
    EXPECT_EQ(seen, -1);
    ASSERT_TRUE(TickUntil(*runtime, [&] { return task.IsCompleted(); }));
    EXPECT_EQ(seen, 204);
    EXPECT_FALSE(task.IsFaulted());
}
