#pragma once

class Node;

// Fills a rectangle of 940 by 400 with the testers' advertising controls.
void BuildAdTestPanel(Node& slot);
