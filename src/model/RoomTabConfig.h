#pragma once
// A lobby tab of one game: its chip rooms or its premium rooms.
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "model/RoomConfig.h"

class RoomTabConfig : public IJsonSerializable {
 public:
  RoomTabConfig() = default;
  ~RoomTabConfig() override;
  void Deserialize(Json::Value& in) override;

  const std::string& getTabName() const { return tabName; }
  int getStatus() const { return status; }  // -1 hidden, 0 greyed, 1 usable
  bool isDefault() const { return defaultTab; }
  void setDefault(bool value) { defaultTab = value; }
  const std::vector<RoomConfig*>& getListRooms() const { return listRooms; }

  RoomConfig* getRoomConfig(int id) const;
  // The cheapest room, the earliest among equal prices; null for an empty tab.
  RoomConfig* getMinRoomConfig() const;

 private:
  std::string tabName;
  int status = -1;
  bool defaultTab = false;
  std::vector<RoomConfig*> listRooms;
};
