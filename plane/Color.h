#pragma once

#include <cstdint>

// A colour triple, always given in the order R, G, B. As a pen or brush colour it is
// the value R + 256*G + 65536*B; in a bitmap row the bytes are stored B, G, R.
struct Color {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    constexpr std::uint32_t value() const { return R + 256u * G + 65536u * B; }
    static constexpr Color fromValue(std::uint32_t c)
    {
        return {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
