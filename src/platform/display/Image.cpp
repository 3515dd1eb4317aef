/*
 * Turns a texture and four corner coordinates into one textured quad per render. The constructor
 * and the setter refuse a null texture, and render fits the texture's content to the rectangle's
 * current size, so a swapped texture is stretched until readjustSize runs.
 */
#include "platform/display/Image.h"

#include <stdexcept>

#include "platform/display/RenderSupport.h"

namespace platform::display {

Image::Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (!texture_) throw std::invalid_argument("Image needs a texture");
    readjustSize();
}

void Image::texture(std::shared_ptr<Texture> t) {
    if (!t) throw std::invalid_argument("Image needs a texture");
    texture_ = std::move(t);
}

void Image::readjustSize() {
    localRect(Rectangle{0, 0, texture_->width(), texture_->height()});
    // Corners run top left, top right, bottom left, bottom right, the order that vertex indexes 0
    // to 3 follow.
    texCoords_ = {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}};
}

Point Image::getTexCoords(int vertex) const {
    if (vertex < 0 || vertex > 3) throw std::out_of_range("invalid vertex " + std::to_string(vertex));
    return texCoords_[vertex];
}

void Image::setTexCoords(int vertex, const Point& uv) {
    if (vertex < 0 || vertex > 3) throw std::out_of_range("invalid vertex " + std::to_string(vertex));
    texCoords_[vertex] = uv;
}

void Image::render(RenderSupport& support, const RenderState& state) {
    if (!texture_ || texture_->root().disposed()) return;
    // The image's rectangle stands for the texture's frame; the pixels cover their part of it.
    const Rectangle& full = localRect();
    Rectangle content = texture_->contentRect();
    // An image 200 wide on a texture 100 wide gives sx 2, so content at x 10 and 80 wide is drawn
    // from 20, 160 wide. An empty texture gives 0 instead of a division by zero.
    double sx = texture_->width() > 0 ? full.width / texture_->width() : 0;
    double sy = texture_->height() > 0 ? full.height / texture_->height() : 0;
    Rectangle area{full.x + content.x * sx, full.y + content.y * sy, content.width * sx, content.height * sy};
    DrawQuad q;
    fillVertices(q, state, area);
    for (int i = 0; i < 4; ++i) {
        Point uv = texture_->rootTexCoords(texCoords_[i].x, texCoords_[i].y);
        q.vertices[i].u = uv.x;
        q.vertices[i].v = uv.y;
    }
    q.texture = &texture_->root();
    q.smoothing = smoothing_;
    support.drawQuad(q);
}

}  // namespace platform::display
