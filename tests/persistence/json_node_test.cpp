/*
 * Reads JSON text into objects and writes it back through FromJson and ToJson, with small types
 * whose MapFields serves both directions. The fixture loads names for Cat and Bomb, and Read fills
 * a fresh Home, so its initial values show wherever the text is silent. With plain settings a bad
 * value throws a JsonError; settings that carry a handler report it there and go on. Ferret is
 * left out of the shared names so that one test can add it to a single binder.
 */
#include "persistence/json_node.h"

#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace GameCore;

enum class Mood { Calm, Wild };

struct Pet : Serializable {
    void MapFields(JsonNode& json) override { json.Field("name", name); }
    std::string name;
};

struct Cat : Pet {};
struct Ferret : Pet {};

// Has a registered name but is no Pet. Its constructor fails the test, so a list of pets has to
// turn the name down before an object is made.
struct Bomb : Serializable {
    Bomb() { ADD_FAILURE() << "A class of the wrong kind was constructed"; }
    void MapFields(JsonNode&) override {}
};

struct Home {
    void MapFields(JsonNode& json) {
        json.Field("rooms", rooms);
        json.Field("built", built);
        json.Field("share", share, 0.1f, 2.f);
        json.Field("isSold", isSold);
        // The two moods bound the numbers accepted, here 0 to 1, which is why 2 is refused.
        json.Field("mood", mood, Mood::Calm, Mood::Wild);
        json.Field("corner", corner);
        json.Field("pets", pets);
    }

    int rooms = 3;
    int64_t built = 0;
    float share = 1;
    bool isSold = false;
    Mood mood = Mood::Calm;
    std::array<int, 2> corner{};
    std::vector<std::shared_ptr<Pet>> pets;
};

struct JsonNodeTest : Test {
    JsonNodeTest() {
        static const TypeModule kTypes{Type::Of<Cat, Pet>("Zoo.Cat"), Type::Of<Bomb>("Zoo.Bomb")};
        TypeCollector::Load(kTypes);
    }

    Home Read(std::string_view text) const {
        Home home;
        FromJson(text, home, settings);
        return home;
    }

    const std::shared_ptr<SimpleSerializationBinder> binder = std::make_shared<SimpleSerializationBinder>();
    const JsonSettings settings{binder};
};

TEST_F(JsonNodeTest, WhatIsReadIsWrittenTheSameWithTypesNamedOnlyWhereTheyDiffer) {
    // The first number is the lowest int. The second is 2^53 + 1, which a double can not hold, so
    // it must not pass through one. The plain Pet gets no $type because it matches the list's
    // declared type, while the Cat does.
    const std::string text = R"({"rooms":-2147483648,"built":9007199254740993,"share":0.1,"isSold":true,"mood":1,)"
                             R"("corner":[4,5],"pets":[{"name":"\"[♠"},{"$type":"Zoo.Cat","name":"Tom"},null]})";
    EXPECT_EQ(ToJson(Read(text), settings), text);
}

TEST_F(JsonNodeTest, ReadingForgivesWhatIsMissingExtraOrSpelledDifferently) {
    // Here 1e6 counts as whole, a null name is accepted, $type may follow other fields, and what
    // comes after the comma in the type name is ignored.
    const Home home = Read(R"({"extra":[{}],"built":1e6,"share":2,"pets":[{"name":null,"$type":"Zoo.Cat, Zoo"}]})");
    EXPECT_EQ(home.rooms, 3);
    EXPECT_EQ(home.built, 1'000'000);
    EXPECT_EQ(home.share, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<Cat>(home.pets.at(0)));
    EXPECT_THAT(Read(R"({"pets":null})").pets, IsEmpty());
}

