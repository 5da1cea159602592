/*
 * Records how text helpers in Utilities treat three kinds of input: a missing text (null view), an
 * empty one and an ordinary one. Each table row wraps a helper as a function from view to QString,
 * and outcome turns its result into plain text, including a null result or a raised
 * MissingTextError. Helpers differ on purpose in the table: some raise, some give a default and
 * one passes the null on.
 */
#include <functional>
#include <gtest/gtest.h>

#include "common/MissingText.h"
#include "common/Utilities.h"

namespace {

// What a helper gives: its text, "<missing>" for a null result, "<raises>" for MissingTextError.
using Helper = std::function<QString(QStringView)>;

// QString comparison treats null and empty as equal, so null has to become a visible marker before
// the results are compared. Exceptions of other types are not caught and fail the test.
QString outcome(const Helper &helper, QStringView text)
{
    try {
        const QString result = helper(text);
        return result.isNull() ? QStringLiteral("<missing>") : result;
    } catch (const MissingTextError &) {
        return QStringLiteral("<raises>");
    }
}

// Turns a yes/no check into a Helper by spelling out its answer. It takes a plain function
// pointer, so IsAlphaNumeric, which has a further parameter, is passed through a lambda without
// captures.
Helper check(bool (*predicate)(QStringView))
{
    return [predicate](QStringView text) { return predicate(text) ? QStringLiteral("true") : QStringLiteral("false"); };
}

struct MissingCase
{
    const char *name;
    Helper helper;
    // Expected outcome for a null view. The next field is the one for an empty view, and the last
    // two are a normal input with its result.
    const char *missing;
    const char *empty;
    const char16_t *ordinary;
    const char *ordinaryResult;
};

} // namespace

TEST(MissingText, EachHelperTellsAMissingTextFromAnEmptyOne)
{
    using U = Utilities;
    // "" in the missing column means an empty but present result, since a null one would read
    // "<missing>". RoundOff cuts and does not round: 12.3456 with two places gives "12.34". With 0
    // places it hands the text back as it came, so null stays null and "12.3" keeps its fraction.
    const MissingCase cases[] = {
        {"ConvertToDecimal", [](QStringView t) { return U::ConvertToDecimal(t, 2); }, "<raises>", "0.00", u"735", "7.35"},
        {"ConvertIndexToDecimal", U::ConvertIndexToDecimal, "", "0.00", u"567", "5.67"},
        {"RoundOff 2", [](QStringView t) { return U::RoundOff(t, 2); }, "<raises>", ".00", u"12.3456", "12.34"},
        {"RoundOff 0", [](QStringView t) { return U::RoundOff(t, 0); }, "<missing>", "", u"12.3", "12.3"},
        {"FormatDecimalFromString", [](QStringView t) { return U::FormatDecimalFromString(t, 2); }, "<raises>", ".00",
         u"7.1", "7.10"},
        {"convertToWholeNumberWithoutDecimal", [](QStringView t) { return U::convertToWholeNumberWithoutDecimal(t, 100); },
         "0", "0", u"1.5", "150"},
        {"ConvertToFloat plain", [](QStringView t) { return U::ConvertToFloat(t, false); }, "0.00", "00", u"1.4", "140"},
        {"ConvertToFloat dotted", [](QStringView t) { return U::ConvertToFloat(t, true); }, "0.00", ".00", u".5", "0.50"},
        {"IsInteger", check(U::IsInteger), "<raises>", "true", u"15", "true"},
        {"IsNumeric", check(U::IsNumeric), "false", "false", u"15", "true"},
        {"IsAlpha", check(U::IsAlpha), "false", "false", u"abc", "true"},
        {"IsAlphaNumeric", check([](QStringView t) { return U::IsAlphaNumeric(t); }), "false", "false", u"a1", "true"},
        {"IsAlphaNumericForProfile", check(U::IsAlphaNumericForProfile), "false", "false", u"R&D", "true"},
        {"IsSpecialChars", check(U::IsSpecialChars), "false", "false", u"#!", "true"},
        {"IsFloat", check(U::IsFloat), "false", "false", u".5", "true"},
        {"GetMonthNumeric", U::GetMonthNumeric, "<raises>", "00", u"mar", "03"},
        {"getShortDate", [](QStringView t) { return U::getShortDate(t, false); }, "<raises>", "", u"27-MAR-2014", "27MAR14"},
        {"getShortDate very short", [](QStringView t) { return U::getShortDate(t, true); }, "<raises>", "00", u"27MAR2014",
         "270314"},
        {"validDate", check(U::validDate), "false", "false", u"29FEB2016", "true"},
        {"FormatTime", U::FormatTime, "", "", u" 091500 ", "09:15:00"},
    };
    for (const MissingCase &c : cases) {
        SCOPED_TRACE(c.name);
        // QString() converts to a null view, while the u"" on the next line gives an empty view
        // that is not null. The whole table rests on that difference.
        EXPECT_EQ(outcome(c.helper, QString()), QString::fromLatin1(c.missing));
        EXPECT_EQ(outcome(c.helper, u""), QString::fromLatin1(c.empty));
        EXPECT_EQ(outcome(c.helper, c.ordinary), QString::fromLatin1(c.ordinaryResult));
    }
}

TEST(MissingText, ViewsCutFromAPresentTextAreNeverMissing)
{
    // A short date's month is cut from a text too short to hold one: an empty name, not a missing one.
    EXPECT_EQ(Utilities::getShortDate(u"2", true), QStringLiteral("200"));
    // orEmpty turns null into a present, empty text. ConvertToDecimal then gives "0.00", where a
    // null text would make it raise.
    EXPECT_FALSE(MissingText::orEmpty(QString()).isNull());
    EXPECT_EQ(Utilities::ConvertToDecimal(MissingText::orEmpty(QString()), 2), QStringLiteral("0.00"));
}
