#pragma once
// The Bầu Cua room's pictures at sizes of their own, so that its squares, chips, buttons
// and seats lie apart as on a phone and a tap finds the node it aims at. An asset catalogue
// for SpriteFrameCache::loadCatalogue; the room tests and the room fuzzer load it.

namespace BauCua {
namespace roomtest {

inline const char* const kRoomPictures = R"({"frames": {
  "baucua_inner_normal.png": [900, 480], "baucua_inner_vip.png": [900, 480], "square.png": [200, 150],
  "square_win.png": [200, 150], "avatar_background.png": [130, 160], "small_square.png": [60, 60],
  "dia_xanh.png": [200, 200], "dia_do.png": [200, 200], "bat.png": [150, 150], "xuc_xac.png": [40, 40],
  "btn_nhacai.png": [120, 40], "btn_datlai.png": [120, 50], "btn_gapdoi.png": [120, 50],
  "exit_btn.png": [60, 60], "exit_btn_select.png": [60, 60], "icon_chat.png": [60, 60], "users.png": [50, 50],
  "chip_0.png": [60, 60], "chip_1.png": [60, 60], "chip_2.png": [60, 60], "chip_3.png": [60, 60],
  "wing_big.png": [300, 40]}})";

}  // namespace roomtest
}  // namespace BauCua
