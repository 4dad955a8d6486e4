/*
 * Keeps parts of a screen in step by polling: a call adds a Follower to the host, which reruns the
 * stored function at each LateUpdate.
 */
#include "content/screens/kit/Followers.h"

#include "platform/core/Node.h"
#include "platform/ui/Label.h"

namespace {

class Follower final : public Component {
public:
    void LateUpdate() override { follow(); }

    // Must be set before the first LateUpdate, since an empty std::function cannot be called.
    std::function<void()> follow;
};

}  // namespace

namespace Followers {

void ShowWhile(Node& host, Node& shown, std::function<bool()> condition) {
    host.Add<Follower>().follow = [shown = Ref(shown), condition] { shown->SetActive(condition()); };
}

void ShowWithText(Node& host, Node& shown, Label& label) {
    ShowWhile(host, shown, [label = Ref(label)] { return !label->Text().empty(); });
}

void EchoText(Node& host, Label& echo, Label& source) {
    host.Add<Follower>().follow = [echo = Ref(echo), source = Ref(source)] { echo->SetText(source->Text()); };
}

}  // namespace Followers
