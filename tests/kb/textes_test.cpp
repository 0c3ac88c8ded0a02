/*
 * Pins down how texts are cut into words and parts, rid of duplicates and matched against
 * patterns.
 */
#include "kb/textes.h"

#include <gtest/gtest.h>

namespace talvix {
namespace {

// The bar in the expected text marks each cut: 1.5e stays whole while 1.e5 falls into three.
TEST(Textes, EnMots) {
    const std::pair<std::string_view, std::string_view> cas[] = {
        {" \t\r\x1A", ""},
        {"rouge, -80", "rouge|,|-|80"},
        {"x_1+2.5e3", "x_1|+|2.5e3"},
        {"3. 12abc", "3|.|12|abc"},
        {"0x1F 0xg 0o8", "0x1F|0|xg|0|o8"},
        {"1.e5 1e+5", "1|.|e5|1|e|+|5"},
        {"1e-3 1.5E+3 1.5e", "1e-3|1.5E+3|1.5e"},
        {"99999999999.x", "99999999999.|x"},
        {"café aŠb"_t, "caf|é|aŠb"_t},
    };
    for (const auto& [texte, mots] : cas) EXPECT_EQ(joint_liste("|", texte_en_mots(texte)), mots);
}

TEST(Textes, CoupeEtDedoublonne) {
    EXPECT_EQ(joint_liste("|", coupe_texte(',', " a , b\t,,c, ")), "a|b\t||c|");
    // With a line break as separator, blank parts in the middle vanish but the last one stays; the
    // comma above keeps both.
    EXPECT_EQ(joint_liste("|", coupe_texte('\n', "a\n \n\nb\n")), "a|b|");
    EXPECT_EQ(coupe_texte(',', "").size(), 1U);
    // The last occurrence keeps its place: the first a goes.
    EXPECT_EQ(joint_liste("|", sans_doublons({"a", "b", "a", "c"})), "b|a|c");
}

// Not the usual wildcard rules: *ab refuses abxab, and a*?b takes axb but not axyb.
TEST(Textes, Motifs) {
    const std::tuple<const char*, const char*, bool> cas[] = {
        {"a?c", "abc", true},   {"ab*", "abcdef", true}, {"*", "", true},          {"", "", true},
        {"", "a", false},       {"?", "", false},        {"a", "A", false},        {"*ab", "abxab", false},
        {"*b", "*ab", false},   {"*a?b", "xayb", true},  {"*a?b*", "xayb", false}, {"*a?b*", "xa?by", true},
        {"a**b", "axyb", true}, {"a*?b", "axb", true},   {"a*?b", "axyb", false},  {"*?b*", "xby", true},
    };
    for (const auto& [motif, texte, attendu] : cas)
        EXPECT_EQ(correspond_motif(motif, texte), attendu) << motif << ' ' << texte;
}

}  // namespace
}  // namespace talvix
