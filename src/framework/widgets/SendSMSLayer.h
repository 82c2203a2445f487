#pragma once
// The SMS dialog: the player picks a mobile network, reads the SMS to send and sends it
// through the phone. The syntaxes are copied: the records stay with whoever holds them and
// may be replaced while the dialog is open.
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/RichText.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/widgets/TouchList.h"

class SMSSyntax;

class SendSMSLayer : public engine::Layer {
 public:
  static constexpr float PANEL_WIDTH = 1022.f;
  static constexpr float PANEL_HEIGHT = 648.f;
  static constexpr int Z_ORDER = 5;

  struct Syntax {
    std::string command;
    std::string number;
    std::string providerImage;
  };

  // noUserName: the message is the command alone; noSpace: no space between the command and
  // the user name. Null when a picture is missing.
  static SendSMSLayer* create(std::string title, const std::vector<SMSSyntax*>& syntaxes, bool noUserName,
                              bool noSpace);
  const char* typeName() const override { return "SendSMSLayer"; }

  // The SMS text for a syntax: the command, then (unless noUserName) the user name, with
  // one space between them unless noSpace. The instruction shows the same text.
  static std::string composeMessage(const std::string& command, const std::string& userName, bool noUserName,
                                    bool noSpace);

  int getSelectedIndex() const { return selectedIndex_; }
  const std::vector<Syntax>& getSyntaxes() const { return syntaxes_; }
  engine::ui::Scale9Sprite* getPanel() const { return panel_; }
  engine::Label* getHintLabel() const { return hint_; }
  // Null until a network is chosen.
  engine::ui::RichText* getInstruction() const { return instruction_; }
  engine::Sprite* getSelectBorder() const { return border_; }
  // Null for a syntax whose picture is missing.
  engine::Sprite* getNetworkButton(int index) const;
  engine::Sprite* getSendButton() const { return sendButton_; }
  engine::Sprite* getCancelButton() const { return cancelButton_; }

  void chooseNetwork(int index);
  void sendClicked();
  void cancelClicked();

  SendSMSLayer() = default;

 private:
  bool initWith(const std::string& title, const std::vector<SMSSyntax*>& syntaxes, bool noUserName,
                bool noSpace);
  bool addNetworkButtons();
  void showInstruction(const Syntax& syntax);
  void closeOnNextFrame();

  std::vector<Syntax> syntaxes_;
  bool noUserName_ = false;
  bool noSpace_ = false;
  int selectedIndex_ = -1;
  bool closing_ = false;
  engine::ui::Scale9Sprite* panel_ = nullptr;
  engine::Label* hint_ = nullptr;
  engine::ui::RichText* instruction_ = nullptr;
  engine::Sprite* border_ = nullptr;
  std::vector<engine::Sprite*> networkButtons_;
  engine::Sprite* sendButton_ = nullptr;
  engine::Sprite* cancelButton_ = nullptr;
  widgets::TouchList buttons_;
};
