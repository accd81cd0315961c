/*
 * Tests turning plain records into JSON text and back. A record lists its fields once, in a fields
 * template that calls a visitor with each key and a reference to the member, and both directions
 * use that list. A plain read either succeeds or leaves the record as it was and names the key at
 * fault; a mending read also pulls numbers that are too big into range and lists where. The
 * records here are shaped to reach numbers, texts, arrays, enums, vectors and nesting.
 */
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace eng {
namespace {

// The gap between 0 and 3 shows that the enum's value is stored, not its position.
enum class Kind { Plain = 0, Bonus = 3 };

struct Amount {
    std::string target;
    int amount = 0;

    // The order of these calls is the order of keys in the text, and a member left out here is
    // neither written nor read.
    template <class V>
    void fields(V& v) {
        v("target", target);
        v("amount", amount);
    }
    bool operator==(const Amount&) const = default;
};

struct Stage {
    int id = -1;
    bool completed = false;
    std::vector<Amount> required;
    Kind kind = Kind::Plain;

    template <class V>
    void fields(V& v) {
        v("id", id);
        v("completed", completed);
        v("required", required);
        v("kind", kind);
    }
    bool operator==(const Stage&) const = default;
};

// Declared out of alphabetical order on purpose: the text must follow the declaration.
struct Progress {
    int levelCount = 0;
    float speed = 1.5f;
    double distance = 0.25;
    std::string name = "deck";
    // std::vector<bool> hands out proxies and not bool references, so it cannot be filled like
    // other arrays. The default is not empty, so a test can tell a kept array from a replaced one.
    std::vector<bool> owned{true, false, true};
    std::vector<int> counts;
    std::vector<float> angles;
    std::vector<std::string> tags;
    glm::vec3 spot{1, 2, 3};
    Stage current;
    std::vector<Stage> stages;
    std::int64_t bigNumber = 0;

    template <class V>
    void fields(V& v) {
        v("levelCount", levelCount);
        v("speed", speed);
        v("distance", distance);
        v("name", name);
        v("owned", owned);
        v("counts", counts);
        v("angles", angles);
        v("tags", tags);
        v("spot", spot);
        v("current", current);
        v("stages", stages);
        v("bigNumber", bigNumber);
    }
    bool operator==(const Progress&) const = default;
};

struct Setting {
    bool haptic = true;
    bool sound = true;

    template <class V>
    void fields(V& v) {
        v("haptic", haptic);
        v("sound", sound);
    }
};

// Gives every field a value other than its default, so one skipped in either direction shows up in
// a comparison.
Progress filledProgress() {
    Progress p;
    p.levelCount = 42;
    p.speed = 0.1f;
    p.distance = 1.0 / 3.0;
    // Two-byte UTF-8, quotes and a line feed: the last two must be escaped in the text.
    p.name = "caf\xc3\xa9 \"quoted\"\n";
    p.owned = {false, true, true, false};
    p.counts = {-7, 0, 2147483647};
    // Negative zero, the smallest float above zero and the largest finite one.
    p.angles = {-0.0f, 1e-45f, 3.4028235e38f};
    p.tags = {"", "a"};
    p.spot = {0.3f, -12.75f, 1e10f};
    p.current = {7, true, {{"AirShip", 2}}, Kind::Bonus};
    p.stages = {{0, true, {}, Kind::Plain}, {1, false, {{"Boat", 1}, {"Tower", 3}}, Kind::Bonus}};
    // One past 2^53 in size, which a double cannot hold: a detour through double would bring back
    // ...992.
    p.bigNumber = -9007199254740993;
    return p;
}

TEST(Json, WritesKeysInDeclarationOrder) {
    EXPECT_EQ(Json::write(Setting{true, false}), R"({"haptic":true,"sound":false})");
    EXPECT_EQ(Json::write(Stage{3, true, {{"Boat", 2}}, Kind::Bonus}),
              R"({"id":3,"completed":true,"required":[{"target":"Boat","amount":2}],"kind":3})");

    std::string text = Json::write(Progress{});
    std::vector<std::size_t> at;
    for (const char* key : {"\"levelCount\"", "\"speed\"", "\"distance\"", "\"name\"", "\"owned\"", "\"counts\"",
                            "\"angles\"", "\"tags\"", "\"spot\"", "\"current\"", "\"stages\"", "\"bigNumber\""}) {
        // Notes where each key first appears; the positions rise only if the text follows the
        // declaration.
        at.push_back(text.find(key));
        ASSERT_NE(at.back(), std::string::npos) << key;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text;
    EXPECT_NE(text.find(R"("spot":{"x":1.0,"y":2.0,"z":3.0})"), std::string::npos) << text;
}

TEST(Json, ARecordReadsBackAsItWasWritten) {
    const Progress written = filledProgress();
    Progress read;
    JsonResult result = Json::read(Json::write(written), read);
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(read, written);
    // -0.0f equals 0.0f under ==, so the comparison above would miss a lost sign.
    EXPECT_TRUE(std::signbit(read.angles[0]));
}

struct Box {
    float value = 0;
    template <class V>
    void fields(V& v) {
        v("value", value);
    }
};

TEST(Json, FloatsAreWrittenShortAndReadBackExactly) {
    // Widened to double this value is 0.10000000149011612; the writer must pick the shortest
    // digits that still give the same float.
    EXPECT_EQ(Json::write(Box{0.1f}), R"({"value":0.1})");
    EXPECT_EQ(Json::write(Box{16777216.0f}), R"({"value":16777216.0})");

    // Every float, in any range, must come back bit for bit.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Each 32-bit draw is taken as the bits of a float, so tiny and huge values come up as
        // often as their patterns do. Infinities and NaN are skipped, as JSON has no number for
        // them. The fixed seed makes a failure repeat.
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        Box read;
        ASSERT_TRUE(Json::read(Json::write(Box{value}), read));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.value), std::bit_cast<std::uint32_t>(value)) << value;
    }
}

