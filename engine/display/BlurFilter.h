// A soft blur, horizontally and vertically by its own amounts (in stage pixels of spread).
#pragma once

#include "engine/display/Filter.h"

namespace engine {

class BlurFilter : public Filter {
public:
    BlurFilter(float blurX = 1, float blurY = 1, float resolution = 1);

    float blurX() const { return blurX_; }
    float blurY() const { return blurY_; }
    void setBlur(float x, float y);
    float padding() const override;

private:
    float blurX_, blurY_;
};

}  // namespace engine
