#pragma once

#include "Engine/Display/Style.h"

/// The named colours, font roles and font sizes that all themes share.
namespace Data::ColorsAndFonts {

/// The named colours from which a theme chooses.
struct ColorSet {
    using Color = Engine::Color;

    Color white{1, 1, 1};
    Color black{0, 0, 0};
    Color gray{0.5, 0.5, 0.5};
    Color green{0, 1, 0};
    Color lemon = Color::hex(0xffe458);
    Color lightGreen = Color::hex(0x0fbf1a);
    Color lightRed = Color::hex(0xbf1a1a);
    Color invisible = Engine::transparent;
    Color transparentBlack{0, 0, 0, 0.65};
    Color pistachiosGreen = Color::hex(0x33b67c, 0.5);
    Color Cfade6a = Color::hex(0xfade6a, 0.5);
    Color Cf5b400 = Color::hex(0xf5b400, 0.8);
    Color Cfef8bc = Color::hex(0xfef8bc);
    Color violet2b324e = Color::hex(0x2b324e);
    Color violet252b45 = Color::hex(0x252b45);
    Color violet202336 = Color::hex(0x202336);
    Color C733200 = Color::hex(0x733200);
    Color Cf5d482 = Color::hex(0xf5d482);
    Color C4e2b05 = Color::hex(0x4e2b05);
    Color Cf7d15c = Color::hex(0xf7d15c);
    Color C672b00 = Color::hex(0x672b00);
    Color C191d2c = Color::hex(0x191d2c);
    Color Cb1b5b4 = Color::hex(0xb1b5b4);
};

inline constexpr Engine::Font lalezar{"Assets/Fonts/Lalezar-Regular.ttf"};

/// Views choose a role, never a font.
struct FontSet {
    Engine::Font normal = lalezar;
    Engine::Font bold = lalezar;
    Engine::Font dinar = lalezar;
    Engine::Font koodak = lalezar;
    Engine::Font native{};
};

/// In content units. A line of the game's font is 1.57 times its size high.
struct FontSizeSet {
    double verySmall = 9;
    double small = 10;
    double normal = 12;
    double medium = 13;
    double regular = 14;
    double big = 20;
    double semiBig = 22;
    double veryBig = 30;
    double ultraBig = 40;
};

inline constexpr ColorSet colorSet;
inline constexpr FontSet fontSet;
inline constexpr FontSizeSet fontSizeSet;

} // namespace Data::ColorsAndFonts
