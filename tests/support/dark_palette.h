// A dark desktop palette, for showing the window in the dark scheme without a
// dark desktop around it: the colours Qt's GTK platform theme reads from
// GNOME's Adwaita dark theme. The appearance test and the screenshot and
// fingerprint tools all use it.
#pragma once

#include <QColor>
#include <QPalette>

namespace testsupport {

inline QPalette DarkDesktopPalette() {
  struct Role {
    QPalette::ColorRole role;
    QRgb active;  // also the inactive window's
    QRgb disabled;
  };
  constexpr Role kRoles[] = {
      {QPalette::WindowText, 0xf0f0f0, 0x828282},  {QPalette::Button, 0x323232, 0x323232},
      {QPalette::Light, 0x4b4b4b, 0x4b4b4b},       {QPalette::Midlight, 0x2a2a2a, 0x2a2a2a},
      {QPalette::Dark, 0x212121, 0xbebebe},        {QPalette::Mid, 0x262626, 0x262626},
      {QPalette::Text, 0xf0f0f0, 0x828282},        {QPalette::BrightText, 0x4b4b4b, 0x4b4b4b},
      {QPalette::ButtonText, 0xf0f0f0, 0x828282},  {QPalette::Base, 0x242424, 0x323232},
      {QPalette::Window, 0x323232, 0x323232},      {QPalette::Shadow, 0x191919, 0x252525},
      {QPalette::Highlight, 0x308cc6, 0x919191},   {QPalette::HighlightedText, 0xf0f0f0, 0xf0f0f0},
      {QPalette::Link, 0x308cc6, 0x308cc6},        {QPalette::AlternateBase, 0x2b2b2b, 0x2b2b2b},
      {QPalette::ToolTipBase, 0xffffdc, 0xffffdc}, {QPalette::ToolTipText, 0x000000, 0x000000},
  };
  QPalette palette;
  for (const Role& r : kRoles) {
    palette.setColor(QPalette::Active, r.role, QColor(r.active));
    palette.setColor(QPalette::Inactive, r.role, QColor(r.active));
    palette.setColor(QPalette::Disabled, r.role, QColor(r.disabled));
  }
  return palette;
}

}  // namespace testsupport
