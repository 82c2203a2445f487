// The scenario's API server: it owns its address alone, and a run leaves no connection to it
// open behind.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "FixtureServer.h"
#include "Host.h"
#include "Scenario.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/EngineHarness.h"
#include "support/Loopback.h"

namespace {

using testing::HasSubstr;

const std::map<std::string, std::string> kRoutes = {{"GET /game/bootstrap", "bootstrap.json"}};

std::string fixtures() {
  return host::findHostPath("fixtures", "");
}

TEST(FixtureServerTest, ASecondServerOnTheSameAddressIsRefused) {
  host::FixtureServer first;
  host::FixtureServer second;
  std::string error;
  const std::string address = testsupport::testLoopbackAddress();
  ASSERT_TRUE(first.start(kRoutes, fixtures(), address, error)) << error;
  EXPECT_FALSE(second.start(kRoutes, fixtures(), address, error));
  EXPECT_THAT(error, HasSubstr(address + ":9000 is in use"));
  // Another address is free.
  host::FixtureServer other;
  EXPECT_TRUE(other.start(kRoutes, fixtures(), testsupport::testLoopbackAddress("other"), error)) << error;
}

TEST(FixtureServerTest, AHostRunOnAnAddressInUseFails) {
  host::FixtureServer taken;
  std::string error;
  const std::string address = testsupport::testLoopbackAddress();
  ASSERT_TRUE(taken.start(kRoutes, fixtures(), address, error)) << error;
  host::Scenario scenario;
  ASSERT_TRUE(host::parseScenario(R"({"duration": 0.1, "http": {"GET /game/bootstrap": "bootstrap.json"}})",
                                  scenario, error))
      << error;
  host::HostOptions options;
  options.apiAddress = address;
  host::Host h(scenario, options);
  EXPECT_EQ(h.run(), 1);
  EXPECT_THAT(h.traceText(), HasSubstr(address + ":9000 is in use"));
  testsupport::EngineHarness::resetEngine();
}

// TCP connections to address:9000 in /proc/net/tcp that are neither listening nor waiting
// out their close: a keep-alive connection left open shows here.
int openConnectionsTo(const std::string& hexAddress) {
  std::ifstream tcp("/proc/net/tcp");
  std::string line;
  std::getline(tcp, line);
  int open = 0;
  while (std::getline(tcp, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state;
    fields >> slot >> local >> remote >> state;
    const bool touches = remote == hexAddress + ":2328" || local == hexAddress + ":2328";
    if (touches && state != "0A" && state != "06") ++open;
  }
  return open;
}

TEST(FixtureServerTest, ARunClosesItsConnectionsToTheServerBeforeStoppingIt) {
  std::ifstream probe("/proc/net/tcp");
  if (!probe) GTEST_SKIP() << "no /proc/net/tcp";
  host::Scenario scenario;
  std::string error;
  // One request through the engine's HTTP client, which keeps its connection alive.
  ASSERT_TRUE(host::parseScenario(R"({"duration": 0.2, "http": {"GET /game/bootstrap": "bootstrap.json"}})",
                                  scenario, error))
      << error;
  host::HostOptions options;
  const std::string address = testsupport::testLoopbackAddress();
  options.apiAddress = address;
  host::Host h(scenario, options);
  h.setLaunchHook([address] {
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    auto* request = new engine::HttpRequest();
    request->setUrl("http://" + address + ":9000/game/bootstrap");
    request->setResponseCallback([](engine::HttpClient*, engine::HttpResponse*) {});
    engine::HttpClient::getInstance()->send(request);
    request->release();
  });
  EXPECT_EQ(h.run(), 0) << h.traceText();
  EXPECT_THAT(h.traceText(), HasSubstr("API server answered GET /game/bootstrap"));
  in_addr parsed{};
  ASSERT_EQ(::inet_pton(AF_INET, address.c_str(), &parsed), 1);
  // The address as the kernel prints it: its four bytes in memory order, read as a number.
  EXPECT_EQ(openConnectionsTo(engine::formatString("%08X", parsed.s_addr)), 0);
  testsupport::EngineHarness::resetEngine();
}

}  // namespace
