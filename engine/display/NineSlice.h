// An image cut into nine parts so that it stretches without stretching its corners: panels and plates.
#pragma once

#include "engine/display/Image.h"

namespace engine {

class NineSlice : public Image {
public:
    // `centre` is the stretchable middle in the texture's logical coordinates (x, y, width, height);
    // the parts left and right of it keep their width, those above and below their height.
    NineSlice(Texture texture, Rect centre);

    const Rect& centre() const { return centre_; }

    void paint(Painter& painter) const override;

private:
    Rect centre_;
};

using NineSlicePtr = std::shared_ptr<NineSlice>;

}  // namespace engine
