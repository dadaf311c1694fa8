// A picture effect applied to an object and everything below it: the object is drawn into a texture of its
// own, and that texture is drawn through the effect.
//
// A filter serves one object at a time. cache() freezes its output: the object is drawn through it once and
// the picture reused, whatever changes below, until clearCache() or the filter is removed.
#pragma once

#include <memory>

namespace engine {

class DisplayObject;

class Filter {
public:
    enum class Kind { ColorMatrix, Blur, DropShadow };

    explicit Filter(Kind kind) : kind_(kind) {}
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;
    virtual ~Filter() = default;

    Kind kind() const { return kind_; }
    // How far the effect reaches beyond the object's bounds, in the object's stage units.
    virtual float padding() const { return 0; }
    // Texture pixels per stage pixel of the intermediate picture (below 1 is cheaper and softer).
    float resolution() const { return resolution_; }
    void setResolution(float r);

    void cache();
    void clearCache();
    bool cached() const { return cached_; }
    // Counts every change of the settings or of the cache, so that a kept output knows it is stale.
    int version() const { return version_; }

    // For the renderer: the output it keeps for this filter, and the object the filter is on.
    std::shared_ptr<void>& renderState() { return state_; }
    DisplayObject* owner() const { return owner_; }
    void setOwner(DisplayObject* owner) { owner_ = owner; }

protected:
    // Settings changed: the stage draws again.
    void touched();

private:
    Kind kind_;
    float resolution_ = 1;
    bool cached_ = false;
    int version_ = 0;
    std::shared_ptr<void> state_;
    DisplayObject* owner_ = nullptr;
};

}  // namespace engine
