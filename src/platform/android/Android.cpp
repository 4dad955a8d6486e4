/*
 * Reaches Java through the host's bridge, whose pointer is null off Android; CurrentActivity goes
 * through FindClass and so shares its check.
 */
#include "platform/android/Android.h"

#include "platform/core/Application.h"
#include "platform/core/Host.h"

bool Android::IsAvailable() { return Application::GetHost().android != nullptr; }

JavaObject Android::FindClass(std::string_view name) {
    if (!IsAvailable()) throw JavaError("the application does not run on Android");
    return Application::GetHost().android->FindClass(name);
}

JavaObject Android::CurrentActivity() { return FindClass(kPlayerClass).GetStatic<JavaObject>("currentActivity"); }
