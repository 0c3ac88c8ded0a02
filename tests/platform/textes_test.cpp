/*
 * Checks the conversion between UTF-8 and the program's one-byte text, the interned symbols, the
 * formatter, and the writing and reading of reals. The tests share no state and can run in any
 * order. Those on reals go through tables that pair an input with its exact result, so a change in
 * rounding or layout shows up as a changed line.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/formate.h"

namespace talvix {
namespace {

TEST(Cp1252, ChaqueOctetRevientDeLUnicode) {
    Texte octets;
    // The counter is an int because a char cannot reach 256. Zero is left out of the round trip.
    for (int octet = 1; octet < 256; ++octet) octets += static_cast<char>(octet);
    EXPECT_EQ(depuis_utf8(vers_utf8(octets)), octets);
    EXPECT_EQ("é€œŸ"_t, "\xE9\x80\x9C\x9F");
    // Each character without a one-byte form gives one question mark, whatever its length in
    // UTF-8. A lead byte without its continuation also gives one, and the z after it is kept; so
    // does the sequence cut short at the end.
    EXPECT_EQ(depuis_utf8("aЖ😀\xC3z\xE2\x82"), "a???z?");
}

TEST(Symbole, ResteLeMemeQuandLaTableGrandit) {
    std::vector<Symbole> symboles;
    for (int i = 0; i < 5000; ++i) symboles.emplace_back(formate("s%", i));
    for (int i = 0; const Symbole symbole : symboles) {
        const Texte texte = formate("s%", i++);
        ASSERT_EQ(symbole.texte(), texte);
        // Building the symbol again from its text must find the entry made before the table grew.
        ASSERT_EQ(Symbole(texte), symbole);
    }
    EXPECT_EQ(Symbole(""), Symbole());
}

TEST(Formate, RemplitChaqueChampSansRelireLesArguments) {
    // The letter after a percent sign goes with its field, and two signs together are two fields,
    // not an escape: here they take a and 2.5. The sign inside 100% is not read as a field.
    EXPECT_EQ(formate("%s  Page -%d- %%", "100%", -2, Symbole("a"), 2.5), "100%  Page --2- a2.5");
}

TEST(Reels, OnzeChiffres) {
    // The form is chosen after rounding: 999999999.999 becomes 1000000000.0 at eleven digits,
    // hence 1.0E+09, while 999999999 stays plain.
    const std::pair<double, const char*> cas[] = {
        {-0.0, "0"},
        {100, "100"},
        {-0.05, "-0.05"},
        {2.0 / 3, "0.66666666667"},
        {0.1 + 0.2, "0.3"},
        {999999999, "999999999"},
        {999999999.999, "1.0E+09"},
        {1e10 / 3, "3.3333333333E+09"},
        {1e-10, "0.0000000001"},
        {9e-11, "9.0E-11"},
        {-1.5e20, "-1.5E+20"},
        {1e100, "1.0E+100"},
        {100000000.125, "100000000.13"},  // An exact half goes up, not to the even digit.
        {std::numeric_limits<double>::max(), "1.7976931348E+308"},
    };
    for (const auto& [reel, texte] : cas) EXPECT_EQ(texte_reel(reel), texte);
}

TEST(Reels, FormeFixe) {
    // The last two cases keep nineteen significant digits, cut and not rounded. The double nearest
    // 1e23 is 99999999999999991611392, so zeros follow its 9999999999999999161.
    const std::pair<double, const char*> cas[] = {
        {-3, "-3"},
        {2.0 / 3, "0.6666666667"},
        {0.99999999999, "1"},
        {1e-10, "0.0000000001"},
        {6e-11, "0.0000000001"},
        {-2e-11, "-0.0000000000"},
        {7.9e-13, "0.0000000000007"},
        {10000000.1, "10000000.09999999962"},
        {1e23, "99999999999999991610000"},
    };
    for (const auto& [reel, texte] : cas) EXPECT_EQ(texte_reel_fixe(reel), texte);
}

TEST(Reels, Lecture) {
    for (const char* texte : {"", "+1", "-", ".", "inf", "-nan", " 1"})
        EXPECT_FALSE(lit_reel(texte)) << texte;
    // Each case gives the text, its value and the number of characters read. In 2e the e has no
    // digits after it, so just one character counts; an exponent out of range is still read whole,
    // as zero or infinity.
    const std::tuple<const char*, double, std::size_t> cas[] = {{"5.", 5, 2},      {"-.5x", -0.5, 3},
                                                                {"2E+3", 2000, 4}, {"2e", 2, 1},
                                                                {"1e-999", 0, 6},  {"0.01e999", INFINITY, 8}};
    for (const auto& [texte, valeur, longueur] : cas) {
        EXPECT_EQ(lit_reel(texte)->valeur, valeur) << texte;
        EXPECT_EQ(lit_reel(texte)->longueur, longueur) << texte;
    }
}

}  // namespace
}  // namespace talvix
