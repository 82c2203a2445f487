// The layout of the Sâm table: the five seats with their card backs and open-card rows; the
// table, the buttons, the start widgets and the hand row are the shedding rooms' own.
#include "core/GlobalConstant.h"
#include "engine/Director.h"
#include "framework/GameBaseLayer.h"
#include "games/sam/CommonConstant.h"
#include "games/sam/HandRowLayout.h"
#include "games/sam/PlayerInfoSprite.h"
#include "games/sam/SamButtonSprite.h"
#include "games/sam/SamRoomScene.h"

namespace Sam {

namespace {

// The seats' places on the window: the local player bottom left, then right, top right, top
// left and left.
const engine::Vec2 kSeatPlaces[CommonConstant::MAX_PLAYER] = {
    {0.1328f, 0.1295f}, {0.936f, 0.6066f}, {0.75f, 0.8677f}, {0.35f, 0.8677f}, {0.0657f, 0.6086f}};

}  // namespace

void SamRoomScene::createListPlayerOnBoard() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const float centreY = origin.y + visible.height / 2;
  const engine::Size dust = CommonConstant::DUST_CARD_SIZE;
  for (int i = 0; i < CommonConstant::MAX_PLAYER; ++i) {
    // Seats 1 and 2 have their card back left of the widget, seats 3 and 4 right of it.
    const auto side = i == 0   ? SamRoomHooks::Flow::BadgeSide::NONE
                      : i <= 2 ? SamRoomHooks::Flow::BadgeSide::LEFT
                               : SamRoomHooks::Flow::BadgeSide::RIGHT;
    SamHiddenCardSprite* back = shedding.createSeat(i, kSeatPlaces[i], side);

    std::vector<OpenCardNode*> row;
    if (i != 0) {
      std::vector<OpenCardNode*> created;
      for (int k = 0; k < CommonConstant::MAX_PLAY_CARD; ++k) {
        OpenCardNode* slot = OpenCardNode::create(CommonConstant::DUST_CARD_SCALE);
        created.push_back(slot);
      }
      if (i == 2) {
        // The column at the badge is created last so that it lies over the one half a card
        // to its left: row slots 0 to 4 are the sixth to tenth created.
        row.assign(created.begin() + 5, created.end());
        row.insert(row.end(), created.begin(), created.begin() + 5);
      } else {
        row = created;
      }
      for (int k = 0; k < CommonConstant::MAX_PLAY_CARD; ++k) {
        OpenCardNode* slot = row[static_cast<size_t>(k)];
        const float j = static_cast<float>(k % 5);
        const engine::Vec2 at = back->getPosition();
        switch (i) {
          case 1:
            slot->setPosition(at.x, centreY + 2.5f * dust.height - static_cast<float>(k) * dust.height / 2);
            break;
          case 4:
            slot->setPosition(at.x, centreY + 2.75f * dust.height - static_cast<float>(k) * dust.height / 2);
            break;
          case 2:
            slot->setPosition(k < 5 ? at.x : at.x - dust.width / 2, at.y - j * dust.height / 2);
            break;
          default:
            slot->setPosition(k < 5 ? at.x : at.x + dust.width / 2, at.y - j * dust.height / 2);
            break;
        }
      }
      // Added in the order created: the later ones are drawn over the earlier ones.
      for (OpenCardNode* slot : created) {
        addChild(slot, 2);
        slot->setCardGray(true);
        slot->displayForCard(nullptr);
      }
    }
    shedding.openCardRows.push_back(row);
  }
}

engine::Vec2 SamRoomHooks::handSlotPosition(int index, const engine::Size& visible, float cardWidth,
                                            float scale) {
  return getHandSlotPosition(index, visible, cardWidth, scale);
}

}  // namespace Sam
