#pragma once

#include "content/data/AdsData.h"

// Each covers everything else until its bar is full, and is built only if its data says that it is shown.

// It outlasts the loading scene.
void BuildSplashScreen(const AdsData::Screen& values);
void BuildTimedLoadingScreen(const AdsData::Screen& values);
