/*
 * Names the upgrades; UiManager uses their order to index its cards.
 */
#pragma once

enum class UpgradeType { FireRate, Damage, Revenue };
