/*
 * Models seven weapons, each as a light mesh to carry and a detailed one to show as a prize. An
 * Add function fills two builders, and Weapon turns them into the two meshes. The table of weapons
 * is built whole at the first lookup and lives until the program ends. FindWeaponMesh hands out
 * the address of a carried mesh, and CreateWeaponPrize uses that same address to find the detailed
 * one, so callers must pass on the mesh itself and not a copy.
 */
#include "content/models/WeaponModels.h"

#include <array>

#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/ModelColors.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

// A weapon points along +z from its grip. A crowd carries only its `core`, which is seen from above and behind; a prize
// shows the `trim` too.
namespace {

using namespace ModelColors;

constexpr float kPrizeScale = 2.7f;
// The point of a weapon, in its own measure, that a prize is centred on and turns about.
constexpr Vec3 kPrizeCentre{0, 0, 0.2f};

constexpr Vec3 Ahead(float z, float y = 0) { return {0, y, z}; }

void AddGrip(MeshBuilder& m, Color color) {
    m.TaperedBox({0, -0.24f, -0.06f}, {0.08f, 0.12f}, {0, -0.03f, 0}, {0.08f, 0.11f}, color, Omit::Top);
    m.Beam({0, -0.13f, 0.01f}, {0, -0.11f, 0.13f}, 0.025f, kGunmetal);
    m.Beam({0, -0.12f, 0.12f}, {0, -0.03f, 0.14f}, 0.025f, kGunmetal);
}

void AddStock(MeshBuilder& m, Color color) {
    // The turn points the box's up backwards: heights 0.08 to 0.34 become z -0.08 to -0.34, and
    // the offset of -0.04 in z becomes a drop at the butt.
    m.With({.rotation = Euler({-90, 0, 0})}, [&] {
        m.TaperedBox({0, 0.08f, 0}, {0.07f, 0.09f}, {0, 0.34f, -0.04f}, {0.08f, 0.2f}, color);
    });
}

void AddMuzzle(MeshBuilder& m, Vec3 tip, float radius, Color color) {
    // The outline runs along the outside, turns inwards at the front and returns to the axis 0.02
    // further back. That leaves a dark hollow with 0.6 of the radius.
    m.Lathe(tip, kForward,
            {{-0.06f, radius, color}, {0.02f, radius, color}, {0.02f, radius * 0.6f, color}, {0, 0, kInk}}, 8);
}

void AddMagazine(MeshBuilder& m, Color color) {
    m.TaperedBox({0, -0.27f, 0.27f}, {0.06f, 0.11f}, {0, -0.05f, 0.21f}, {0.06f, 0.11f}, color, Omit::Top);
}

void AddPistol(MeshBuilder& core, MeshBuilder& trim) {
    core.Box(Ahead(0.16f, 0.02f), {0.11f, 0.13f, 0.46f}, kGunmetal, Omit::Bottom);
    AddGrip(trim, kDarkWood);
    AddMuzzle(trim, Ahead(0.42f, 0.03f), 0.045f, kSteel);
    // Slightly wider than the core, 0.12 against 0.11, and higher, so it encloses the core's top
    // edge instead of sharing its surface.
    trim.Box(Ahead(0.15f, 0.08f), {0.12f, 0.06f, 0.46f}, kSteel);
}

void AddCarbine(MeshBuilder& core, MeshBuilder& trim) {
    constexpr Color kOlive = Color::Hex(0x6FBF3A);
    core.Box(Ahead(0.14f), {0.13f, 0.15f, 0.48f}, kOlive, Omit::Bottom);
    // Three sides are enough for a barrel seen from afar. The near end is inside the box, which
    // reaches 0.38, and the trim's muzzle covers the far one.
    core.Cylinder(Ahead(0.38f), Ahead(0.62f), 0.05f, 3, kGunmetal, Omit::Ends);
    AddGrip(trim, kGunmetal);
    AddStock(trim, kGunmetal);
    AddMagazine(trim, kGunmetal);
    AddMuzzle(trim, Ahead(0.64f), 0.06f, kSteel);
    trim.Box(Ahead(0.12f, 0.095f), {0.05f, 0.04f, 0.3f}, kGunmetal);
}

void AddShotgun(MeshBuilder& core, MeshBuilder& trim) {
    constexpr Color kWalnut = Color::Hex(0xE2762A);
    core.Box(Ahead(0.08f), {0.17f, 0.15f, 0.36f}, kWalnut, Omit::Bottom);
    core.BothSides([&] { core.Cylinder({0.05f, 0.02f, 0.26f}, {0.05f, 0.02f, 0.72f}, 0.055f, 3, kSteel, Omit::Ends); });
    AddGrip(trim, kDarkWood);
    AddStock(trim, kWalnut);
    trim.Box(Ahead(0.44f, -0.05f), {0.18f, 0.09f, 0.24f}, kDarkWood);
    trim.BothSides([&] { AddMuzzle(trim, {0.055f, 0.02f, 0.73f}, 0.06f, kGunmetal); });
}

void AddRifle(MeshBuilder& core, MeshBuilder& trim) {
    core.Box(Ahead(0.2f), {0.14f, 0.16f, 0.6f}, kGold, Omit::Bottom);
    core.Cylinder(Ahead(0.5f), Ahead(0.86f), 0.05f, 3, kGunmetal, Omit::Ends);
    // The sight keeps its rear end, which faces the viewer. Its front is left open and closed in
    // the prize by the second muzzle below.
    core.Cylinder(Ahead(0.04f, 0.13f), Ahead(0.36f, 0.13f), 0.06f, 3, kGunmetal, Omit::Top);
    AddGrip(trim, kGunmetal);
    AddStock(trim, kDarkGold);
    AddMagazine(trim, kGunmetal);
    AddMuzzle(trim, Ahead(0.88f), 0.065f, kDarkGold);
    AddMuzzle(trim, Ahead(0.38f, 0.14f), 0.065f, kGunmetal);
}

void AddMinigun(MeshBuilder& core, MeshBuilder& trim) {
    constexpr Color kCasing = Color::Hex(0xFF7A1A);
    core.Box(Ahead(0.08f), {0.24f, 0.24f, 0.38f}, kCasing, Omit::Bottom);
    core.Lathe(Ahead(0.27f), kForward, {{0, 0.11f, kSteel}, {0.55f, 0.11f, kSteel, kGunmetal}}, 6, Omit::Ends);
    // The casing is deeper than the other bodies, with its underside at -0.12, so the grip is
    // lowered until its open top, at -0.11, is just inside.
    trim.With({.position = Ahead(-0.02f, -0.08f)}, [&] { AddGrip(trim, kGunmetal); });
    trim.Cylinder(Ahead(0.48f), Ahead(0.54f), 0.135f, 8, kCasing);
    trim.Cylinder({-0.1f, -0.17f, 0.24f}, {0.1f, -0.17f, 0.24f}, 0.12f, 8, kGold);
    trim.Box(Ahead(0.08f, 0.16f), {0.05f, 0.08f, 0.26f}, kGunmetal);
    AddMuzzle(trim, Ahead(0.83f), 0.135f, kCasing);
}

void AddLauncher(MeshBuilder& core, MeshBuilder& trim) {
    constexpr Color kTube = Color::Hex(0x2E9E5B);
    constexpr Color kWarhead = Color::Hex(0xFF4A3A);
    core.Lathe(Ahead(0, 0.1f), kForward,
               {{-0.3f, 0.12f, kInk}, {0.56f, 0.12f, kTube}, {0.64f, 0.19f, kBone}, {0.95f, 0, kWarhead}}, 5);
    AddGrip(trim, kGunmetal);
    AddMagazine(trim, kGunmetal);
    trim.Cone(Ahead(-0.38f, 0.1f), Ahead(-0.22f, 0.1f), 0.18f, 0.125f, 8, kGunmetal);
    trim.Cylinder(Ahead(0.36f, 0.1f), Ahead(0.44f, 0.1f), 0.135f, 8, kGold);
    trim.Box(Ahead(0.14f, 0.26f), {0.06f, 0.1f, 0.16f}, kGunmetal);
}

void AddPlasma(MeshBuilder& core, MeshBuilder& trim) {
    constexpr Color kShell = Color::Hex(0x9B45FF);
    constexpr Color kCharge = Color::Hex(0x5CFFF0);
    core.Lathe(Ahead(0, 0.03f), kForward, {{-0.16f, 0.1f, kCharge}, {0.26f, 0.18f, kShell}, {0.8f, 0.05f, kCharge}}, 5,
               Omit::Top);
    core.BothSides([&] { core.Cone({0.13f, 0.03f, 0.2f}, {0.14f, 0.03f, 1}, 0.08f, 0, 3, kWhite, Omit::Ends); });
    AddGrip(trim, kGunmetal);
    AddStock(trim, kShell);
    // The rings shrink with the shell: at 0.4 the radius is 0.26 - 0.092 = 0.168, where the shell
    // has about 0.146. Each stands out by about 0.02, and a new taper of the shell needs a new
    // formula here.
    for (const float z : {0.4f, 0.54f, 0.68f}) {
        trim.Cylinder(Ahead(z, 0.03f), Ahead(z + 0.04f, 0.03f), 0.26f - 0.23f * z, 8, kShell);
    }
    trim.Sphere(Ahead(0.86f, 0.03f), Vec3{0.085f}, kCharge);
    trim.TaperedBox(Ahead(0.1f, 0.12f), {0.05f, 0.3f}, Ahead(-0.06f, 0.3f), {0.02f, 0.08f}, kWhite);
}

struct Weapon {
    // The carried mesh has to be built first, because the prize is the trim with that mesh
    // appended. Not explicit, since the table below makes its entries from bare braces.
    Weapon(std::string_view weaponName, void (*add)(MeshBuilder& core, MeshBuilder& trim)) : name(weaponName) {
        MeshBuilder core, trim;
        add(core, trim);
        carried = core.Build();
        trim.Append(carried);
        prize = trim.Build();
    }

