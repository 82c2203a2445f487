#pragma once
// A social-network friend the player can invite, as the app's Java part lists them.
#include <string>

#include "core/IJsonSerializable.h"

class FacebookUserInfo : public IJsonSerializable {
 public:
  FacebookUserInfo() = default;
  void Deserialize(Json::Value& in) override;
  // A record of the same friend, for a holder that must outlive the list it came from.
  FacebookUserInfo* copy() const;

  const std::string& getUserName() const { return name; }
  const std::string& getFacebookId() const { return id; }
  const std::string& getAvatarLink() const { return picture; }
  bool isInstalled() const { return installed; }

 private:
  std::string name;
  std::string id;
  std::string picture;
  bool installed = false;
};

// Called by a friend cell when its checkbox changes.
class InviteFriendDelegate {
 public:
  virtual void onCheckChange() = 0;

 protected:
  ~InviteFriendDelegate() = default;
};
