#pragma once

// Colours as the core hands them to the window: 24-bit RGB values of our own (the core has no GUI
// library), written "#RRGGBB".

#include <QString>
#include <cstdint>
#include <optional>

namespace skalorin::model {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;

  static constexpr Rgb fromHex(std::uint32_t rgb) {
    return Rgb{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
  }
  constexpr std::uint32_t hex() const { return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b; }
  // "#F08080"
  QString name() const;

  constexpr bool operator==(const Rgb &) const = default;
};

// A cell colour, or nothing when the cell stays as it is.
using CellColor = std::optional<Rgb>;

namespace colors {
inline constexpr Rgb kRed = Rgb::fromHex(0xFF0000);
inline constexpr Rgb kLightRed = Rgb::fromHex(0xF08080);
inline constexpr Rgb kMoneyGreen = Rgb::fromHex(0xC0DCC0);
inline constexpr Rgb kGreen = Rgb::fromHex(0x008000);
inline constexpr Rgb kBlue = Rgb::fromHex(0x0000FF);
inline constexpr Rgb kOrange = Rgb::fromHex(0xFF8000);
inline constexpr Rgb kAmber = Rgb::fromHex(0xF88000);
inline constexpr Rgb kMaroon = Rgb::fromHex(0x800000);
inline constexpr Rgb kRose = Rgb::fromHex(0xF3005D);
inline constexpr Rgb kSilver = Rgb::fromHex(0xC0C0C0);
inline constexpr Rgb kFuchsia = Rgb::fromHex(0xFF00FF);
inline constexpr Rgb kYellow = Rgb::fromHex(0xFFFF00);
inline constexpr Rgb kBlack = Rgb::fromHex(0x000000);
inline constexpr Rgb kWhite = Rgb::fromHex(0xFFFFFF);
inline constexpr Rgb kLime = Rgb::fromHex(0x00FF00);
inline constexpr Rgb kOlive = Rgb::fromHex(0x808000);
inline constexpr Rgb kSkyBlue = Rgb::fromHex(0xA6CAF0);
inline constexpr Rgb kDodgerBlue = Rgb::fromHex(0x1E90FF);
} // namespace colors

} // namespace skalorin::model
