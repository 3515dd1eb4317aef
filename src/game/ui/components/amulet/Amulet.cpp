/*
 * Shows one amulet as a still picture or a looping clip and turns touches on it into sounds,
 * scaling and popups. `init` picks the path once: a still goes straight to `buildImage`, while an
 * animation travels from `loadAnimation` through `onAnimationBytes` and the decoder to `showClip`.
 * Both paths end by giving the new child to the scale helper and then to `place`. The load id
 * marks a pending request, which the destructor and `dispose` cancel.
 */
#include "ui/components/amulet/Amulet.h"

#include <utility>
#include <vector>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "platform/display/Director.h"
#include "platform/display/Stage.h"
#include "platform/json/Json.h"
#include "sng/SNGAnimator.h"
#include "sng/SNGDecoder.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/amulet/IAmulet.h"
#include "ui/components/buttons/ButtonSound.h"
#include "ui/components/images/TouchImage.h"
#include "utils/DebugTrace.h"

namespace zelvo {

namespace pd = platform::display;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

// A size other than the three gives an empty link, just as `boxSide` gives 0 for it.
std::string linkOf(const IAmulet& amulet, const std::string& size, bool animation) {
    if (size == Amulet::SIZE_SMALL) return animation ? amulet.small_animation() : amulet.small_image();
    if (size == Amulet::SIZE_MIDDLE) return animation ? amulet.middle_animation() : amulet.middle_image();
    if (size == Amulet::SIZE_BIG) return animation ? amulet.big_animation() : amulet.big_image();
    return "";
}

}  // namespace

Amulet::Amulet() {
    touchListener_ = addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
        if (touchable() && !disposed()) onTouch(static_cast<TouchEvent&>(e));
    });
}

Amulet::~Amulet() {
    if (_load) BatchLoaderWrapper::getInstance().cancel(_load);
}

int Amulet::boxSide(const std::string& size) {
    if (size == SIZE_SMALL) return AmuletVO::SMALL_SIZE.width;
    if (size == SIZE_MIDDLE) return AmuletVO::MIDDLE_SIZE.width;
    if (size == SIZE_BIG) return AmuletVO::BIG_SIZE.width;
    return 0;
}

void Amulet::init(const std::shared_ptr<IAmulet>& amulet) {
    if (_initialised || disposed()) return;
    _amulet = amulet;
    // Returning before the flag is set leaves a later `init` with a real amulet free to build.
    if (!amulet) return;
    _initialised = true;
    if (!amulet->isAnimated()) buildImage(linkOf(*amulet, _size, false));
    else loadAnimation(linkOf(*amulet, _size, true));
}

void Amulet::buildImage(const std::string& link) {
    _imageAmulet = std::make_shared<TouchImage>();
    _imageAmulet->createImg(link, "");
    _imageAmulet->useAnimation(false);
    addChild(_imageAmulet);
    // The helper gets its object before `place`, because `place` calls `reset` on it.
    _scaleByCenterHelper.object(_imageAmulet);
    place(*_imageAmulet);
}

void Amulet::loadAnimation(const std::string& link) {
    // An animated amulet whose link lacks ".amb" shows nothing; there is no fallback to the still
    // picture.
    if (link.empty() || link.find(".amb") == std::string::npos) return;
    // The load callbacks hold a weak reference, so a pending request does not keep the amulet
    // alive. The amulet must already be held by a shared_ptr here, or `alive` gives null and the
    // loaded bytes are dropped.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    auto alive = [weak]() -> Amulet* {
        auto self = weak.lock();
        auto* amulet = static_cast<Amulet*>(self.get());
        return amulet && !amulet->disposed() ? amulet : nullptr;
    };
    _load = BatchLoaderWrapper::getInstance().loadAMB(
        link,
        [alive](const std::shared_ptr<platform::media::LoadItem>& load) {
            if (auto* self = alive()) {
                self->_load = 0;
                self->onAnimationBytes(load);
            }
        },
        [alive, link](const std::shared_ptr<platform::media::LoadItem>&) {
            if (auto* self = alive()) self->_load = 0;
            DebugTrace::write("Amulet: the animation " + link + " did not load");
        });
}

void Amulet::onAnimationBytes(const std::shared_ptr<platform::media::LoadItem>& load) {
    if (!load->bytes()) return;
    std::vector<std::uint8_t> bytes = *load->bytes();
    _decoder = std::make_unique<SNGDecoder>();
    // The decoder is this amulet's own: it goes with the amulet, and its callback with it.
    _decoder->decode(bytes, [this](std::shared_ptr<SNGObject> object, const std::string&) {
        if (object && !disposed()) showClip(object);
    });
}

