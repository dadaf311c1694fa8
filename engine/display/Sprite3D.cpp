#include "engine/display/Sprite3D.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Assign.h"
#include "engine/render/Painter.h"

namespace engine {

namespace {
// A plane seen nearly edge-on, or from behind the eye, is held this far in front of it.
constexpr float nearest = 0.01f;
}  // namespace

void Sprite3D::setRotationX(float radians) {
    if (assign(rotationX_, radians)) changed();
}
void Sprite3D::setRotationY(float radians) {
    if (assign(rotationY_, radians)) changed();
}
void Sprite3D::setZ(float z) {
    if (assign(z_, z)) changed();
}
float Sprite3D::property(Property p) const {
    switch (p) {
        case Property::RotationX: return rotationX_;
        case Property::RotationY: return rotationY_;
        case Property::Z: return z_;
        default: return Container::property(p);
    }
}

void Sprite3D::setProperty(Property p, float value) {
    switch (p) {
        case Property::RotationX: setRotationX(value); break;
        case Property::RotationY: setRotationY(value); break;
        case Property::Z: setZ(value); break;
        default: Container::setProperty(p, value);
    }
}

// Local (x, y, 0) → pivot taken off → scaled → turned in the plane → tilted about x → swung about y → pushed
// back by z; relative to the object's position, with the eye at focal length in front of it.
Sprite3D::Projector::Projector(const Sprite3D& s) : eyeX_(s.x()), eyeY_(s.y()), focal_(s.focalLength()) {
    float cz = std::cos(s.rotation()), sz = std::sin(s.rotation());
    float cx = std::cos(s.rotationX_), sx = std::sin(s.rotationX_);
    float cy = std::cos(s.rotationY_), sy = std::sin(s.rotationY_);
    // Columns of the plane's two axes after scale and the turn in the plane.
    float ax[3] = {cz * s.scaleX(), sz * s.scaleX(), 0};
    float ay[3] = {-sz * s.scaleY(), cz * s.scaleY(), 0};
    auto turn = [&](float v[3]) {
        float y = v[1] * cx - v[2] * sx, z = v[1] * sx + v[2] * cx;  // about x
        float x = v[0] * cy + z * sy;                                // about y
        z = -v[0] * sy + z * cy;
        v[0] = x, v[1] = y, v[2] = z;
    };
    turn(ax);
    turn(ay);
    float px = s.pivotX(), py = s.pivotY();
    for (int r = 0; r < 3; ++r) {
        m_[r * 4 + 0] = ax[r];
        m_[r * 4 + 1] = ay[r];
        m_[r * 4 + 2] = 0;
        m_[r * 4 + 3] = -(ax[r] * px + ay[r] * py) + (r == 2 ? s.z_ : 0);
    }
}

Sprite3D::Projected Sprite3D::Projector::operator()(Point p) const {
    float x = m_[0] * p.x + m_[1] * p.y + m_[3];
    float y = m_[4] * p.x + m_[5] * p.y + m_[7];
    float z = m_[8] * p.x + m_[9] * p.y + m_[11];
    float w = std::max((focal_ + z) / focal_, nearest);
    return {eyeX_ + x / w, eyeY_ + y / w, w};
}

bool Sprite3D::unproject(Point parent, Point& local) const {
    Projector p(*this);
    // The ray from the eye (0, 0, -f) through (sx, sy, 0) meets the plane o + u a + v b:
    // u a + v b - t d = e - o, solved by Cramer's rule.
    float dx = parent.x - p.eyeX_, dy = parent.y - p.eyeY_, dz = p.focal_;
    const float* m = p.m_;
    float a[3] = {m[0], m[4], m[8]}, b[3] = {m[1], m[5], m[9]}, d[3] = {-dx, -dy, -dz};
    float r[3] = {-m[3], -m[7], -p.focal_ - m[11]};
    auto det = [](const float* c0, const float* c1, const float* c2) {
        return c0[0] * (c1[1] * c2[2] - c1[2] * c2[1]) - c1[0] * (c0[1] * c2[2] - c0[2] * c2[1]) +
               c2[0] * (c0[1] * c1[2] - c0[2] * c1[1]);
    };
    float D = det(a, b, d);
    auto length = [](const float* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); };
    if (std::abs(D) <= 1e-4f * length(a) * length(b) * length(d)) return false;
    float t = det(a, b, r) / D;
    if (t <= 0) return false;
    local = {det(r, b, d) / D, det(a, r, d) / D};
    return true;
}

Rect Sprite3D::boundsIn(const Matrix& toSpace) const {
    if (flat()) return Container::boundsIn(toSpace);
    Rect own = Container::boundsIn({});
    // toSpace includes this object's flat placement; the projection replaces it.
    Matrix parentTo = toSpace.after(transformationMatrix().inverted());
    Projector project(*this);
    Point corners[4] = {{own.x, own.y}, {own.right(), own.y}, {own.x, own.bottom()}, {own.right(), own.bottom()}};
    float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
    for (auto& c : corners) {
        auto p = project(c);
        Point q = parentTo.apply({p.x, p.y});
        l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

DisplayPtr Sprite3D::hitTestParent(Point inParent) {
    if (flat()) return Container::hitTestParent(inParent);
    Point local;
    if (!unproject(inParent, local)) return nullptr;
    return hitTest(local);
}

Point Sprite3D::toParent(Point local) const {
    if (flat()) return Container::toParent(local);
    const Projected shown = project(local);
    return {shown.x, shown.y};
}

bool Sprite3D::fromParent(Point inParent, Point& local) const {
    if (flat()) return Container::fromParent(inParent, local);
    return unproject(inParent, local);
}

void Sprite3D::paint(Painter& painter) const {
    Container::paint(painter);
}

}  // namespace engine
