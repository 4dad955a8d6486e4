#pragma once

#include <functional>

class Label;
class Node;

// Parts of a screen that the game knows nothing of, and that keep in step with one that it does. `host` is a node that
// is active whenever they matter.
namespace Followers {

void ShowWhile(Node& host, Node& shown, std::function<bool()> condition);
// For what frames a label or stands beside it.
void ShowWithText(Node& host, Node& shown, Label& label);
void EchoText(Node& host, Label& echo, Label& source);

}  // namespace Followers
