#pragma once

class Level;
struct LevelPlan;

// The layout as a template: its spawners with their spawn points, its wave markers and its landmark.
Level& CreateLevelTemplate(const LevelPlan& plan);
