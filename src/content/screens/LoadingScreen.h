#pragma once

class SplashLoading;
struct InterfaceSettings;

// All of the loading scene's interface. The caller gives it its advertising manager.
SplashLoading& BuildLoadingScreen(const InterfaceSettings& settings);
