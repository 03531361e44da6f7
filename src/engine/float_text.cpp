// {fmt}'s shortest digits ("{}") are taken apart into digits and a decimal
// exponent and laid out again the way the C++ library's to_chars lays them
// out; fixed whole numbers and rounded digits come from {fmt}'s exact
// formatting. fast_float reads; the range checks after it are the C++
// library's.
#include "engine/float_text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Header-only, so the game links no {fmt} library and the browser build
// compiles the same code.
#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace engine {

namespace {

struct Decimal {
    char digits[kFloatTextMax];  // no leading zero; {fmt} may pad up to 17 with zeros
    int count = 0;
    int exponent = 0;  // the value is d.ddd × 10^exponent
};

// The shortest digits of a finite, nonzero |v|, from {fmt}'s "123.45",
// "0.001" or "1.5e-07".
Decimal Shortest(float v) {
    char text[kFloatTextMax];
    char* end = fmt::format_to_n(text, sizeof text - 1, "{}", std::fabs(v)).out;
    *end = '\0';
    Decimal d;
    int point = -1, exp10 = 0;  // point: how many digits stood before the '.'
    for (const char* p = text; p < end; ++p) {
        if (*p == '.') {
            point = d.count;
        } else if (*p == 'e') {
            exp10 = std::atoi(p + 1);
            break;
        } else if (*p != '0' || d.count > 0) {
            d.digits[d.count++] = *p;
        } else if (point >= 0) {
            --exp10;  // a zero between the point and the first digit
        }
    }
    if (point < 0) point = d.count;
    d.exponent = exp10 + point - 1;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

int FixedLength(const Decimal& d) {
    if (d.exponent >= d.count - 1) return d.exponent + 1;  // digits, then zeros
    if (d.exponent >= 0) return d.count + 1;  // a point among the digits
    return 1 + 1 + (-d.exponent - 1) + d.count;  // "0." then zeros, then digits
}

int ScientificLength(const Decimal& d) {
    const int e = std::abs(d.exponent);
    return d.count + (d.count > 1 ? 1 : 0) + 2 + (e >= 100 ? 3 : 2);
}

char* Fixed(char* out, float v, const Decimal& d) {
    if (d.exponent >= d.count - 1)  // a whole number: its exact value
        return fmt::format_to_n(out, kFloatTextMax, "{:.0f}", std::fabs(v)).out;
    if (d.exponent >= 0) {
        std::memcpy(out, d.digits, static_cast<size_t>(d.exponent) + 1);
        out += d.exponent + 1;
        *out++ = '.';
        std::memcpy(out, d.digits + d.exponent + 1, static_cast<size_t>(d.count - d.exponent - 1));
        return out + (d.count - d.exponent - 1);
    }
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > d.exponent; --i) *out++ = '0';
    std::memcpy(out, d.digits, static_cast<size_t>(d.count));
    return out + d.count;
}

char* Scientific(char* out, const Decimal& d) {
    *out++ = d.digits[0];
    if (d.count > 1) {
        *out++ = '.';
        std::memcpy(out, d.digits + 1, static_cast<size_t>(d.count - 1));
        out += d.count - 1;
    }
    return fmt::format_to_n(out, 8, "e{}{:02}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent)).out;
}

// The C++ library reports a number out of range when it overflows to
// infinity or when nonzero digits round to zero; fast_float gives infinity or
// zero for those.
template <typename T>
std::from_chars_result Read(const char* first, const char* last, T& v) {
    T value{};
    const auto r = fast_float::from_chars(first, last, value);
    if (r.ec != std::errc()) return {r.ptr, r.ec};
    const char* p = first + (first < last && *first == '-' ? 1 : 0);
    const bool spelled = p < r.ptr && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
    if (!spelled) {
        bool nonzero = false;
        for (; p < r.ptr && *p != 'e' && *p != 'E'; ++p) nonzero = nonzero || (*p >= '1' && *p <= '9');
        if (std::isinf(value) || (value == 0 && nonzero)) return {r.ptr, std::errc::result_out_of_range};
    }
    v = value;
    return {r.ptr, std::errc()};
}

}  // namespace

char* WriteFloat(char* first, float v, FloatForm form) {
    if (std::signbit(v)) *first++ = '-';
    if (std::isnan(v)) return static_cast<char*>(std::memcpy(first, "nan", 3)) + 3;
    if (std::isinf(v)) return static_cast<char*>(std::memcpy(first, "inf", 3)) + 3;
    if (v == 0) {
        if (form != FloatForm::Scientific) return *first = '0', first + 1;
        return static_cast<char*>(std::memcpy(first, "0e+00", 5)) + 5;
    }
    const Decimal d = Shortest(v);
    switch (form) {
        case FloatForm::Fixed: return Fixed(first, v, d);
        case FloatForm::Scientific: return Scientific(first, d);
        default:  // a tie goes to fixed
            return FixedLength(d) <= ScientificLength(d) ? Fixed(first, v, d) : Scientific(first, d);
    }
}

char* WriteFloatDigits(char* first, float v, int digits) {
    if (std::isnan(v)) return WriteFloat(first, v);
    return fmt::format_to_n(first, kFloatTextMax, "{:.{}e}", v, digits).out;
}

std::string FloatText(float v, FloatForm form) {
    char text[kFloatTextMax];
    return std::string(text, WriteFloat(text, v, form));
}

std::from_chars_result ReadFloat(const char* first, const char* last, float& v) { return Read(first, last, v); }

std::from_chars_result ReadFloat(const char* first, const char* last, double& v) { return Read(first, last, v); }

}  // namespace engine
