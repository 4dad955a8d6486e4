/*
 * Creates the nodes of the playable part of the game scene and wires their components to one
 * another. BuildRun is the only entry; its helpers each build one group and return what later
 * groups need, so the squad and the camera exist before the level manager that refers to them.
 * Tuning values are copied into component fields here, and prefabs are handed to the pools. The
 * order of building is separate from the order of starting, which is set through executionOrder.
 */
#include "content/scenes/Run.h"

#include "content/data/GameData.h"
#include "content/levels/InstallCampaign.h"
#include "content/models/CoinModel.h"
#include "content/models/Materials.h"
#include "content/models/SquadModel.h"
#include "content/scenes/ExecutionOrder.h"
#include "content/templates/Colliders.h"
#include "content/templates/EnemyTemplates.h"
#include "content/templates/GateTemplates.h"
#include "content/templates/Layers.h"
#include "content/templates/ObstacleTemplates.h"
#include "content/templates/SquadTemplates.h"
#include "content/templates/TrackRules.h"
#include "game/camera/CameraController.h"
#include "game/data/Data_Manager.h"
#include "game/economy/GameManager.h"
#include "game/enemies/AiSolider.h"
#include "game/enemies/Monster.h"
#include "game/level/LevelManager.h"
#include "game/pooling/AiSoliderPooler.h"
#include "game/pooling/BulletPooler.h"
#include "game/pooling/HurdlePooler.h"
#include "game/pooling/PoolingAssigner.h"
#include "game/pooling/PoolingManager.h"
#include "game/pooling/SoliderPooler.h"
#include "game/squad/Bullet.h"
#include "game/squad/CoinEffect.h"
#include "game/squad/GateSensor.h"
#include "game/squad/HitVfx.h"
#include "game/squad/PlayerController.h"
#include "game/squad/Solider.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

// Behind the camera's view on the tallest screens, and too deep to be stepped over.
constexpr Vec3 kRecyclerSize{4 * TrackRules::kRoadHalfWidth, 4, 4};
constexpr float kRecyclerZ = -14;

void BuildEconomy() {
    // This manager is given no executionOrder, so it starts at the default of 0: after the data,
    // the pools and the interface, but before the level manager.
    auto& economy = Node::Create("GameManager").Add<GameManager>();
    economy.Hit_Effect = Materials::EnemyHit();
    economy.Og_Mat = Materials::Normal();
    economy.Gate_Hit = Materials::PostFade();
    economy.Hurdel_Hit = Materials::ObstacleHit();
}

void BuildPools(const Tuning& tuning, const Data_Manager& tables) {
    Node& node = Node::Create("PoolingManager");
    auto& pools = node.Add<PoolingManager>();
    // Only the manager is given the early start. The poolers added to the same node below keep the
    // default order.
    pools.executionOrder = ExecutionOrder::kPools;
    pools.coinPrefab = CreateCoinPrize();

    pools.bullet = node.Add<BulletPooler>();
    pools.bullet->prefab = CreateBulletTemplate(tuning.Bullet);
    pools.bullet->killCoin = CreateKillPopupTemplate();
    pools.bullet->DeadSmoke = CreateDeathSmokeTemplate();
    pools.bullet->hitvfx = CreateHitEffectTemplate();
    pools.bullet->vfxLimit = tuning.BulletPooler.vfxLimit;
    pools.bullet->coinLimit = tuning.BulletPooler.coinLimit;

    pools.hurdle = node.Add<HurdlePooler>();
    pools.hurdle->prefabs = CreateObstacleTemplates();
    // Reads the Gate_3 entry of the tables, so the campaign has to be installed before the pools
    // are built.
    pools.hurdle->gatePrefabs = CreateGateTemplates(tuning, tables.GetGatePostioning(GateType::Gate_3).maxScale);
    pools.hurdle->prefabMaterial = Materials::Normal();

    pools.aiSolider = node.Add<AiSoliderPooler>();
    pools.aiSolider->prefab = CreateEnemyTemplate(tuning.AiSolider);
    pools.aiSolider->prefabMonster = CreateMonsterTemplate(tuning.Monster);

    pools.Solider = node.Add<SoliderPooler>();
    pools.Solider->prefab = CreateSoldierTemplate(tuning.Solider);

    Node& recycler = Node::Create("Recycler");
    // Four half widths make the box twice as wide as the road, so whatever leaves along its edges
    // is still caught.
    AddBox(recycler, Layers::kRecycler, kRecyclerSize, kRecyclerZ);
    recycler.Add<PoolingAssigner>();
}

