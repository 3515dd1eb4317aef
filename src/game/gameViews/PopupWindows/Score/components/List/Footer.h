/*
 * Holds the caption strip's texts and the display objects made from them. The label setters change
 * only the stored strings; initClass reads them once, so a label set later does not reach the text
 * already drawn.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo::scorelist {

// The column captions above a board's rows: "Place", "Name" and the points caption at the right
// end of a separator line. The captions are chosen before `initClass`.
class Footer : public platform::display::Sprite {
public:
    // The captions are 20 px high from y 0, so the line runs directly beneath them.
    static constexpr double LINE_Y = 20;
    // The name caption is 150 px wide and so covers x 135 to 285.
    static constexpr double NAME_X = 135;

    const std::string& labelPlace() const { return labelPlace_; }
    void labelPlace(std::string v) { labelPlace_ = std::move(v); }
    const std::string& labelName() const { return labelName_; }
    void labelName(std::string v) { labelName_ = std::move(v); }
    const std::string& labelZelvoPoints() const { return labelZelvoPoints_; }
    void labelZelvoPoints(std::string v) { labelZelvoPoints_ = std::move(v); }

    // Meant to be called once: each call creates and adds a new set of captions.
    void initClass();

    // The three text getters give null before initClass and again after dispose.
    const std::shared_ptr<platform::canvas::GpuTextField>& placeText() const { return place_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameText() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& pointsText() const { return points_; }

    void dispose() override;

private:
    // These defaults are shown unless a setter replaces them before initClass.
    std::string labelPlace_ = "Place";
    std::string labelName_ = "Name";
    std::string labelZelvoPoints_ = "Zelvo points";
    // Stays null when the line's texture is not found.
    std::shared_ptr<platform::display::Image> line_;
    std::shared_ptr<platform::canvas::GpuTextField> place_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> points_;
};

}  // namespace zelvo::scorelist
