#pragma once

#include "plane/WorldPoint.h"

// One link of the chain of semicircles: semicircle k of radius r about (Cx, Cy). Even
// links are upper halves traced from right to left (t from 0 to pi), odd links lower
// halves traced from left to right (t from pi to 2 pi); t grows by pi/100 in 64-bit
// steps, which gives 101 points, the last a hair before pi or 2 pi.

// Writes the points of semicircle k into Points from index 0; returns their count.
int semicirclePoints(PointArray& Points, double Cx, double Cy, double r, int k);

// The centre of the next link, whose radius is nextR: it starts where link k ended
// (at endX), on the side the next link lies.
double nextCentreX(double endX, double nextR, int k);