void Amulet::showClip(const std::shared_ptr<SNGObject>& object) {
    _animator = std::make_unique<SNGAnimator>(object);
    _animator->updateTextures();
    const auto& textures = _animator->textures();
    auto* director = pd::Director::current();
    // With no frames or no director there is nothing to play, so the animator is dropped and
    // `picture` stays null.
    if (textures.empty() || !director) {
        _animator.reset();
        return;
    }
    _clip = std::make_shared<pd::MovieClip>(textures, _animator->defaultFps());
    _clip->loop(true);
    _clip->play();
    // The juggler is separate from the display tree, so `dispose` has to take the clip out of
    // both.
    director->juggler().add(_clip);
    addChild(_clip);
    _scaleByCenterHelper.object(_clip);
    place(*_clip);
}

void Amulet::place(pd::DisplayObject& picture) {
    _scaleByCenterHelper.reset();
    const int side = boxSide(_size);
    if (auto* image = dynamic_cast<TouchImage*>(&picture)) {
        // Half the box puts its centre on the amulet's origin: a side of 38 gives -19 for x and y.
        // The picture's own measured size is not used.
        image->x(-side / 2.0);
        image->y(-side / 2.0);
        return;
    }
    picture.x(-side / 2.0);
    picture.y(-side / 2.0);
}

pd::DisplayObject* Amulet::picture() const {
    if (_clip) return _clip.get();
    return _imageAmulet.get();
}

void Amulet::onTouch(TouchEvent& event) {
    // Keeps the amulet alive to the end of the handler, since the callback or a popup may release
    // the last other reference.
    auto keep = weak_from_this().lock();
    if (event.getTouch(this, TouchPhase::ENDED)) {
        ButtonSound::play(PRESS_SOUND);
        if (_touchCallback) {
            _touchCallback(_amulet);
            return;
        }
        defaultAction();
        return;
    }
    if (event.getTouch(this, TouchPhase::HOVER)) {
        // Further hover events during the same visit stop here, so the sound and the growth happen
        // once per entry.
        if (_onRollovered) return;
        _onRollovered = true;
        if (auto* s = stage()) s->cursor(pd::Cursor::Hand);
        if (_useRollOverSound) ButtonSound::play(_soundOnRollOver);
        if (_useRollOverAnimation && picture()) _scaleByCenterHelper.animateTo();
    } else if (!event.getTouch(this) && _onRollovered) {
        // No touch is left on the amulet, so the pointer has gone: cursor and scale go back once.
        _onRollovered = false;
        if (auto* s = stage()) s->cursor(pd::Cursor::Auto);
        if (_useRollOverAnimation && picture()) _scaleByCenterHelper.animateFrom();
    }
}

void Amulet::defaultAction() {
    // A tap before `init` or after `dispose` finds no amulet and opens nothing.
    if (!_amulet) return;
    if (_amulet->type() == AmuletVO::TYPE_GOOD_ZELVO) {
        if (auto popups = GameMain::main()->popupWindows()) popups->createPopub(PopupWindowsController::SCORES);
        return;
    }
    onAmuletClickHandler();
}

void Amulet::onAmuletClickHandler() {
    if (!_amulet) return;
    if (auto popups = GameMain::main()->popupWindows())
        popups->createPopub(PopupWindowsController::STORES, platform::json::Json{{"clickAmuletId", _amulet->id()}});
}

void Amulet::dispose() {
    if (disposed()) return;
    _amulet.reset();
    _touchCallback = nullptr;
    removeEventListener(touchListener_);
    if (_load) BatchLoaderWrapper::getInstance().cancel(_load);
    _load = 0;
    // The decoder's callback captures a plain `this`, so it goes before the pictures are torn
    // down.
    _decoder.reset();
    _scaleByCenterHelper.dispose();
    if (_clip) {
        // The clip leaves the juggler before it is disposed, so that the juggler does not go on
        // advancing it.
        if (auto* director = pd::Director::current()) director->juggler().remove(_clip);
        _clip->removeFromParent(true);
        _clip.reset();
    }
    // Released after the clip, whose frames came from it.
    _animator.reset();
    if (_imageAmulet) {
        _imageAmulet->removeFromParent(true);
        _imageAmulet.reset();
    }
    Sprite::dispose();
}

}  // namespace zelvo
