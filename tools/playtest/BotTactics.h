#pragma once

struct TrackView;

// Where across the road the squad had best be. Every place is scored in soldiers won or lost, by what stands in line
// with it, and what arrives soon counts for far more than what arrives late.
float BestPlace(const TrackView& view);
