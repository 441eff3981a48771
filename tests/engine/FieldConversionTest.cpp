// The checked conversions every outside number goes through (scene files, scripts, settings): nothing
// out of range is wrapped, rounded to infinity or taken in part.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/FieldTraits.h"
#include "engine/core/SceneObject.h"

using namespace hex;

namespace {

// Turns JSON text into values, passes them to the engine's conversion functions and checks that
// each gives the expected result or throws FieldError. Numbers are written as text so that they
// take the parser's path, as those in a scene file do. The integer tables share one checker that
// takes the converter as an argument; the other tests call the converters directly, and several
// also read the exception's message.
Json parsed(const char* text) { return Json::parse(text); }

// value counts only when ok is true; refused rows put 0 there. It is 64 bits wide so that one
// table type serves both integer converters.
struct IntCase {
    const char* text;
    bool ok;
    int64_t value;
};

// Taking the array by reference lets the compiler deduce N, so a row can be added without changing
// a count.
template <class Convert, size_t N>
void checkIntegers(const IntCase (&cases)[N], Convert convert) {
    for (const IntCase& c : cases) {
        const Json v = parsed(c.text);
        if (c.ok) {
            EXPECT_EQ(convert(v), c.value) << c.text;
        } else {
            EXPECT_THROW(convert(v), FieldError) << c.text;
        }
    }
}

TEST(FieldConversion, IntegersInRangeOnlyNeverWrapped) {
    // The rows sit on and one step past both limits. A whole number written as 2.0 is accepted but
    // 2.5 is not, and true counts as 1 while the string "3" is refused.
    const IntCase int32Cases[] = {
        {"0", true, 0},
        {"-2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"3000000000", false, 0},
        {"18446744073709551615", false, 0},  // read as int64_t it would be -1
        {"9223372036854775808", false, 0},
        {"2.0", true, 2},
        {"2.5", false, 0},
        {"1e10", false, 0},
        {"true", true, 1},
        {"\"3\"", false, 0},
        {"null", false, 0},
    };
    // Widens the int result to int64_t to match the table's value column.
    checkIntegers(int32Cases, [](const Json& v) { return int64_t(jsonToInt(v)); });
    const IntCase int64Cases[] = {
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
        {"18446744073709551615", false, 0},
        {"1e19", false, 0},
        {"4e18", true, 4000000000000000000},
    };
    checkIntegers(int64Cases, [](const Json& v) { return jsonToInt64(v); });
}

TEST(FieldConversion, FloatsWithinAFloatsRange) {
    const float big = std::numeric_limits<float>::max();
    EXPECT_EQ(jsonToFloat(parsed("3.4028234663852886e38")), big);
    EXPECT_EQ(jsonToFloat(parsed("-1e38")), -1e38f);
    EXPECT_EQ(jsonToFloat(parsed("1e-50")), 0.0f) << "tiny values are just zero";
    // 3.5e38 lies just above the largest float, about 3.403e38.
    for (const char* text : {"1e39", "-1e39", "3.5e38", "1e300", "\"1\"", "[1]"})
        EXPECT_THROW(jsonToFloat(parsed(text)), FieldError) << text;
    try {
        jsonToVector3(parsed("[0, 1e39, 0]"));
        FAIL() << "a vector with one value out of range is refused whole";
    } catch (const FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("out of range for a float"), std::string::npos) << e.what();
    }
    EXPECT_THROW(jsonToVector3(parsed("[1, 2, 3, 4]")), FieldError);
}

TEST(FieldConversion, MessagesQuoteHugeOrDeepValuesBriefly) {
    Json deep = Json::array();
    Json* at = &deep;
    // Each pass steps into the array it has just added, so the result is 5000 arrays nested in one
    // another.
    for (int i = 0; i < 5000; ++i) at = &(*at).emplace_back(Json::array());
    Json wide = Json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    const Json longText = std::string(1 << 20, 'x');
    for (const Json* v : {static_cast<const Json*>(&deep), static_cast<const Json*>(&wide), &longText}) {
        try {
            jsonToColor(*v);
            FAIL();
        } catch (const FieldError& e) {
            // The limit covers the whole message, so the quoted part must be cut however long,
            // wide or deep the value is.
            EXPECT_LT(std::string(e.what()).size(), 140u) << e.what();
        }
    }
    EXPECT_EQ(jsonExcerpt(parsed(R"({"a": [1, 2], "b": "c"})")), R"({"a":[1,2],"b":"c"})");
    // "[0,1,2,3,4" is exactly the 10 characters allowed; the dots come on top.
    EXPECT_EQ(jsonExcerpt(wide, 10), "[0,1,2,3,4...");
}

TEST(FieldConversion, ChoicesNameTheAllowedValues) {
    EXPECT_NO_THROW(checkChoice(Json("spot"), {"spot", "point", "directional"}));
    try {
        checkChoice(Json("spto"), {"spot", "point", "directional"});
        FAIL();
    } catch (const FieldError& e) {
        // The refused value appears in JSON quotes, and the last choice is joined with "or".
        EXPECT_STREQ(e.what(), "\"spto\" is not one of spot, point or directional");
    }
    EXPECT_THROW(checkChoice(Json(1), {"linear"}), FieldError);
}

}  // namespace
