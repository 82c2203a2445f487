#pragma once
// The shared shape of the shop, cash-out and exchange groups: a header, then the group's
// packages under "listPackages".
#include <string>
#include <vector>

#include "core/IJsonSerializable.h"
#include "core/JsonRead.h"

template <class Item>
class OfferGroup : public IJsonSerializable {
 public:
  ~OfferGroup() override { jsonread::deleteAll(packages); }

  void Deserialize(Json::Value& in) override {
    jsonread::Reader reader(in);
    reader.read("id", id, -1);
    reader.read("status", status, -1);
    reader.read("platform", platform, 0);
    reader.read("version", version, "");
    reader.read("isDefault", defaultGroup, false);
    reader.read("displayName", displayName, "");
    reader.readArray("listPackages", packages);
    readMore(reader);
  }

  int getId() const { return id; }
  int getStatus() const { return status; }  // -1: not offered, the screen hides the tab
  int getPlatform() const { return platform; }
  const std::string& getVersion() const { return version; }
  bool isDefault() const { return defaultGroup; }
  const std::string& getDisplayName() const { return displayName; }

 protected:
  // Keys a group reads after its packages.
  virtual void readMore(jsonread::Reader& reader) { (void)reader; }

  std::vector<Item*> packages;

 private:
  int id = -1;
  int status = -1;
  int platform = 0;
  std::string version;
  bool defaultGroup = false;
  std::string displayName;
};
