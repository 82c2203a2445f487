#pragma once
// Cash-out: the player redeems the premium balance for a prepaid phone card (pick a network
// and a card value, confirm) or for goods (tap an item). When the balance suffices the
// confirmation screen is pushed on top; this screen stays beneath and asks the server for
// its offers only on its first entry.
//
// Sources: CashOutScene.cpp (frame, event 78, tabs, confirm), CashOutRows.cpp (the network,
// card and goods rows, the goods pictures).
#include <memory>
#include <vector>

#include "account/AccountScreen.h"
#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "model/CashOut.h"

class CashOutScene : public AccountScreen {
 public:
  static engine::Scene* createScene(GAME_TYPE gameType);
  static CashOutScene* create(GAME_TYPE gameType);
  const char* typeName() const override { return "CashOutScene"; }

  // ---- events
  void onReceivedCashOutInfo(const char* text) override;
  void onSuccessLoadImage(const char* url) override;
  void onFailLoadImage(const char* url) override;

  // ---- selections and buttons
  void onChangeProvider(int index);
  void onChangeCard(int index);
  void buttonConfirmClicked();
  void touchCardProviderEvent(engine::Ref* sender, engine::ui::TouchEventType type);
  void touchCardEvent(engine::Ref* sender, engine::ui::TouchEventType type);
  void touchGoodEvent(engine::Ref* sender, engine::ui::TouchEventType type);

  // A covered cash-out screen leaves the server's custom errors to the pushed confirmation.
  bool isCovered() const { return !isScreenOfRunningScene(); }

  // ---- state, for tests
  const CashOutCard* getCardGroup() const { return cardGroup.get(); }
  const CashOutGood* getGoodGroup() const { return goodGroup.get(); }
  int getSelectedProvider() const { return selectedProvider; }
  int getSelectedCard() const { return selectedCard; }
  engine::Sprite* getCardTab() const { return cardTab; }
  engine::Sprite* getGoodTab() const { return goodTab; }
  engine::Node* getCardPanel() const { return cardPanel; }
  engine::Node* getGoodPanel() const { return goodPanel; }
  engine::Sprite* getConfirmButton() const { return confirmButton; }
  engine::ui::ScrollView* getProviderRow() const { return providerRow; }
  engine::ui::ScrollView* getCardRow() const { return cardRow; }
  engine::ui::ScrollView* getGoodRow() const { return goodRow; }
  // By list index; null for an entry that is not shown.
  const std::vector<engine::ui::Button*>& getProviderButtons() const { return providerButtons; }
  const std::vector<engine::ui::Button*>& getCardButtons() const { return cardButtons; }
  const std::vector<engine::ui::Button*>& getGoodButtons() const { return goodButtons; }

 protected:
  CashOutScene();
  void resetState() override;
  void createContent() override;
  void onNodeClicked(engine::Node* node) override;

 private:
  void createCardPanel();
  void createGoodPanel();
  void reloadDataForPrepaidCardGUI();
  void reloadDataForGoodsGUI();
  void clearRows();
  engine::ui::Button* goodButtonOf(const char* url) const;
  // Pushes the confirmation screen over this one through a 0.5 s fade.
  void pushConfirmation(engine::Scene* scene);

  std::unique_ptr<CashOutCard> cardGroup;
  std::unique_ptr<CashOutGood> goodGroup;
  int selectedProvider = -1;
  int selectedCard = -1;
  engine::Sprite* cardTab = nullptr;
  engine::Sprite* goodTab = nullptr;
  engine::Node* cardPanel = nullptr;
  engine::Node* goodPanel = nullptr;
  engine::ui::Scale9Sprite* cardBackground = nullptr;
  engine::ui::Scale9Sprite* innerPanel = nullptr;
  engine::Sprite* confirmButton = nullptr;
  engine::ui::ScrollView* providerRow = nullptr;
  engine::ui::ScrollView* cardRow = nullptr;
  engine::ui::ScrollView* goodRow = nullptr;
  std::vector<engine::ui::Button*> providerButtons;
  std::vector<engine::ui::Button*> cardButtons;
  std::vector<engine::ui::Button*> goodButtons;
};
