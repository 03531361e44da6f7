// Float text: the forms the trace, the replay files and the HUD write, and the
// reading of every number the player or a data file gives, against the C++
// library's to_chars and from_chars where it has them (the GNU library).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/float_text.h"

using engine::FloatForm;
using engine::FloatText;

namespace {

std::string Digits(float v, int n) {
    char buf[engine::kFloatTextMax];
    return std::string(buf, engine::WriteFloatDigits(buf, v, n));
}

}  // namespace

// Each value is written three ways. The shortest form takes whichever of the other two texts has
// fewer characters: 0.001 and 1e-03 both have five, so fixed is kept, while 0.0001 has six against
// five for 1e-04. Zero keeps its sign.
TEST(FloatText, WritesTheShortestTextInEachForm) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float v;
        const char *shortest, *fixed, *scientific;
    } cases[] = {
        {0.0f, "0", "0", "0e+00"},
        {-0.0f, "-0", "-0", "-0e+00"},
        {2.55f, "2.55", "2.55", "2.55e+00"},
        {-0.3f, "-0.3", "-0.3", "-3e-01"},
        {0.001f, "0.001", "0.001", "1e-03"},
        {0.0001f, "1e-04", "0.0001", "1e-04"},  // the shorter form wins, a tie goes to fixed
        {100000.0f, "1e+05", "100000", "1e+05"},
        {1e10f, "1e+10", "10000000000", "1e+10"},
        {123456792.0f, "123456792", "123456792", "1.2345679e+08"},  // whole: the exact value
        {1e16f, "1e+16", "10000000272564224", "1e+16"},
        {16777216.0f, "16777216", "16777216", "1.6777216e+07"},
        {1.4e-45f, "1e-45", "0.000000000000000000000000000000000000000000001", "1e-45"},
        {3.4028235e38f, "3.4028235e+38", "340282346638528859811704183484516925440", "3.4028235e+38"},
        {inf, "inf", "inf", "inf"},
        {-inf, "-inf", "-inf", "-inf"},
        {std::nanf(""), "nan", "nan", "nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatText(c.v), c.shortest) << c.shortest;
        EXPECT_EQ(FloatText(c.v, FloatForm::Fixed), c.fixed) << c.shortest;
        EXPECT_EQ(FloatText(c.v, FloatForm::Scientific), c.scientific) << c.shortest;
    }
    // The count is of digits after the point, the last one rounded: 1.23456792 becomes 1.234568.
    // Zeros fill it up, as in 2.500000.
    EXPECT_EQ(Digits(123456792.0f, 6), "1.234568e+08");
    EXPECT_EQ(Digits(-2.5e-7f, 6), "-2.500000e-07");
    EXPECT_EQ(Digits(0.0f, 6), "0.000000e+00");
}

// Every 4099th float: each form reads back as the same float and, where the
// C++ library has to_chars for floats, is its text to the byte.
TEST(FloatText, EveryFormReadsBackAndMatchesTheLibrary) {
    long checked = 0;
    // The counter is 64 bits wide because a 32-bit one would wrap and stay below 2^32 without end.
    // The odd step also moves the low bits, so many different mantissa endings come up.
    for (uint64_t b = 0; b < (1ull << 32); b += 4099) {
        const auto bits = static_cast<uint32_t>(b);
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // A nan can carry bits that its text does not hold, so it could not pass the byte
        // comparison below.
        if (std::isnan(v)) continue;
        for (FloatForm form : {FloatForm::Shortest, FloatForm::Fixed, FloatForm::Scientific}) {
            const std::string text = FloatText(v, form);
            // Starts at 1 so that a read which leaves it alone fails already on the first value,
            // 0.
            float back = 1;
            const auto r = engine::ReadFloat(text.data(), text.data() + text.size(), back);
            ASSERT_TRUE(r.ec == std::errc() && r.ptr == text.data() + text.size()) << text;
            // Bytes are compared because == would take -0 and 0 for the same.
            ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
#if defined(__GLIBCXX__)
            char lib[engine::kFloatTextMax];
            const auto end = form == FloatForm::Shortest ? std::to_chars(lib, lib + sizeof lib, v)
                             : form == FloatForm::Fixed
                                 ? std::to_chars(lib, lib + sizeof lib, v, std::chars_format::fixed)
                                 : std::to_chars(lib, lib + sizeof lib, v, std::chars_format::scientific);
            ASSERT_EQ(text, std::string(lib, end.ptr));
#endif
        }
        ++checked;
    }
    // About 1,047,800 bit patterns are visited and some 4,000 of them are nan, so a count below a
    // million means the loop skipped values.
    EXPECT_GT(checked, 1000000);
}

