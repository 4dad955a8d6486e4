/*
 * Builds the node tree of one level from its plan, as a template. If the level itself may move,
 * its spawners, markers and landmark hang from the root. Otherwise they are shared out among three
 * mover nodes, which must exist before anything is hung on them. Positions along the track are
 * given as z, and a spawner's formation is laid out relative to the spawner.
 */
#include "content/levels/LevelTemplate.h"

#include "content/data/LevelPlan.h"
#include "content/scenery/Scenery.h"
#include "content/templates/Colliders.h"
#include "content/templates/Layers.h"
#include "content/templates/TrackRules.h"
#include "game/level/EventTrigger.h"
#include "game/level/LandMark.h"
#include "game/level/Level.h"
#include "game/level/ObstacleSpawner.h"
#include "platform/core/Node.h"

namespace {

// Deep enough not to step over the squad at the top speed.
constexpr Vec3 kWaveMarkerSize{2 * TrackRules::kRoadHalfWidth, 4, 1};

bool FacesTheSquad(HurdleType kind) { return kind == HurdleType::AiSolider || kind == HurdleType::AiMonster; }

ObstacleSpawner& AddSpawner(Node& carrier, const SpawnerPlan& plan) {
    Node& node = carrier.AddChild("Spawner", kForward * plan.z);
    auto& spawner = node.Add<ObstacleSpawner>();
    spawner.gate_Id = plan.gate_Id;
    spawner.TargetHurdel = plan.object.obstacle;
    // Each place yields a spawn point and its own copy of the planned object, tied to that point.
    // A place at z 2 in a spawner at z 40 ends up 42 along the carrier.
    for (const Vec3& place : plan.formation.Places()) {
        Node& point = node.AddChild("SpawnPoint", place);
        // A half turn about the upright axis, so these kinds look back along the track while the
        // rest keep the carrier's heading.
        if (FacesTheSquad(plan.object.obstacle)) point.SetLocalRotation(Euler({0, 180, 0}));
        spawner.obstacleData.emplace_back(plan.object).spawnTransform = point;
    }
    return spawner;
}

Level::Spawners AddSpawners(Node& carrier, const std::vector<SpawnerPlan>& plans) {
    Level::Spawners spawners;
    for (const SpawnerPlan& plan : plans) spawners.emplace_back(AddSpawner(carrier, plan));
    return spawners;
}

// Only for a level whose root stays put. Gates and hurdles get one mover and bosses another; the
// ordinary obstacles go on AiSoldersMover, which the caller fills afterwards.
void AddMovers(Level& level, const LayoutPlan& layout) {
    Node& root = level.GetNode();
    level.AiSoldersMover = root.AddChild("AiSoldersMover");
    level.GatesAndHurdleMover = root.AddChild("GatesAndHurdleMover");
    level.AiMonsterMover = root.AddChild("AiMonsterMover");
    level.GatesAndHurdle = AddSpawners(*level.GatesAndHurdleMover, layout.GatesAndHurdle);
    level.BossSpawner = AddSpawners(*level.AiMonsterMover, layout.BossSpawner);
    level.IsMovingHurdelsAndGates = true;
}

void AddWaveMarkers(Node& carrier, const std::vector<WavePlan>& waves) {
    int index = 0;
    for (const WavePlan& wave : waves) {
        Node& node = carrier.AddChild("WaveMarker", kForward * wave.z);
        auto& marker = node.Add<EventTrigger>();
        // Counts from 1 in the order of the plan, so three waves get 1, 2 and 3. The order of the
        // list sets the numbers, not the z of each wave.
        marker.waveIndex = ++index;
        marker.obstacleDetail = wave.obstacleDetail;
        AddBox(node, Layers::kWaveMarker, kWaveMarkerSize);
    }
}

LandMark& AddLandMark(Node& carrier, float z, EnvType environment) {
    Node& node = carrier.AddChild("LandMark", kForward * z);
    AddLandmarkModel(node, environment);
    return node.Add<LandMark>();
}

}  // namespace

Level& CreateLevelTemplate(const LevelPlan& plan) {
    const LayoutPlan& layout = plan.layout;
    Node& root = Node::CreateTemplate(plan.data.levelDetail.name);
    auto& level = root.Add<Level>();
    level.IsAllowToMove = layout.IsAllowToMove;
    level.moveSpeed = layout.moveSpeed;
    level.stoppingDistance = layout.stoppingDistance;
    // Lies backward along z: a run of 120 gives a target at z -120. What is placed ahead at
    // positive z comes nearer as the level travels there.
    level.targetPos = -kForward * layout.RunLength().value();

    // Must come before the obstacles and the course, since both follow mover pointers that are set
    // here.
    if (!layout.IsAllowToMove) AddMovers(level, layout);
    level.obstacles = AddSpawners(layout.IsAllowToMove ? root : *level.AiSoldersMover, layout.obstacles);

    // What marks the way rides on the part that the progress bar follows, and so waits during a fight.
    Node& course = layout.IsAllowToMove ? root : *level.AiMonsterMover;
    AddWaveMarkers(course, layout.waves);
    // The landmark is optional; without one the level's member keeps its default.
    if (layout.landMark) level.landMark = AddLandMark(course, *layout.landMark, plan.data.envType);
    return level;
}
