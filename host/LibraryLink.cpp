#include "LibraryLink.h"

#include "app/AppWiring.h"
#include "core/AppLifecycle.h"
#include "core/CommonFunction.h"
#include "engine/HttpClient.h"
#include "engine/SettingsStore.h"
#include "framework/GameBaseLayer.h"
#include "platform/JavaBridge.h"
#include "platform/RecordingJavaBridge.h"

namespace host {

LibraryLink::LibraryLink(Host& host) : bridge_(std::make_unique<platform::RecordingJavaBridge>()) {
  // Each run starts as a freshly installed app: no saved log-in, no log-in state.
  engine::SettingsStore::resetForTesting();
  GameBaseLayer::resetLoginStateForTesting();
  engine::HttpClient::getInstance()->reset();
  platform::setJavaBridge(bridge_.get());
  // Server commands are named by their first argument; every other Java call by its method.
  bridge_->setCallHandler([&host](const platform::JavaCall& call) {
    if (call.methodName == "sendZoneExtensionRequest" || call.methodName == "sendRoomExtensionRequest") {
      host.onCommand(call.arg(0), call.arg(1));
    } else {
      host.onCommand(call.methodName, call.argsText());
    }
  });
  host.setGameEventHook([](int id, const std::string* text) {
    CommonFunction::SendBroadCastGameEvent(id, text ? text->c_str() : nullptr);
  });
  host.setLaunchHook([] { app::startApplication(); });
}

LibraryLink::~LibraryLink() {
  platform::setJavaBridge(nullptr);
  AppLifecycle::destroyForTesting();
  CommonFunction::resetForTesting();
  GameBaseLayer::resetLoginStateForTesting();
  engine::SettingsStore::resetForTesting();
}

}  // namespace host