TEST_F(JsonNodeTest, BadTextThrowsAndSaysWhere) {
    // Each text is paired with a part of its expected message. Several values sit just past a
    // limit: 2147483648 is one above the largest int and 9223372036854775808 one above the largest
    // int64_t. 1e39 fits a double but not a float, whereas 1e999 fits neither and fails with
    // another message. The last text nests 200,000 lists under a name that Home does not map, and
    // must still end in an error.
    const std::pair<std::string, std::string> cases[] = {
        {"", "parse error"},
        {R"({"rooms":1)", "parse error"},
        {"[]", "expected an object"},
        {"null", "expected an object"},
        {R"({"rooms":2147483648})", R"("rooms": expected a whole number)"},
        {R"({"rooms":1.5})", R"("rooms")"},
        {R"({"rooms":"1"})", R"("rooms")"},
        {R"({"rooms":null})", R"("rooms")"},
        {R"({"built":9223372036854775808})", R"("built")"},
        {R"({"built":-1e300})", R"("built")"},
        {R"({"share":0.09})", R"("share")"},
        {R"({"share":1e39})", R"("share")"},
        {R"({"share":1e999})", "overflow"},
        {R"({"isSold":1})", R"("isSold")"},
        {R"({"mood":2})", R"("mood": expected a whole number from 0 to 1)"},
        {R"({"corner":[1]})", "expected 2 entries"},
        {R"({"pets":{}})", "expected a list"},
        {R"({"pets":[{"name":5}]})", R"("pets": "name": expected a text)"},
        {R"({"pets":[{"$type":7}]})", "$type"},
        {R"({"pets":[{"$type":"Zoo.Dog"}]})", R"("Zoo.Dog" is not a known kind of Pet)"},
        {R"({"pets":[{"$type":"Zoo.Bomb"}]})", R"("Zoo.Bomb" is not a known kind of Pet)"},
        {R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1,"c":2})", "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        // The text is cut because the last case runs to over 400,000 characters.
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<JsonError>(HasSubstr(message))) << text.substr(0, 60);
    }
}

// A record read from disk keeps whatever of it reads.
TEST_F(JsonNodeTest, ForgivingSettingsKeepWhatReadsAndTellWhereTheRestWas) {
    std::vector<std::string> unread;
    const JsonSettings forgiving{
        binder, [&](const std::string& place, const std::string& error) { unread.push_back(place + ": " + error); }};
    Home home;
    // Differs from the default zeros, so the check below can tell an untouched array from a
    // cleared one.
    home.corner = {1, 2};
    FromJson(R"({"rooms":"9","built":5,"share":0.09,"isSold":true,"mood":2,"corner":[7],)"
             R"("pets":[{"name":5},{"name":"Tom"},{"$type":"Zoo.Dog"},3,null]})",
             home, forgiving);
    EXPECT_EQ(std::tuple(home.rooms, home.built, home.share, home.isSold, home.mood, home.corner),
              std::tuple(3, 5, 1.f, true, Mood::Calm, std::array{1, 2}));
    // Of five entries, the unknown kind and the number 3 are dropped. The pet with a bad name
    // stays with an empty one, and null stays null.
    ASSERT_THAT(home.pets, SizeIs(3));
    EXPECT_EQ(home.pets[0]->name, "");
    EXPECT_EQ(home.pets[1]->name, "Tom");
    EXPECT_EQ(home.pets[2], nullptr);
    // Places count entries as they stand in the text, so the number is pets[3] although pets[2]
    // was dropped before it.
    EXPECT_THAT(unread,
                ElementsAre(StartsWith("rooms: expected a whole number"), StartsWith("share: expected"),
                            StartsWith("mood: expected"), "corner: expected 2 entries", "pets[0].name: expected a text",
                            HasSubstr("pets[2]: \"Zoo.Dog\" is not"), "pets[3]: expected an object"));

    // Only a text that can not be read at all still throws.
    EXPECT_THROW(FromJson(R"({"rooms":)", home, forgiving), JsonError);
    EXPECT_THROW(FromJson("[]", home, forgiving), JsonError);
}

TEST_F(JsonNodeTest, AnAdditionalModuleIsKnownToItsBinderAlone) {
    // Static because the binder is given its address below and must not be left with a dangling
    // one.
    static const TypeModule kExotic{Type::Of<Ferret, Pet>("Zoo.Ferret")};
    const std::shared_ptr<Pet> ferret = std::make_shared<Ferret>();
    // The pointer is declared as Pet, so the Ferret needs a $type, and the binder has no name for
    // it yet.
    EXPECT_THROW(ToJson(ferret, settings), std::logic_error);

    binder->additionalAssemblies.push_back(&kExotic);
    const std::string text = ToJson(ferret, settings);
    std::shared_ptr<Pet> pet;
    FromJson(text, pet, settings);
    EXPECT_TRUE(std::dynamic_pointer_cast<Ferret>(pet));
    EXPECT_THROW(FromJson(text, pet, {std::make_shared<SimpleSerializationBinder>()}), JsonError);
}

}  // namespace
