#pragma once
// The currency exchange: a grid of packages the server offers (Zubo for chips, or the
// other way round), each exchanged after an optional confirmation.
#include <memory>
#include <vector>

#include "account/AccountScreen.h"
#include "engine/Button.h"
#include "model/Exchange.h"

class ExchangeScene : public AccountScreen {
 public:
  static constexpr size_t GRID_PLACES = 6;  // two rows of three

  static engine::Scene* createScene(GAME_TYPE gameType);
  static ExchangeScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "ExchangeScene"; }

  void onReceivedExchangeInfo(const char* text) override;
  void onSuccessExchangeInfo(const char* text) override;

  void touchExchangeEvent(engine::Ref* sender, engine::ui::TouchEventType type);
  void agreeExchange();
  void notAgreeExchange();

  // ---- state, for tests
  const Exchange* getExchange() const { return exchange.get(); }
  int getChosenIndex() const { return chosenIndex; }
  const std::vector<engine::ui::Button*>& getTiles() const { return tiles; }

 protected:
  ExchangeScene();
  void resetState() override;

 private:
  void reloadDataForExchangeGUI();
  void clearTiles();

  std::unique_ptr<Exchange> exchange;
  int chosenIndex = -1;
  int chosenId = -1;  // copied, so a later reply cannot change what is exchanged
  std::vector<engine::ui::Button*> tiles;
};
