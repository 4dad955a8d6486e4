#pragma once

class SoundManager;

// The sound manager of the game scene, with its sources, tables and haptics.
SoundManager& BuildSoundRig();