TEST(Json, AbsentKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    Progress p;
    // The nested record is given in part: completed changes while its id keeps the default -1.
    JsonResult result = Json::read(R"({"levelCount":5,"retired":"field","current":{"completed":true}})", p);
    ASSERT_TRUE(result) << result.message();
    EXPECT_EQ(p.levelCount, 5);
    EXPECT_TRUE(p.current.completed);
    EXPECT_EQ(p.current.id, -1);
    EXPECT_EQ(p.speed, 1.5f);
    EXPECT_EQ(p.owned, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(p.spot, glm::vec3(1, 2, 3));
}

TEST(Json, AStoredArrayReplacesTheDefaultOneWithFreshElements) {
    Progress p;
    // The old first stage has id 9 and kind Bonus. The stored one names only completed, so reading
    // into the old element would leave those two behind; it must equal a new Stage.
    p.stages = {Stage{9, true, {}, Kind::Bonus}, Stage{}};
    ASSERT_TRUE(Json::read(R"({"owned":[false],"stages":[{"completed":false}]})", p));
    EXPECT_EQ(p.owned, std::vector<bool>{false});
    ASSERT_EQ(p.stages.size(), 1u);
    EXPECT_EQ(p.stages[0], Stage{});
}

// key is the full path to the field at fault, empty when the text as a whole is refused; reason
// need only be part of the message.
struct BadCase {
    const char* name;
    const char* text;
    const char* key;
    const char* reason;
};

// The limits behind the range rows: 3000000000 is above the int maximum 2147483647, and 1e39 above
// the float maximum of about 3.4e38.
const BadCase kWrongTypeCases[] = {
    {"text for an integer", R"({"levelCount":"3"})", "levelCount", "expected an integer, found a string"},
    {"fraction for an integer", R"({"levelCount":3.5})", "levelCount", "expected an integer, found a floating-point number"},
    {"integer out of range", R"({"levelCount":3000000000})", "levelCount", "out of range"},
    {"number for a flag", R"({"owned":[true,1]})", "owned[1]", "expected true or false, found an integer"},
    {"null for a text", R"({"name":null})", "name", "expected a string, found null"},
    {"object for an array", R"({"counts":{}})", "counts", "expected an array, found an object"},
    {"field of a nested record", R"({"current":{"id":"x"}})", "current.id", "expected an integer"},
    {"deep in an array of records", R"({"stages":[{},{"required":[{"amount":true}]}]})", "stages[1].required[0].amount",
     "found a boolean"},
    {"vector component", R"({"spot":{"x":"1"}})", "spot.x", "expected a number, found a string"},
    {"float out of range", R"({"speed":1e39})", "speed", "out of range for a float"},
    {"array for a record", R"({"current":[]})", "current", "expected an object, found an array"},
    {"not an object at all", R"([1,2])", "", "expected an object, found an array"},
};

// Parsing fails before any field is visited, so there is no key to name.
const BadCase kMalformedCases[] = {
    {"empty text", "", "", "malformed JSON"},
    {"cut short", R"({"levelCount":)", "", "malformed JSON"},
    {"trailing comma", R"({"levelCount":1,})", "", "malformed JSON"},
    {"not JSON", "save me", "", "malformed JSON"},
    {"bad UTF-8 in a text", "{\"name\":\"\xff\"}", "", "malformed JSON"},
    {"two documents", "{} {}", "", "malformed JSON"},
};

// Starts from a filled record, so that even a partial change shows. In the "owned" row the first
// element is good and the second is not, and the good one must not get through.
void expectRefused(const BadCase& c) {
    const Progress before = filledProgress();
    Progress p = before;
    JsonResult result = Json::read(c.text, p);
    EXPECT_FALSE(result) << c.name;
    EXPECT_EQ(result.key(), c.key) << c.name;
    EXPECT_NE(result.reason().find(c.reason), std::string::npos) << c.name << ": " << result.message();
    EXPECT_EQ(p, before) << c.name << ": a refused text must not change the record";
}

TEST(Json, AWrongTypeIsAnErrorNamingTheKey) {
    for (const BadCase& c : kWrongTypeCases) expectRefused(c);
}

TEST(Json, MalformedTextIsAnErrorAndNeverThrows) {
    for (const BadCase& c : kMalformedCases) expectRefused(c);
}

TEST(Json, MessageJoinsTheKeyAndTheReason) {
    Progress p;
    // The path grows with each level, here array, index and member, and a colon joins it to the
    // reason. A successful read has an empty message.
    EXPECT_EQ(Json::read(R"({"stages":[{"id":false}]})", p).message(), "stages[0].id: expected an integer, found a boolean");
    EXPECT_EQ(Json::read(R"({})", p).message(), "");
}

TEST(Json, TextThatIsNotUtf8IsWrittenWithoutThrowing) {
    Progress p;
    // The byte 0xff cannot occur in UTF-8. Only that the text can be read again is checked, not
    // that the name comes back the same.
    p.name = "bad \xff byte";
    std::string text;
    EXPECT_NO_THROW(text = Json::write(p));
    Progress read;
    EXPECT_TRUE(Json::read(text, read));
}

struct WholeCase {
    const char* name;
    const char* text;
    int levelCount;
};

// What counts is the value and not how it is spelled: 2.0 and 2e3 are whole, while 3.5 is refused
// in the table of wrong types.
TEST(Json, AWholeNumberWithADecimalPointReadsAsThatNumber) {
    const WholeCase cases[] = {
        {"plain", R"({"levelCount":2})", 2},
        {"with a point", R"({"levelCount":2.0})", 2},
        {"in exponent form", R"({"levelCount":2e3})", 2000},
        {"negative with a point", R"({"levelCount":-7.0})", -7},
    };
    for (const WholeCase& c : cases) {
        Progress p;
        ASSERT_TRUE(Json::read(c.text, p)) << c.name;
        EXPECT_EQ(p.levelCount, c.levelCount) << c.name;
    }
}

// found is the number as the mend reports it, which may be spelled unlike the text: 1e300 is
// listed as "1e+300".
struct MendCase {
    const char* name;
    const char* text;
    const char* key;  // of the one mend
    const char* found;
};

// Mending takes what a hand-edited or damaged file may hold and a plain read refuses.
TEST(Json, MendingBringsANumberTooBigForItsFieldToTheNearestItHoldsAndSaysWhere) {
    // Both signs and nested paths are covered. 9e18 would fit 64 bits but not the int it is meant
    // for.
    const MendCase cases[] = {
        {"integer above", R"({"levelCount":3000000000})", "levelCount", "3000000000"},
        {"integer below", R"({"levelCount":-1e300})", "levelCount", "-1e+300"},
        {"huge whole number", R"({"levelCount":1e300})", "levelCount", "1e+300"},
        {"float beyond a float", R"({"speed":-1e39})", "speed", "-1e+39"},
        {"deep in an array of records", R"({"stages":[{},{"required":[{"amount":9e18}]}]})", "stages[1].required[0].amount",
         "9e+18"},
        {"vector component", R"({"spot":{"y":1e300}})", "spot.y", "1e+300"},
    };
    for (const MendCase& c : cases) {
        SCOPED_TRACE(c.name);
        Progress plain;
        // The same text must fail a plain read, which proves that the mending below is what lets
        // it through.
        EXPECT_FALSE(Json::read(c.text, plain));
        Progress p;
        std::vector<JsonMend> mends;
        // The second read in the message runs only if the first one fails.
        ASSERT_TRUE(Json::read(c.text, p, mends)) << Json::read(c.text, p, mends).message();
        ASSERT_EQ(mends.size(), 1u);
        EXPECT_EQ(mends[0].key, c.key);
        EXPECT_EQ(mends[0].found, c.found);
    }
    Progress p;
    std::vector<JsonMend> mends;
    // Three mends in one read: -1e300 becomes the lowest int, 1e39 the largest float and 5e9 the
    // int maximum 2147483647.
    ASSERT_TRUE(Json::read(R"({"levelCount":-1e300,"speed":1e39,"stages":[{"id":5e9}]})", p, mends));
    EXPECT_EQ(p.levelCount, std::numeric_limits<int>::min());
    EXPECT_EQ(p.speed, std::numeric_limits<float>::max());
    ASSERT_EQ(p.stages.size(), 1u);
    EXPECT_EQ(p.stages[0].id, std::numeric_limits<int>::max());
    EXPECT_EQ(mends.size(), 3u);
    // A fraction is no whole number, mended or not; and a refused read lists nothing.
    EXPECT_FALSE(Json::read(R"({"levelCount":1e300,"counts":[2.5]})", p, mends));
    // The list still held three mends, and levelCount alone would have added another; the refusal
    // over 2.5 leaves it empty.
    EXPECT_TRUE(mends.empty());
}

TEST(Json, ALongBrokenTextIsQuotedByAShortExcerpt) {
    // One text breaks off inside a value and the other inside a key, since a parser's message may
    // quote the whole token it was reading.
    const std::string unclosed = "{\"name\":\"" + std::string(5'000'000, 'a');
    const std::string unclosedKey = "{\"" + std::string(1'000'000, 'k');
    for (const std::string* text : {&unclosed, &unclosedKey}) {
        Progress p;
        JsonResult result = Json::read(*text, p);
        ASSERT_FALSE(result);
        // The failure output is cut as well, or a broken limit would print megabytes.
        EXPECT_LE(result.message().size(), 400u) << result.message().substr(0, 400);
        EXPECT_NE(result.message().find("malformed JSON"), std::string::npos);
    }
    EXPECT_EQ(Json::excerpt("short"), "short");
    std::string twoByte;  // a cut never leaves half a character behind
    for (int i = 0; i < 150; ++i) twoByte += "\xc3\xa9";
    // 150 characters of two bytes make 300. A limit of 101 falls inside the 51st character, so the
    // cut moves back to 100, and the ending gives the full size. That ending comes on top of the
    // limit.
    const std::string cut = Json::excerpt(twoByte, 101);
    EXPECT_EQ(cut.substr(0, 100), twoByte.substr(0, 100));
    EXPECT_EQ(cut.substr(100), "... (300 bytes)");
}

}  // namespace
}  // namespace eng
