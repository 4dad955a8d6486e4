#pragma once

class Node;

// Adds the developer panel, hidden, and the small control that opens it. Answers the panel, whose lower part is free.
Node& AddDeveloperPanel(Node& canvas);