    // Refers to text it does not own; the table passes string literals, which last.
    std::string_view name;
    Mesh carried;
    Mesh prize;
};

const std::array<Weapon, 7>& Weapons() {
    // The entries never move after this, and both lookups depend on it: one returns pointers into
    // the table, the other compares them.
    static const std::array<Weapon, 7> weapons{{{"Pistol", AddPistol},
                                                {"Carbine", AddCarbine},
                                                {"Shotgun", AddShotgun},
                                                {"Rifle", AddRifle},
                                                {"Minigun", AddMinigun},
                                                {"Launcher", AddLauncher},
                                                {"Plasma", AddPlasma}}};
    return weapons;
}

// Goes by the mesh's address and not its content. A mesh from elsewhere, or a copy, matches no
// entry and comes back unchanged, so it is shown without trim.
const Mesh& WithTrim(const Mesh& carried) {
    for (const Weapon& weapon : Weapons()) {
        if (&weapon.carried == &carried) return weapon.prize;
    }
    return carried;
}

}  // namespace

// The name must match exactly, case included; an unknown one gives null, which the caller has to
// check.
const Mesh* FindWeaponMesh(std::string_view name) {
    for (const Weapon& weapon : Weapons()) {
        if (weapon.name == name) return &weapon.carried;
    }
    return nullptr;
}

Node& CreateWeaponPrize(const Mesh& weapon) {
    Node& prize = Node::CreateTemplate("WeaponPrize");
    // Side on, which is how it flies to the squad too.
    const Quat sideOn = Euler({-12, 90, 0});
    Node& model = prize.AddChild("Model");
    // The scale and turn act about the grip, so the position moves the weapon's centre back to the
    // prize's origin by 0.2 * 2.7 = 0.54. The offset is turned as well, or it would point along
    // the wrong axis. All this stays on the child, which leaves the prize's own node free to be
    // placed and turned.
    model.SetLocal({sideOn * -kPrizeCentre * kPrizeScale, sideOn, Vec3{kPrizeScale}});
    model.Add<MeshRenderer>(&WithTrim(weapon));
    return prize;
}