TEST(FloatText, ReadsAsTheLibraryDoes) {
    using std::errc;
    // The field used is the number of characters the reader consumed. An out-of-range number is
    // consumed whole although the value stays as it was; text that starts no number consumes
    // nothing.
    struct Case {
        const char* text;
        errc ec;
        int used;
        float v;  // 42 when the value is left alone
    } cases[] = {
        {"2.55", errc(), 4, 2.55f},
        {"-0", errc(), 2, -0.0f},
        {".5", errc(), 2, 0.5f},
        {"5.", errc(), 2, 5.0f},
        {"1e", errc(), 1, 1.0f},  // an exponent without digits is not read
        {"1.5e3x", errc(), 5, 1500.0f},
        {"0x1", errc(), 1, 0.0f},  // no hexadecimal
        {"1e-40", errc(), 5, 1e-40f},
        {"8e-46", errc(), 5, 1.4e-45f},
        {"0e-99", errc(), 5, 0.0f},
        {"3.4028235e38", errc(), 12, 3.4028235e38f},
        {"inf", errc(), 3, std::numeric_limits<float>::infinity()},
        {"-infinity", errc(), 9, -std::numeric_limits<float>::infinity()},
        {"1e39", errc::result_out_of_range, 4, 42},
        {"-1e39", errc::result_out_of_range, 5, 42},
        {"3.4028236e38", errc::result_out_of_range, 12, 42},
        {"1e-50", errc::result_out_of_range, 5, 42},
        {"7e-46", errc::result_out_of_range, 5, 42},
        {"+1", errc::invalid_argument, 0, 42},
        {" 1", errc::invalid_argument, 0, 42},
        {"", errc::invalid_argument, 0, 42},
        {"-", errc::invalid_argument, 0, 42},
        {"e5", errc::invalid_argument, 0, 42},
    };
    // The range cases sit on either side of a rounding edge. The smallest float is about 1.4e-45,
    // so 8e-46 is over half of it and rounds up, while 7e-46 is just under half and would round to
    // zero, which counts as out of range.
    for (const Case& c : cases) {
        float v = 42;
        const auto r = engine::ReadFloat(c.text, c.text + std::strlen(c.text), v);
        EXPECT_EQ(static_cast<int>(r.ec), static_cast<int>(c.ec)) << c.text;
        EXPECT_EQ(r.ptr - c.text, c.used) << c.text;
        EXPECT_EQ(std::memcmp(&v, &c.v, sizeof v), 0) << c.text << " gave " << v;
#if defined(__GLIBCXX__)
        float lib = 42;
        const auto l = std::from_chars(c.text, c.text + std::strlen(c.text), lib);
        EXPECT_TRUE(l.ec == r.ec && l.ptr == r.ptr && std::memcmp(&v, &lib, sizeof v) == 0) << c.text;
#endif
    }
    // A nan stands outside the table because its bits are not fixed. The bracketed part belongs to
    // it, so all seven characters are consumed.
    float nan = 42;
    const char* text = "nan(12)";
    EXPECT_EQ(engine::ReadFloat(text, text + 7, nan).ptr, text + 7);
    EXPECT_TRUE(std::isnan(nan));
    // Doubles have their own range.
    double d = 42;
    // 1e-400 lies below the smallest double, but 1e300, far too large for a float, is an ordinary
    // double.
    text = "1e-400";
    EXPECT_EQ(engine::ReadFloat(text, text + 6, d).ec, errc::result_out_of_range);
    text = "1e300";
    EXPECT_EQ(engine::ReadFloat(text, text + 5, d).ec, errc());
    EXPECT_EQ(d, 1e300);
}
