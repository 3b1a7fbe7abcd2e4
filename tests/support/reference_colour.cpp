#include "support/reference_colour.h"

#include <cmath>
#include <numbers>

namespace velmira {
namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t) {
    constexpr double kDelta = 6.0 / 29;
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29;
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

double hueAngle(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

double pow7(double x) { return x * x * x * x * x * x * x; }

}  // namespace

Lab referenceLab(const coloreRGB& colour) {
    const double r = linear(colour.R), g = linear(colour.G), b = linear(colour.B);
    const double X = 0.4360747 * r + 0.3850649 * g + 0.1430804 * b;
    const double Y = 0.2225045 * r + 0.7168786 * g + 0.0606169 * b;
    const double Z = 0.0139322 * r + 0.0971045 * g + 0.7141733 * b;
    // D50 as the rows of the matrix add up to it.
    const double fx = labCurve(X / 0.9642199), fy = labCurve(Y), fz = labCurve(Z / 0.8252100);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double referenceDeltaE2000(const Lab& first, const Lab& second) {
    const double C1 = std::hypot(first.a, first.b), C2 = std::hypot(second.a, second.b);
    const double meanC = (C1 + C2) / 2;
    const double G = 0.5 * (1 - std::sqrt(pow7(meanC) / (pow7(meanC) + pow7(25))));
    const double a1 = (1 + G) * first.a, a2 = (1 + G) * second.a;
    const double c1 = std::hypot(a1, first.b), c2 = std::hypot(a2, second.b);
    const double h1 = hueAngle(a1, first.b), h2 = hueAngle(a2, second.b);

    const double dL = second.L - first.L;
    const double dC = c2 - c1;
    double dh = 0;
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));

    const double meanL = (first.L + second.L) / 2;
    const double meanc = (c1 + c2) / 2;
    double meanh = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanh = (h1 + h2) / 2;
        else
            meanh = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double T = 1 - 0.17 * std::cos(radians(meanh - 30)) +
                     0.24 * std::cos(radians(2 * meanh)) + 0.32 * std::cos(radians(3 * meanh + 6)) -
                     0.20 * std::cos(radians(4 * meanh - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanh - 275) / 25, 2));
    const double RC = 2 * std::sqrt(pow7(meanc) / (pow7(meanc) + pow7(25)));
    const double SL = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double SC = 1 + 0.045 * meanc;
    const double SH = 1 + 0.015 * meanc * T;
    const double RT = -std::sin(radians(2 * dTheta)) * RC;
    const double l = dL / SL, c = dC / SC, h = dH / SH;
    return std::sqrt(l * l + c * c + h * h + RT * c * h);
}

}  // namespace velmira
