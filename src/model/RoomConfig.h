#pragma once
// One kind of table of a lobby tab, its bet options, and the state update of a room.
#include <cstdint>
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "model/ModelTypes.h"

// One bet or chip option of a table.
class PriceItem : public IJsonSerializable {
 public:
  PriceItem() = default;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  int getStatus() const { return status; }  // only 1 is offered as a bet button
  int32_t getPrice() const { return price; }
  const std::string& getDisplay() const { return display; }

 private:
  int id = -1;
  int status = -1;
  int32_t price = -1;
  std::string display = "-1";
};

// The state one room takes from a room-states update.
class RoomState : public IJsonSerializable {
 public:
  RoomState() = default;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  int getState() const { return state; }

 private:
  int id = -1;
  int state = -1;
};

class RoomConfig : public IJsonSerializable {
 public:
  RoomConfig() = default;
  ~RoomConfig() override;
  void Deserialize(Json::Value& in) override;

  int getId() const { return id; }
  const std::string& getDisplayName() const { return displayName; }
  int32_t getPrice() const { return price; }
  int32_t getMinRequire() const { return minRequire; }
  int getMoneyType() const { return moneyType; }
  ROOM_STATE getRoomState() const { return roomState; }
  void setRoomState(ROOM_STATE state) { roomState = state; }
  bool isRoomVisible() const { return roomState != ROOM_STATE_HIDDEN; }
  const std::vector<PriceItem*>& getListPrices() const { return listPrices; }
  PriceItem* getPriceItem(int32_t price) const;

  // Styled JSON {"id", "moneyType"}: the parameters of the lobby's join and matching requests.
  std::string getRequestRoomJson() const;

 private:
  int id = -1;
  std::string displayName;
  int32_t price = 0;
  int32_t minRequire = 0;
  int moneyType = 0;
  std::vector<PriceItem*> listPrices;
  ROOM_STATE roomState = ROOM_STATE_HIDDEN;  // until room states arrive
};
