// A container turned in depth and drawn in perspective: popups that swing open about their vertical axis.
//
// Its children are placed in a plane that turns about the pivot by rotationX (tilting), rotationY (swinging)
// and the usual rotation, pushed back by z, and seen from a point at `focalLength` in front of the object's
// position. Hit tests follow the turned plane. A Sprite3D inside another draws flat within it.
#pragma once

#include "engine/display/Container.h"

namespace engine {

class Sprite3D : public Container {
public:
    float rotationX() const { return rotationX_; }
    float rotationY() const { return rotationY_; }
    float z() const { return z_; }
    void setRotationX(float radians);
    void setRotationY(float radians);
    void setZ(float z);
    // Distance of the eye from the plane at z = 0, in the parent's units.
    float focalLength() const { return focal_; }
    // Whether any of the depth values is off zero (else it draws as a plain container).
    bool flat() const { return rotationX_ == 0 && rotationY_ == 0 && z_ == 0; }

    float property(Property p) const override;
    void setProperty(Property p, float value) override;
    void paint(Painter& painter) const override;

    // A point of the object's own plane as it shows in the parent's space; w shrinks it with depth (1 flat).
    struct Projected {
        float x, y, w;
    };
    // The object's placement in depth, worked out once for many points.
    class Projector {
    public:
        explicit Projector(const Sprite3D& sprite);
        Projected operator()(Point local) const;

    private:
        friend class Sprite3D;
        float m_[12];  // 3 × 4, rows
        float eyeX_, eyeY_, focal_;
    };
    Projected project(Point local) const { return Projector(*this)(local); }
    // The point of the object's own plane that shows at `parent` (its parent's space); false when the ray
    // misses the plane (seen edge-on).
    bool unproject(Point parent, Point& local) const;

protected:
    bool is3D() const override { return !flat(); }
    Rect boundsIn(const Matrix& toSpace) const override;
    DisplayPtr hitTestParent(Point inParent) override;
    Point toParent(Point local) const override;
    bool fromParent(Point inParent, Point& local) const override;

private:
    float rotationX_ = 0, rotationY_ = 0, z_ = 0, focal_ = 1000;
};

using Sprite3DPtr = std::shared_ptr<Sprite3D>;

}  // namespace engine
