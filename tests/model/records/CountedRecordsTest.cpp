// The walk over counted records: a whole run, the faults that make one damaged (a count the
// records do not meet, an empty record, bytes left after them, a record cut by the end), and the
// walk going on past damage from the next record its anchor accepts.

#include "model/records/CountedRecords.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include <ostream>
#include <string>
#include <vector>

namespace kredix {
namespace {

QByteArray Dword(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Record(const QByteArray& bytes)
{
    return Dword(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

// Records of the test's kind start with '#'; "#" followed by a digit is one to go on from.
const TCountedRecordRules kRules{[](QByteArrayView r) { return r.startsWith('#'); },
                                 [](QByteArrayView r) { return r.size() > 1 && r[1] >= '0' && r[1] <= '9'; }};

struct TWalkCase {
    const char* Name;
    QByteArray Run;
    bool Anchor;
    // The records handed out, a cut one marked with a trailing '~'.
    std::vector<std::string> Taken;
    bool Whole;
};

void PrintTo(const TWalkCase& c, std::ostream* os)
{
    *os << c.Name;
}

const QByteArray kOne = Record("#1 one"), kTwo = Record("#2 two"), kThree = Record("#3 three");

class CountedRecordsTest : public ::testing::TestWithParam<TWalkCase> {};

TEST_P(CountedRecordsTest, TakesTheRecordsItCanAndSaysWhetherTheRunWasWhole)
{
    const TWalkCase& c = GetParam();
    TCountedRecordRules rules = kRules;
    if (!c.Anchor)
        rules.Anchor = {};
    std::vector<std::string> taken;
    const bool whole = WalkCountedRecords(c.Run, rules, [&](QByteArrayView record, bool cut) {
        taken.push_back(record.toByteArray().toStdString() + (cut ? "~" : ""));
        return true;
    });
    EXPECT_EQ(taken, c.Taken);
    EXPECT_EQ(whole, c.Whole);
}

const QByteArray kZeros(12, '\0');

INSTANTIATE_TEST_SUITE_P(
    Runs, CountedRecordsTest,
    ::testing::Values(
        TWalkCase{"Whole", Dword(3) + kOne + kTwo + kThree, true, {"#1 one", "#2 two", "#3 three"}, true},
        TWalkCase{"NoRecords", Dword(0), true, {}, true}, TWalkCase{"NoCount", QByteArray("\1\0", 2), true, {}, false},
        TWalkCase{"CountSaysMore", Dword(3) + kOne + kTwo, true, {"#1 one", "#2 two"}, false},
        TWalkCase{"CutInARecord", Dword(3) + kOne + kTwo + kThree.left(8), true, {"#1 one", "#2 two", "#3 t~"}, false},
        TWalkCase{"CutInALengthWord", Dword(3) + kOne + kTwo + kThree.left(3), true, {"#1 one", "#2 two"}, false},
        TWalkCase{"BytesLeftAfterTheRecords", Dword(2) + kOne + kTwo + "xyz", true, {"#1 one", "#2 two"}, false},
        TWalkCase{"ZeroedCountGoesOnFromTheRecords", Dword(0) + kOne + kTwo, true, {"#1 one", "#2 two"}, false},
        TWalkCase{"EmptyRecord", Dword(3) + kOne + Dword(0) + kThree, true, {"#1 one", "#3 three"}, false},
        TWalkCase{"ZerosOverALengthWord",
                  Dword(3) + kOne + kZeros + kTwo.mid(8) + kThree,
                  true,
                  {"#1 one", "#3 three"},
                  false},
        TWalkCase{"ZerosWithoutAnAnchorEndTheWalk", Dword(3) + kOne + kZeros + kThree, false, {"#1 one"}, false},
        TWalkCase{"UnsoundRecord", Dword(3) + kOne + Record("x2 two") + kThree, true, {"#1 one", "#3 three"}, false},
        TWalkCase{"AfterDamageUpToTheEndWhateverTheCount",
                  Dword(1) + kZeros + kOne + kTwo + kThree,
                  true,
                  {"#1 one", "#2 two", "#3 three"},
                  false},
        TWalkCase{"ACutRecordMustBeAnAnchor", Dword(3) + kOne + Dword(99) + "#x", true, {"#1 one"}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Padded data: bytes after the counted records are no damage and are not looked at.
TEST(CountedRecords, BytesAfterThePaddedRecordsAreNoDamage)
{
    TCountedRecordRules rules = kRules;
    rules.Padded = true;
    int taken = 0;
    EXPECT_TRUE(WalkCountedRecords(Dword(1) + kOne + kTwo + "xyz", rules, [&](QByteArrayView, bool) {
        ++taken;
        return true;
    }));
    EXPECT_EQ(taken, 1);
}

// take's answer counts: a record it did not read whole leaves the run not whole, and the walk
// goes on.
TEST(CountedRecords, ARecordNotReadWholeMakesTheRunNotWholeAndTheWalkGoesOn)
{
    int taken = 0;
    EXPECT_FALSE(WalkCountedRecords(Dword(3) + kOne + kTwo + kThree, kRules, [&](QByteArrayView record, bool) {
        ++taken;
        return !record.startsWith("#2");
    }));
    EXPECT_EQ(taken, 3);
}

} // namespace
} // namespace kredix
