/*
 * Checks which addresses Application::OpenURL passes on to the installed opener. The fixture's
 * opener just appends to a vector, and the tests compare that vector with the last recorded
 * address and the log.
 */
#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Engine::Application;

namespace {

class OpenURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this, so TearDown has to reset Application before the fixture goes
        // away.
        Application::SetURLOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override { Application::Reset(); }

    std::vector<std::string> opened;
    Engine::LogCapture log;
};

} // namespace

TEST_F(OpenURLTest, OnlyWebPagesReachThePlatformEveryAddressIsRecorded) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (Case c : {Case{"https://orvelle.example/privacy", true}, Case{"http://orvelle.example", true},
                   Case{"market://details?id=com.orvelle.arena", false}, Case{"file:///etc/passwd", false},
                   Case{"", false}}) {
        opened.clear();
        Application::OpenURL(c.url);
        EXPECT_EQ(Application::LastOpenedURL(), c.url);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
    EXPECT_TRUE(log.Has("No application opens \"market://details?id=com.orvelle.arena\" on this platform"));
}

TEST_F(OpenURLTest, WithoutAnOpenerNothingIsOpened) {
    // An empty function replaces the fixture's recorder, so the log is the one place where the
    // request can still be seen.
    Application::SetURLOpener({});
    Application::OpenURL("https://orvelle.example/privacy");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Has("Open URL: https://orvelle.example/privacy"));
}
