// The one look of every screen: colours, text styles and what is drawn over what.
#pragma once

#include "platform/ui/graphics.h"

namespace sb::kit {

inline constexpr Color kInk = Hex(0x1B1533);
inline constexpr Color kPanel = Hex(0x2C2354);
inline constexpr Color kRaised = Hex(0x453A82);
inline constexpr Color kCream = Hex(0xFFF4DC);
inline constexpr Color kGold = Hex(0xFFC53D);
inline constexpr Color kBloom = Hex(0xFF6FAE);
inline constexpr Color kConfirm = Hex(0x3FCF95);
inline constexpr Color kDanger = Hex(0xFF4E66);
inline constexpr Color kAd = Hex(0x3FA7FF);
inline constexpr Color kMuted = Hex(0xC3B6F2);

// A radius that makes a pill or a disc of any box.
inline constexpr float kRound = 1000;

struct TextStyle {
  float size;
  Color color = kCream;
  bool outline = false;
  Label::Align align = Label::Align::Center;
  bool wrap = true;

  constexpr TextStyle Sized(float newSize) const { return {newSize, color, outline, align, wrap}; }
  constexpr TextStyle In(Color newColor) const { return {size, newColor, outline, align, wrap}; }
  constexpr TextStyle Outlined() const { return {size, color, true, align, wrap}; }
  constexpr TextStyle Left() const { return {size, color, outline, Label::Align::Start, wrap}; }
  constexpr TextStyle Right() const { return {size, color, outline, Label::Align::End, wrap}; }
  constexpr TextStyle OneLine() const { return {size, color, outline, align, false}; }
};

inline constexpr TextStyle kBanner{100, kGold, true};  // "Level up!"
inline constexpr TextStyle kTitle{64, kGold};          // of a dialog or a tab
inline constexpr TextStyle kHeading{48};               // of a row or a card
inline constexpr TextStyle kBody{40};
inline constexpr TextStyle kNote{34, kMuted};
inline constexpr TextStyle kOnField{36, kCream, true};  // over the world or a picture
inline constexpr TextStyle kAmount{40, kCream, true, Label::Align::Center, false};

// Canvas orders. Among equals, the canvas shown last is in front.
namespace order {
inline constexpr int kBackdrop = -10;
inline constexpr int kInWorld = 1;
inline constexpr int kJoystick = 5;
inline constexpr int kHud = 10;
// What the field tells for a moment stands over the bars and under any panel that opens meanwhile.
inline constexpr int kFieldNotice = 15;
inline constexpr int kPanel = 20;
inline constexpr int kPopup = 30;
inline constexpr int kTutorial = 40;
inline constexpr int kNotice = 50;
inline constexpr int kCurtain = 60;
inline constexpr int kAd = 100;
}  // namespace order

}  // namespace sb::kit
