#pragma once

class Node;

// Adds the A/B test panel, which hides itself when it starts.
void AddAbTestPanel(Node& canvas);
