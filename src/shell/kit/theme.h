// The game's colours, text sizes and drawing layers: a moonlit seaside, round and bright on a deep night sky.
#pragma once

#include "engine/math.h"

namespace veyra::theme {

inline constexpr Color kInk = Color::Hex(0x2B2350);
inline constexpr Color kInkSoft = Color::Hex(0x675E8C);  ///< Captions on a card.
inline constexpr Color kNight = Color::Hex(0x1B1740);
inline constexpr Color kDusk = Color::Hex(0x3D3490);
inline constexpr Color kHorizon = Color::Hex(0xB06FB8);
inline constexpr Color kCard = Color::Hex(0xFFF6E5);
inline constexpr Color kCardEdge = Color::Hex(0xC9B48C);
inline constexpr Color kWell = Color::Hex(0xF2E4C9);  ///< A sunken area of a card.
inline constexpr Color kHeader = Color::Hex(0x4B45B8);
inline constexpr Color kGold = Color::Hex(0xFFC857);
inline constexpr Color kViolet = Color::Hex(0xA06BFF);
inline constexpr Color kSky = Color::Hex(0x5AB0FF);
inline constexpr Color kTeal = Color::Hex(0x3ED6C5);
inline constexpr Color kCoral = Color::Hex(0xFF7A8A);
inline constexpr Color kAlert = Color::Hex(0xC22F4A);    ///< Warning words on a card.
inline constexpr Color kSuccess = Color::Hex(0x0F7F72);  ///< Good news on a card.
inline constexpr Color kDim = Color::Hex(0x0E0B28, 0.72f);

constexpr Color RarityColor(int stars) { return stars >= 5 ? kGold : stars == 4 ? kViolet : kSky; }

inline constexpr float kTitleSize = 24;
inline constexpr float kHeadingSize = 19;
inline constexpr float kBodySize = 15;
inline constexpr float kCaptionSize = 12;

inline constexpr float kMargin = 14;         ///< From the window's edge.
inline constexpr float kControlHeight = 40;  ///< No control is smaller than 36 either way.
inline constexpr float kCardRadius = 18;
inline constexpr float kHeaderHeight = 46;
inline constexpr float kTopBarHeight = 58;
inline constexpr float kBottomBarHeight = 66;

/// For Node::SetLayer among the children of a scene's root, and of the root that survives scene changes.
namespace layer {
inline constexpr int kBackdrop = -10;
inline constexpr int kScreen = 0;
inline constexpr int kFullScreen = 10;  ///< What covers a screen and its bars: the shop, the map.
inline constexpr int kDialog = 20;
inline constexpr int kReveal = 30;
inline constexpr int kStartUp = 40;
inline constexpr int kOverStartUp = 50;  ///< The terms, and dialogs that can open over a reveal.
inline constexpr int kBlocker = 60;
inline constexpr int kAdvert = 70;
inline constexpr int kBusy = 80;
inline constexpr int kPopup = 90;
inline constexpr int kSceneCover = 100;
}  // namespace layer

}  // namespace veyra::theme
