#include "preview/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace velmira {
namespace {

CameraRig afterReset() {
    CameraRig rig;
    rig.reset_view();
    return rig;
}

TEST(CameraRig, ResetStoresNegativePitchModulo360) {
    const CameraRig rig = afterReset();
    EXPECT_EQ(rig.pitch(), 355.0f);
    EXPECT_EQ(rig.yaw(), 270.0f);
    EXPECT_EQ(rig.roll(), 0.0f);
    EXPECT_EQ(rig.z(), -20.0f);
}

TEST(CameraRig, PressAnchorsAndDragTurnsOneDegreePerPixel) {
    CameraRig rig = afterReset();
    rig.press(100, 50);
    EXPECT_EQ(rig.ang_rot().X, 405.0f);  // the anchor itself is not reduced
    EXPECT_EQ(rig.ang_rot().Y, 170.0f);

    rig.drag(130, 40);
    EXPECT_EQ(rig.pitch(), 5.0f);  // 365
    EXPECT_EQ(rig.yaw(), 300.0f);
}

struct DragCase {
    float x, y;
    float pitch, yaw;
};

class DragWithoutPress : public testing::TestWithParam<DragCase> {};

// Before any press the anchor is (0, 0): pitch -y and yaw x, kept in [0, 360).
TEST_P(DragWithoutPress, UsesTheZeroAnchor) {
    CameraRig rig = afterReset();
    rig.drag(GetParam().x, GetParam().y);
    EXPECT_EQ(rig.pitch(), GetParam().pitch);
    EXPECT_EQ(rig.yaw(), GetParam().yaw);
}

INSTANTIATE_TEST_SUITE_P(Angles, DragWithoutPress,
                         testing::Values(DragCase{30, 20, 340, 30}, DragCase{-5, -725, 5, 355},
                                         DragCase{720, 360, 0, 0}, DragCase{0, 0, 0, 0},
                                         // A rest just below 0 must not be stored as 360.
                                         DragCase{-1e-6f, 0, 0, 0}));

TEST(CameraRig, WheelMovesAlongTheViewingAxis) {
    CameraRig rig = afterReset();
    rig.wheel(120);
    EXPECT_EQ(rig.z(), -19.0f);
    rig.wheel(30);
    EXPECT_EQ(rig.z(), -18.75f);
    rig.wheel(-240);
    EXPECT_EQ(rig.z(), -20.75f);
}

// Back to the framing: a pan would move the print off the centre of the view.
TEST(CameraRig, ResetClearsThePanAndKeepsTheAnchor) {
    CameraRig rig = afterReset();
    rig.set_pan(PanAxis::X, rig.step_target(PanAxis::X, -1));
    rig.set_pan(PanAxis::Y, rig.step_target(PanAxis::Y, -1));
    rig.press(10, 20);
    rig.drag(200, 100);
    rig.wheel(600);

    rig.reset_view({.centre = {1, -2, 3}, .distance = 4.5f});

    EXPECT_EQ(rig.pan(PanAxis::X), 0.0f);
    EXPECT_EQ(rig.pan(PanAxis::Y), 0.0f);
    EXPECT_EQ(rig.ang_rot().X, 375.0f);
    EXPECT_EQ(rig.ang_rot().Y, 260.0f);
    EXPECT_EQ(rig.pitch(), 355.0f);
    EXPECT_EQ(rig.yaw(), 270.0f);
    EXPECT_EQ(rig.z(), -4.5f);
    EXPECT_EQ(rig.centre(), (TPoint3D{1, -2, 3}));
}

// Where a print point lands: normalised device x, y (right and up) and the
// distance in front of the camera.
struct OnScreen {
    double x, y, distance;
};

OnScreen project(const CameraRig& rig, std::array<double, 3> p, float aspect = 1) {
    const Matrix4 mvp = product(product(projection(aspect), rig.view()), printToScene());
    const Matrix4 mv = product(rig.view(), printToScene());
    auto row = [&p](const Matrix4& m, int r) {
        return m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
    };
    const double w = row(mvp, 3);
    return {row(mvp, 0) / w, row(mvp, 1) / w, -row(mv, 2)};
}

TEST(CameraRig, StartingPoseLooksAtTheOriginFromThePrintsPlusXSide) {
    const CameraRig rig = afterReset();
    const OnScreen origin = project(rig, {0, 0, 0});
    EXPECT_NEAR(origin.x, 0, 1e-6);
    EXPECT_NEAR(origin.y, 0, 1e-6);
    EXPECT_NEAR(origin.distance, 20, 1e-5);

    EXPECT_LT(project(rig, {1, 0, 0}).distance, 20);  // +X faces the camera
    EXPECT_GT(project(rig, {0, 1, 0}).x, 0.05);       // print Y runs to the right
    EXPECT_GT(project(rig, {0, 0, 1}).y, 0.05);       // layers stack upwards
    // 5 degrees above the plate: the plate's far side shows above its near side.
    EXPECT_GT(project(rig, {-5, 0, 0}).y, project(rig, {5, 0, 0}).y);
}

TEST(CameraRig, PrintFollowsThePointer) {
    CameraRig rig = afterReset();
    const OnScreen nearSide = project(rig, {1, 0, 0});
    const OnScreen top = project(rig, {0, 0, 5});
    rig.press(0, 0);

    rig.drag(10, 0);  // right: the near side moves right
    EXPECT_GT(project(rig, {1, 0, 0}).x, nearSide.x + 0.01);

    rig.drag(0, 10);  // down: the top tilts towards the viewer
    EXPECT_LT(project(rig, {0, 0, 5}).distance, top.distance - 0.1);
}

TEST(CameraRig, PanSlidesTheCameraInItsOwnAxes) {
    CameraRig rig = afterReset();
    rig.set_pan(PanAxis::X, 1);   // camera right: the picture moves left
    rig.set_pan(PanAxis::Y, -1);  // camera up: the picture moves down
    const OnScreen origin = project(rig, {0, 0, 0});
    EXPECT_LT(origin.x, -0.05);
    EXPECT_LT(origin.y, -0.05);
}

Punto at(float x, float y, float z, bool start = false) {
    Punto p;
    p.Coordinate = {x, y, z};
    p.start = start;
    return p;
}

struct FramingCase {
    std::string name;
    std::array<double, 3> low, high;  // opposite corners of the print, in view units
    float aspect;
};

class PrintFraming : public testing::TestWithParam<FramingCase> {};

// The print's centre in the middle of the view, every corner of its box on
// screen, and at least one near the edge of the tighter side: the print
// fills the view whatever its shape and the view's.
TEST_P(PrintFraming, ShowsTheWholeBoxFillingMostOfTheView) {
    const FramingCase& c = GetParam();
    const std::vector<Punto> punti{at(float(c.low[0]), float(c.low[1]), float(c.low[2])),
                                   at(float(c.high[0]), float(c.high[1]), float(c.high[2]))};
    CameraRig rig;
    rig.reset_view(framePrint(punti, c.aspect));

    const std::array<double, 3> middle{(c.low[0] + c.high[0]) / 2, (c.low[1] + c.high[1]) / 2,
                                       (c.low[2] + c.high[2]) / 2};
    const OnScreen centre = project(rig, middle, c.aspect);
    EXPECT_NEAR(centre.x, 0, 1e-5);
    EXPECT_NEAR(centre.y, 0, 1e-5);
    double widest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const OnScreen shown =
            project(rig,
                    {corner & 1 ? c.high[0] : c.low[0], corner & 2 ? c.high[1] : c.low[1],
                     corner & 4 ? c.high[2] : c.low[2]},
                    c.aspect);
        EXPECT_GT(shown.distance, 0.1);  // in front of the near plane
        widest = std::max({widest, std::abs(shown.x), std::abs(shown.y)});
    }
    EXPECT_NEAR(widest, 0.8, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Prints, PrintFraming,
    testing::Values(FramingCase{"cube20mm", {2, 3, 0}, {3, 4, 1}, 1.5f},
                    FramingCase{"plate", {-5, -5, 0}, {5, 5, 0.01}, 1.5f},
                    FramingCase{"vase", {0, 0, 0}, {1, 1, 8}, 1.5f},
                    FramingCase{"narrowView", {-1, -1, 0}, {1, 1, 1}, 0.4f},
                    FramingCase{"farFromTheOrigin", {20, -18, 0}, {22, -17, 3}, 1.5f}),
    [](const testing::TestParamInfo<FramingCase>& info) { return info.param.name; });

TEST(PrintFraming, WithoutASegmentIsTheStartingPose) {
    for (const std::vector<Punto>& punti :
         {std::vector<Punto>{}, std::vector<Punto>{at(3, 4, 0, true), at(8, 1, 0.2f, true)}}) {
        const Framing framing = framePrint(punti, 1.5f);
        EXPECT_EQ(framing.centre, TPoint3D{});
        EXPECT_EQ(framing.distance, 20.0f);
    }
}

// A point that no segment reaches or leaves, as where the head parks after
// the print, is not part of it.
TEST(PrintFraming, LeavesOutPointsOfNoSegment) {
    const std::vector<Punto> print{at(0, 0, 0, true), at(1, 0, 0), at(1, 1, 0), at(0, 1, 0.5f)};
    std::vector<Punto> parked = print;
    parked.push_back(at(10, 10, 5, true));
    const Framing alone = framePrint(print, 1.5f);
    const Framing withPark = framePrint(parked, 1.5f);
    EXPECT_EQ(withPark.centre, alone.centre);
    EXPECT_EQ(withPark.distance, alone.distance);
    EXPECT_EQ(alone.centre, (TPoint3D{0.5f, -0.25f, 0.5f}));
}

// A print far smaller than the view does not bring the camera into it.
TEST(PrintFraming, TinyPrintKeepsTheCameraOutside) {
    const std::vector<Punto> punti{at(4, 4, 0, true), at(4.001f, 4, 0)};
    EXPECT_EQ(framePrint(punti, 1.5f).distance, 0.5f);
}

// Turning and zooming move about the print's centre, not the scene origin.
TEST(CameraRig, TurnsAboutTheFramedCentre) {
    CameraRig rig;
    rig.reset_view({.centre = {6, -1, 4}, .distance = 3});
    const std::array<double, 3> centre{6, 4, 1};  // the same point in print coordinates
    rig.press(0, 0);
    rig.drag(70, -40);
    rig.wheel(120);
    const OnScreen shown = project(rig, centre);
    EXPECT_NEAR(shown.x, 0, 1e-5);
    EXPECT_NEAR(shown.y, 0, 1e-5);
    EXPECT_NEAR(shown.distance, 2, 1e-5);
}

}  // namespace
}  // namespace velmira
