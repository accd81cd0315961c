// content/ui/shop/ShopPictures: the pictures of what the shop and the chest room offer: a portrait of
// each gun model, a swatch of each gun skin, a small view of each sky theme.
// Owns the pictures for the whole run (sprites borrow them); made on first use, from the same gun
// meshes, skins and skies the game scene wears. Pure work: in a window the loader has a worker make
// them.
// Built once, never per frame or per level: the models and the looks never change during a run.
#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/Sprite.h"
#include "platform/render/Image.h"

namespace content::ui {

class ShopPictures {
public:
    // The first call draws them all; a call while another thread draws them waits for it.
    static const ShopPictures& get();
    ShopPictures(const ShopPictures&) = delete;
    ShopPictures& operator=(const ShopPictures&) = delete;

    std::vector<eng::Sprite> guns;    // by gun slot
    std::vector<eng::Sprite> skins;   // by skin index
    std::vector<eng::Sprite> themes;  // by theme index
    eng::Sprite frame;                // a rounded white outline, sliced: the mark of the chosen tile

private:
    ShopPictures();
    eng::Sprite keep(std::unique_ptr<eng::Image> image);

    std::vector<std::unique_ptr<eng::Image>> images_;
};

}  // namespace content::ui
