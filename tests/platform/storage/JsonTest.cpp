/*
 * Checks reading JSON texts into records, the problems this reports and writing values back as
 * text. One Read function describes the fields of a basket and serves both the call that throws
 * for a bad text and the one that gathers problems across an array.
 */
#include <gmock/gmock.h>

#include "platform/storage/Json.h"

namespace {

enum class Fruit { Apple, Pear };

struct Basket {
    int count = 7;
    float weight = 0;
    Color color;
    std::vector<Fruit> fruit;
};

void Read(JsonReader& json, Basket& basket) {
    json.Optional("count", basket.count);
    json.Required("weight", basket.weight, 0.1, 10);
    json.Optional("color", basket.color);
    json.Optional("fruit", basket.fruit);
}

TEST(Json, FillsARecordAndKeepsTheDefaultsOfMissingKeys) {
    // The weight equals its lower bound, which is allowed, and the last two digits of the color
    // are its alpha.
    const auto basket =
        Json::ReadText<Basket>(R"({"weight": 0.1, "color": "#FF000000", "fruit": ["Pear"], "more": 1})");
    EXPECT_EQ(basket.count, 7);
    EXPECT_EQ(basket.color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(basket.fruit, std::vector{Fruit::Pear});
}

TEST(Json, ListsEveryProblemByFileAndField) {
    DataProblems problems;
    std::vector<Basket> baskets;
    // 3000000000 is above the int limit of 2147483647. A bad field or element does not end the
    // reading, so one pass reports all six problems.
    Json::VisitText(R"([{"count": 3000000000, "weight": 11, "fruit": ["Apple", "Plum"]}, {"wieght": 1}, 5])", "a.json",
                    UnknownKeys::Refuse, problems, [&](JsonReader& json) { Read(json, baskets); });
    EXPECT_THAT([&] { problems.ThrowIfAny(); },
                testing::ThrowsMessage<DataError>(testing::StrEq("a.json: [0].count: is out of range\n"
                                                                 "a.json: [0].weight: must be from 0.1 to 10\n"
                                                                 "a.json: [0].fruit[1]: must be one of Apple, Pear\n"
                                                                 "a.json: [1].weight: is missing\n"
                                                                 "a.json: [1].wieght: is not a known field\n"
                                                                 "a.json: [2]: must be an object")));
}

TEST(Json, RefusesHostileTexts) {
    // Nesting this deep could exhaust the stack of a recursive parser; it must end in a DataError
    // instead.
    const std::string deep = R"({"weight": 1, "x": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // The length 15 is given because the last text holds a zero byte, at which a plain literal
    // would end.
    for (const std::string& text :
         {deep, std::string(), std::string("null"), std::string(R"({"weight": 1e999})"),
          std::string(R"({"weight": 1, "count": 1.5})"), std::string("{\"weight\": 1}\0x", 15)}) {
        EXPECT_THROW(Json::ReadText<Basket>(text), DataError) << text.substr(0, 40);
    }
    // Brackets within a string are no nesting, even after an escaped quote.
    EXPECT_NO_THROW(Json::ReadText<Basket>(R"({"weight": 1, "x": "\")" + std::string(100, '[') + "\"}"));
}

TEST(Json, DumpsAValueWithItsKeysInTheOrderWritten) {
    std::vector<std::string> dumped;
    DataProblems problems;
    Json::VisitText(R"([{"z": 1, "a": {"y": [{"q": 0, "b": 0}], "x": null}}, {"b": 1, "a": 2, "b": 3}, {}])", "a.json",
                    UnknownKeys::Ignore, problems, [&](JsonReader& json) {
                        json.ForEachElement([&](JsonReader& each) { dumped.push_back(each.Dump()); });
                    });
    // A repeated key keeps its first place and takes its last value.
    EXPECT_THAT(dumped,
                testing::ElementsAre(R"({"z":1,"a":{"y":[{"q":0,"b":0}],"x":null}})", R"({"b":3,"a":2})", "{}"));
}

}  // namespace
