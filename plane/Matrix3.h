#pragma once

#include "plane/WorldPoint.h"

#include <array>

// A plane transform in homogeneous coordinates, row-major. A point is a row vector
// (x, y, w) multiplied on the left, p' = p * M: a translation sits in the third row and
// the product A * B applies A first. Every entry starts at zero.
struct Matrix3 {
    std::array<std::array<double, 3>, 3> rows{};

    std::array<double, 3>& operator[](int i) { return rows[static_cast<std::size_t>(i)]; }
    const std::array<double, 3>& operator[](int i) const { return rows[static_cast<std::size_t>(i)]; }
    friend bool operator==(const Matrix3&, const Matrix3&) = default;

    static Matrix3 identity();
};

// Each entry and coordinate is formed in 80-bit precision and stored as a 64-bit real;
// a result that is NaN or too large for 64 bits throws the matching Fault.
WorldPoint TransformPoint(const WorldPoint& P, const Matrix3& M);            // P * M, w included
Matrix3 TranslationMatrix(const WorldPoint& D);                              // adds (D.x, D.y); D.w unread
Matrix3 RotationMatrix(double angle);                                        // counter-clockwise, radians
Matrix3 ScalingMatrix(double s);                                             // x and y times s
Matrix3 MultiplyMatrix(const Matrix3& A, const Matrix3& B);                  // A * B, summed in index order
Matrix3 RotationAboutPoint(const WorldPoint& Q, double angle);               // T(-Q) * Rot * T(Q)

enum class RollSide { Outside, Inside };

// Carries a circle of radius r centred at B, touching the fixed circle of radius R centred
// at A, through a roll of arc length s: the centre travels about A by s / R and the circle
// turns about its new centre by s / r (outside) or -s / r (inside).
Matrix3 RollingMatrix(const WorldPoint& A, const WorldPoint& B, double R, double r, double s, RollSide side);
