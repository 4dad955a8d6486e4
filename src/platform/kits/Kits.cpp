/*
 * Looks up the host's kits afresh on each call and keeps no copy.
 */
#include "platform/kits/Kits.h"

#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Host.h"

Kits& GetKits() {
    Kits* kits = Application::GetHost().kits;
    if (!kits) throw std::logic_error("this host provides no kits");
    return *kits;
}
