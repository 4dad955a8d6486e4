#pragma once

class Node;
struct Mesh;

// Stands on its edge, one unit across, with its faces along z.
const Mesh& CoinMesh();

// A template of the coin on a prize crate, which shows it at scale 3.
Node& CreateCoinPrize();
