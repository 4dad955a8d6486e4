/*
 * Gives three buttons their actions when the component is created. Each button passes through
 * GetOrAdd, which finds or adds the action on the button's own node, and the action is then
 * initialized. A missing button skips only its own set-up, so the others still work.
 */
#include "dev_panel/examples/ButtonActionSetupExample.h"

#include "dev_panel/actions/RuntimeButtonActions.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace KV_DevPanel::ButtonActions::Examples {

namespace {
constexpr int kMixerPrice = 500;
constexpr float kCarDiscount = 0.25f;
}  // namespace

template <class T>
T* ButtonActionSetupExample::GetOrAdd(const Ref<Button>& button) {
    if (!button) {
        Log::Error("ButtonActionSetupExample: Missing Button reference for '{0}'.", ShortTypeName(typeid(T)));
        return nullptr;
    }
    // An action already on the node is reused, so no second one of that type is added.
    Node& owner = button->GetNode();
    T* action = owner.Get<T>();
    return action ? action : &owner.Add<T>();
}

void ButtonActionSetupExample::OnCreate() {
    if (auto* mixer = GetOrAdd<IntButtonAction>(mixerButton)) mixer->Initialize("ButtonGroups.Shop", "", kMixerPrice);
    if (auto* car = GetOrAdd<FloatButtonAction>(carButton)) {
        car->Initialize("ButtonGroups.Shop", "ButtonObjects.Car", kCarDiscount);
    }
    if (auto* clear = GetOrAdd<SimpleButtonAction>(clearButton)) {
        clear->Initialize("ButtonGroups.Debug", "ButtonObjects");
        // Called directly, so creating this component triggers the action without a click.
        clear->HandleClick();
    }
}

}  // namespace KV_DevPanel::ButtonActions::Examples
