#pragma once

#include "platform/core/Math.h"

class JsonReader;

// tuning.json: the feel of the run. Each section is named after the component that takes its numbers, and that
// component's header says what they mean.
struct Tuning {
    struct Squad {
        float smoothTime = 0, speed = 0, minX = 0, maxX = 0, animThreshold = 0;
        int crowdLimit = 0;
        float radius = 0, angle = 0;
        // Where the aim point is, from the squad: bullets fly no farther.
        Vec3 target = kZero;
    };
    struct Soldier {
        float switchingSpeed = 0;
    };
    struct Shot {
        float moveSpeed = 0, sphereRadius = 0;
    };
    struct View {
        Vec3 position = kZero;
        // In degrees, downward.
        float pitch = 0;
        float fieldOfView = 0, cameraMinX = 0, cameraMaxX = 0, smoothTime = 0;
    };
    struct SingleGate {
        float coolTimer = 0;
    };
    struct SplitGate {
        float coolTimer = 0, scaleStep = 0;
    };
    struct EnemySoldier {
        float followAfterDistance = 0, lowStrength = 0, highStrength = 0, rotateSpeed = 0;
    };
    struct Giant {
        float attackDelay = 0;
    };
    struct EffectLimits {
        int vfxLimit = 0, coinLimit = 0;
    };

    Squad PlayerController;
    Soldier Solider;
    Shot Bullet;
    View CameraController;
    SingleGate GateSystem_Single;
    SplitGate GateSystem_Double, GateSystem_Tripple;
    EnemySoldier AiSolider;
    Giant Monster;
    EffectLimits BulletPooler;
};

void Read(JsonReader& json, Tuning& tuning);
