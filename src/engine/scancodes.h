// Keyboard scan codes in the DirectInput numbering the game reads keys by.
#pragma once

namespace engine::key {

constexpr int Escape = 1;
constexpr int Return = 28;
constexpr int Space = 57;
constexpr int RShift = 54;
constexpr int NumpadEnter = 156;
constexpr int Up = 200;
constexpr int Left = 203;
constexpr int Right = 205;
constexpr int Down = 208;

// Letters, in the order of the keyboard rows.
constexpr int Q = 16, W = 17, E = 18, R = 19, T = 20, Y = 21, U = 22, I = 23, O = 24, P = 25;
constexpr int A = 30, S = 31, D = 32, F = 33, G = 34, H = 35, J = 36, K = 37, L = 38;
constexpr int Z = 44, X = 45, C = 46, V = 47, B = 48, N = 49, M = 50;

// Scan code of a letter 'A'..'Z' (either case); 0 for anything else.
constexpr int Letter(char c) {
    constexpr int codes[26] = {A, B, C, D, E, F, G, H, I, J, K, L, M,
                               N, O, P, Q, R, S, T, U, V, W, X, Y, Z};
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return (c >= 'A' && c <= 'Z') ? codes[c - 'A'] : 0;
}

// Mouse buttons are not keys in DirectInput; the replay format and the input
// state give them these pseudo codes above the keyboard range.
constexpr int Mouse1 = 256, Mouse2 = 257, Mouse3 = 258;
constexpr int StateSize = 259;

}  // namespace engine::key
