#pragma once

#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Image.h"

namespace platform::display {

// An image that plays a list of textures at `fps` frames per second (each frame may have its own
// duration). The caller adds the clip to a juggler to make it play and removes it to let go; a
// disposed clip leaves its juggler by itself.
//
// "complete" is dispatched when the last frame has had its time: a clip that does not loop stays
// on its last frame; a looping clip dispatches it at every end and starts over.
class MovieClip : public Image, public Animatable {
public:
    static constexpr const char* COMPLETE = "complete";

    // Throws std::invalid_argument for an empty list or a rate that is not above 0.
    MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps = 12.0);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    void addFrame(std::shared_ptr<Texture> texture, double duration = -1);
    void addFrameAt(int index, std::shared_ptr<Texture> texture, double duration = -1);
    void removeFrameAt(int index);
    const std::shared_ptr<Texture>& getFrameTexture(int index) const;
    double getFrameDuration(int index) const;
    void setFrameDuration(int index, double seconds);

    // 0-based; setting it shows that frame and restarts its time.
    int currentFrame() const { return current_; }
    void currentFrame(int index);
    double fps() const { return fps_; }
    // Changes every frame's duration to 1 / fps.
    void fps(double value);
    bool loop() const { return loop_; }
    void loop(bool v) { loop_ = v; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const;
    bool isComplete() const;
    double totalTime() const;
    double currentTime() const { return time_; }

    void advanceTime(double seconds) override;
    bool expired() const override { return disposed(); }

private:
    struct Frame {
        std::shared_ptr<Texture> texture;
        double duration;
    };
    void checkFrame(int index, int size) const;
    double frameStart(int index) const;
    void show(int index);

    std::vector<Frame> frames_;
    double fps_;
    int current_ = 0;
    double time_ = 0;  // since the start of the first frame
    bool loop_ = true;
    bool playing_ = true;
};

}  // namespace platform::display