void DressSquad(PlayerController& squad) {
    // The model is attached to the squad's own node, and the controller then receives the parts
    // that it animates or plays.
    const SquadModel model = AddSquadModel(squad.GetNode());
    squad.animator = model.animator;
    squad.solidersAdditionParticles = model.additionParticles;
    squad.BonusEffectParticles = model.bonusParticles;
    squad.fireRateUpgradeParticles = model.fireRateParticles;
    squad.movemntObj = model.jumpingWeapon;
    squad.modelMesh = model.jumpingWeaponRenderer;
    squad.jumpStartPos = SquadModel::kJumpStart;
    squad.jumpEndPos = SquadModel::kJumpEnd;
}

PlayerController& BuildSquad(const Tuning::Squad& tuning) {
    Node& node = Node::Create("Squad");
    // The sensor and the controller sit on the same node, so the trigger moves along with the
    // squad.
    node.Add<GateSensor>().trigger = AddCollider(node, Layers::kSquad);

    auto& squad = node.Add<PlayerController>();
    squad.movemntTrans = node;
    // A child of the squad, so the aim point keeps its offset while the squad moves.
    squad.target = node.AddChild("AimPoint", tuning.target);
    squad.smoothTime = tuning.smoothTime;
    squad.speed = tuning.speed;
    squad.minX = tuning.minX;
    squad.maxX = tuning.maxX;
    squad.animThreshold = tuning.animThreshold;
    squad.crowdLimit = tuning.crowdLimit;
    squad.radius = tuning.radius;
    squad.angle = tuning.angle;
    DressSquad(squad);
    return squad;
}

// The menu looks from where the run does, so starting one only stops the sway.
CameraBrain& BuildCamera(const Tuning::View& tuning) {
    const Transform pose{.position = tuning.position, .rotation = Euler({tuning.pitch, 0, 0})};

    Node& menuCamera = Node::Create("MenuCamera");
    menuCamera.SetLocal(pose);
    // The noise is on the menu camera alone; the node that holds the real Camera has none.
    menuCamera.Add<CameraNoise>();

    Node& node = Node::Create("Camera");
    node.SetLocal(pose);
    node.Add<Camera>().fieldOfView = tuning.fieldOfView;
    auto& brain = node.Add<CameraBrain>();
    // The virtual camera belongs to the menu camera's node, while the brain that refers to it sits
    // on the real camera. BuildLevelManager later reads this field, so it has to be set before the
    // brain is returned.
    brain.virtualCamera = menuCamera.Add<VirtualCamera>();

    auto& follow = node.Add<CameraController>();
    follow.cameraMinX = tuning.cameraMinX;
    follow.cameraMaxX = tuning.cameraMaxX;
    follow.smoothTime = tuning.smoothTime;
    follow.rig = brain;
    return brain;
}

LevelManager& BuildLevelManager(PlayerController& squad, CameraBrain& brain) {
    Node& node = Node::Create("LevelManager");
    auto& levels = node.Add<LevelManager>();
    // The highest value in the start order, so that the first spawn finds the data, pools, sound
    // and interface already started.
    levels.executionOrder = ExecutionOrder::kLevel;
    levels.playerController = squad;
    levels.playerTransform = squad.GetNode();
    levels.spawnTrans = node.AddChild("SpawnLine", kForward * TrackRules::kSpawnLineZ);
    levels.cameraBrain = brain;
    levels.virtualCamera = brain.virtualCamera;
    return levels;
}

}  // namespace

void BuildRun(const GameData& data) {
    // Sets up which layers meet before any collider is created below.
    Layers::LetMeet();
    BuildEconomy();

    auto& tables = Node::Create("Data_Manager").Add<Data_Manager>();
    tables.executionOrder = ExecutionOrder::kData;
    PlayerController& squad = BuildSquad(data.tuning.PlayerController);
    CameraBrain& brain = BuildCamera(data.tuning.CameraController);
    // The campaign needs both the tables and the level manager, and BuildPools needs the tables
    // afterwards. Moving the pools above this line would make them read the gate scale too early.
    InstallCampaign(data.campaign, tables, BuildLevelManager(squad, brain));
    BuildPools(data.tuning, tables);
}
