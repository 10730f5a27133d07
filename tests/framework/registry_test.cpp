/*
 * Covers three lookups: a service by its type, a number for a type under a base, and the reflected
 * classes below a base with their attributes. A service slot takes either a shared pointer, which
 * it shares, or a scene component, which it only watches. The types declared here are small
 * stand-alone hierarchies that the tests register themselves.
 */
#include "framework/locator.h"
#include "framework/type_collector.h"
#include "framework/type_manager.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace GameCore;

using RegistryTest = FrameSandbox;

struct Volume {
    virtual ~Volume() = default;
    int level = 0;
};
struct Speaker : Platform::Component, Volume {};

TEST_F(RegistryTest, ASlotSharesAServiceAndOnlyWatchesASceneObject) {
    EXPECT_THAT([] { return Locator<Volume>::Instance()->level; }, ThrowsText("The service Volume is not available"));

    Locator<Volume>::Set(std::make_shared<Volume>());
    // Holds its own share of the service, so it still reads level 1 after the slot has been given
    // to the speaker.
    const Service<Volume> first = Locator<Volume>::Instance();
    first->level = 1;

    Speaker& speaker = Platform::Object::Create("speaker").Add<Speaker>();
    Locator<Volume>::Set(&speaker);
    EXPECT_EQ(Locator<Volume>::Instance().Get(), &speaker);
    EXPECT_EQ(first->level, 1);

    speaker.Owner().Destroy();
    // The destruction shows in the slot once a frame has run.
    RunFrames();
    EXPECT_FALSE(Locator<Volume>::Instance());
}

struct Shape : Reflected {
    virtual int Corners() const = 0;
};
struct Square : Shape {
    int Corners() const override { return 4; }
};
struct Stranger : Reflected {};

TEST_F(RegistryTest, TypesAreNumberedPerBaseAndKeepTheirNumber) {
    EXPECT_EQ(TypeManager<Reflected>::RegisterType(typeid(Stranger)), 0);
    EXPECT_EQ(TypeManager<Reflected>::RegisterType(typeid(Square)), 1);
    // Numbers count up separately under each base, so Square is 1 among Reflected and 0 among
    // Shape. Registering it again gives back 1 with a warning and uses up no number.
    EXPECT_EQ(TypeManager<Shape>::RegisterType(typeid(Square)), 0);
    EXPECT_EQ(TypeManager<Reflected>::RegisterType(typeid(Square)), 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Type Square is already registered"));
}

TEST_F(RegistryTest, TheCollectorFindsClassesByBaseAndReadsTheirAttributes) {
    // Static because the collector hands out pointers into this module.
    static const TypeModule kTypes{Type::Of<Shape>("Shape", {std::string("inherited")}), Type::Of<Stranger>("Stranger"),
                                   Type::Of<Square, Shape>("Square", {4})};
    TypeCollector::Load(kTypes);
    // A second load of the same module adds no duplicates to the result below, which includes the
    // base itself.
    TypeCollector::Load(kTypes);
    EXPECT_THAT(TypeCollector::GetClassesOfBase(typeid(Shape)), ElementsAre(&kTypes[0], &kTypes[2]));

    using TypeExtension::GetCustomAttribute;
    EXPECT_THAT(GetCustomAttribute<int>(kTypes[2], false), Pointee(4));
    // The flag decides whether the bases are searched: the string sits on Shape, so Square finds
    // it only with true.
    EXPECT_THAT(GetCustomAttribute<std::string>(kTypes[2], false), IsNull());
    EXPECT_THAT(GetCustomAttribute<std::string>(kTypes[2], true), Pointee(Eq("inherited")));
}

}  // namespace
