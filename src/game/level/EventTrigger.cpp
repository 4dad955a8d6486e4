/*
 * Deactivates the marker, then reports its wave if a tracker exists.
 */
#include "game/level/EventTrigger.h"

#include "monetization/analytics/EventsTracker.h"

void EventTrigger::TriggerEvent() {
    SetActive(false);
    if (EventsTracker::Instance) EventsTracker::Instance->TrackeLevelWave(waveIndex, obstacleDetail);
}
