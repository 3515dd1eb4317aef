/*
 * Supplies the pictures of both buttons in the order up, pressed, over, disabled. Like has a
 * picture of its own for the last state, while Share repeats its first.
 */
#include "gameViews/like/LikeButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

BaseButton::SkinPictures LikeButton::skinPictures() const {
    return {MainTextureUI::LIKE_POST_LIKE_ON, MainTextureUI::LIKE_POST_LIKE_PRESS, MainTextureUI::LIKE_POST_LIKE_OVER,
            MainTextureUI::LIKE_POST_LIKE_LIKED};
}

BaseButton::SkinPictures ShareButton::skinPictures() const {
    return {MainTextureUI::LIKE_POST_POST_ON, MainTextureUI::LIKE_POST_POST_PRESS, MainTextureUI::LIKE_POST_POST_OVER,
            MainTextureUI::LIKE_POST_POST_ON};
}

}  // namespace zelvo
