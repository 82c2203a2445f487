#include "core/CommonFunction.h"

#include <utility>

#include "core/CJsonSerializer.h"
#include "core/DeviceInfo.h"
#include "core/GameUtils.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

const char* const CommonFunction::GLOBAL_GAME_EVENT = "GLOBAL_GAME_EVENT";

// Events are held from load until the first screen has finished its entry transition.
bool CommonFunction::_isPending = true;
std::vector<CommonFunction::PendingEvent> CommonFunction::_listPendingEvents;

namespace {

CommonFunction::DeviceInfoReceiver& deviceInfoReceiver() {
  static CommonFunction::DeviceInfoReceiver receiver;
  return receiver;
}

// True while SetEventReceiveState(false) is replaying the queue.
bool replaying = false;

const char* boolText(bool value) {
  return value ? "true" : "false";
}

}  // namespace

void CommonFunction::dispatchNow(int eventId, const char* text) {
  engine::EventCustom event(GLOBAL_GAME_EVENT);
  GameEventData data;
  data.eventId = eventId;
  data.text = text;
  event.setUserData(&data);
  engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void CommonFunction::SendBroadCastGameEvent(int eventId, const char* text) {
  std::optional<std::string> copy;
  if (text) copy = std::string(text);
  engine::log("_isPending : %s", boolText(_isPending));
  if (_isPending) {
    _listPendingEvents.push_back(PendingEvent{eventId, std::move(copy)});
    return;
  }
  dispatchNow(eventId, copy ? copy->c_str() : nullptr);
}

void CommonFunction::SetEventReceiveState(bool pending) {
  _isPending = pending;
  engine::log("SetEventReceiveState : _isPending %s", boolText(pending));
  if (pending) return;
  // A release asked for by a handler during a replay (a popup screen entering, say) only
  // clears the flag: the running replay delivers what has queued up, after the events it
  // has already taken, so that the arrival order holds.
  if (replaying) return;
  replaying = true;
  while (!_isPending && !_listPendingEvents.empty()) {
    std::vector<PendingEvent> taken;
    taken.swap(_listPendingEvents);
    // Every taken event is dispatched, even if a handler holds events again meanwhile.
    for (PendingEvent& e : taken) dispatchNow(e.eventId, e.text ? e.text->c_str() : nullptr);
  }
  replaying = false;
}

void CommonFunction::PushImageData(engine::Image* image, const char* url) {
  // A picture that did not decode (or arrived without bytes or link) is a failed download:
  // whatever is cached under the name stays, and the screens hear event 81 instead of 80.
  if (!url || !image || !image->isValid()) {
    SendBroadCastGameEvent(GAME_EVENT_LOAD_IMAGE_FAIL, url);
    return;
  }
  const std::string link = url;
  const std::string key = GameUtils::getImageNameFromUrl(link.c_str());
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  cache->removeTextureForKey(key);
  cache->addImage(image, key);
  SendBroadCastGameEvent(GAME_EVENT_LOAD_IMAGE_SUCCESS, link.c_str());
}

void CommonFunction::updateDeviceInfo(const char* json) {
  if (!json) return;
  auto* info = new DeviceInfo();
  if (!CJsonSerializer::Deserialize(info, json)) {
    delete info;
    return;
  }
  if (deviceInfoReceiver()) {
    deviceInfoReceiver()(info);
  } else {
    delete info;
  }
}

void CommonFunction::setDeviceInfoReceiver(DeviceInfoReceiver receiver) {
  deviceInfoReceiver() = std::move(receiver);
}

void CommonFunction::resetForTesting() {
  _isPending = true;
  _listPendingEvents.clear();
  replaying = false;
  deviceInfoReceiver() = nullptr;
}
