#pragma once

class QApplication;

namespace strakel {

// The colours the skin art is drawn in, for the controls that sit on it.
namespace skincolors {
inline constexpr unsigned paper = 0xF6F3EC;
inline constexpr unsigned paperShade = 0xE8E3D8;
inline constexpr unsigned rule = 0xCFC7B7;
inline constexpr unsigned graphite = 0x3B3E44;
inline constexpr unsigned graphiteSoft = 0x6A6E75;
inline constexpr unsigned steel = 0xA0C8DC;
} // namespace skincolors

// Gives the application's controls the skin's paper-and-graphite palette and
// lets the menu bar and toolbars show the title strip behind them.
void applySkinLook(QApplication& app);

} // namespace strakel
