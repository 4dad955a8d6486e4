/*
 * Declares the builders of the enemy templates, configured from tuning.
 */
#pragma once

#include "content/data/Tuning.h"

class AiSolider;
class Monster;

AiSolider& CreateEnemyTemplate(const Tuning::EnemySoldier& tuning);
Monster& CreateMonsterTemplate(const Tuning::Giant& tuning);
