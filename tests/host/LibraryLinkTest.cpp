// The host running the library: events reach the library's bus, and the library's calls
// into the Java part come back to the host as commands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host.h"
#include "LibraryLink.h"
#include "Scenario.h"
#include "core/CommonFunction.h"
#include "core/NativeHelper.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"

namespace {

using testing::HasSubstr;

class LibraryLinkTest : public testing::Test {
 protected:
  // The link and the host are locals of the test body, so both are gone before the engine is
  // reset.
  void TearDown() override { testsupport::EngineHarness::resetEngine(); }
};

// No launch hook is set here, so the first scene is the one the library's own start-up enters,
// LoadingScene, where a host without the link enters a plain Scene.
TEST_F(LibraryLinkTest, DefaultScenarioLaunchesTheLibraryThroughItsStartUp) {
  std::string path = host::findScenario("default.json", "");
  ASSERT_FALSE(path.empty());
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::loadScenarioFile(path, scenario, error)) << error;
  host::HostOptions options;
  // The scenario's API server needs an address to itself; a run on one already in use fails.
  options.apiAddress = testsupport::testLoopbackAddress();
  host::Host h(scenario, options);
  host::LibraryLink link(h);
  EXPECT_EQ(h.run(), 0);
  EXPECT_THAT(h.traceText(), HasSubstr("scene entered: Scene (LoadingScene)"));
}

// A full round trip: event 17 at 0.1 s reaches the listener through the bus, the listener's
// request goes out through the Java bridge and comes back to the host as the command zone.ping,
// and that releases event 100 another 0.1 s later.
TEST_F(LibraryLinkTest, ScenarioEventsGoThroughTheBusAndCommandsReleaseReplies) {
  host::Scenario scenario;
  std::string error;
  ASSERT_TRUE(host::parseScenario(R"({"duration": 1,
      "steps": [{"at": 0.1, "event": 17, "text": "{\"room\":1}"},
                {"on": "zone.ping", "events": [{"event": 100, "text": "pong", "after": 0.1}]}]})",
                                  scenario, error))
      << error;
  host::Host h(scenario, host::HostOptions());
  host::LibraryLink link(h);
  std::vector<std::string> seen;
  // Launches into a bare scene in place of the library's start-up, and registers the listener
  // before the first event is due.
  h.setLaunchHook([&] {
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    CommonFunction::SetEventReceiveState(false);
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        CommonFunction::GLOBAL_GAME_EVENT, [&](engine::EventCustom* e) {
          auto* data = static_cast<GameEventData*>(e->getUserData());
          // An event may carry no text; the dash avoids building a string from a null pointer.
          seen.push_back(std::to_string(data->eventId) + ":" + (data->text ? data->text : "-"));
          // Only event 17 sends the request. Answering the reply as well would send a second one
          // and break the count below.
          if (data->eventId == 17) NativeHelper::sendZoneExtensionRequest("zone.ping", "1700000000");
        });
  });
  EXPECT_EQ(h.run(), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"17:{\"room\":1}", "100:pong"}));
  ASSERT_EQ(link.bridge().countOf("sendZoneExtensionRequest"), 1u);
  // The bridge joins a call's arguments with a bar: the command's name, then its parameters.
  EXPECT_EQ(link.bridge().callsTo("sendZoneExtensionRequest")[0].argsText(), "zone.ping|1700000000");
}

}  // namespace
