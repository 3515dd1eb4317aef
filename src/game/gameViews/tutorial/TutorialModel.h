#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace zelvo {

class ITutorialCondition;
class TutorialStepView;

// The tutorial's steps and the player's progress through them: the player's `tutorialStep`
// (0 none seen, 1 the first done, 2 both done), kept by the server and saved after each hint.
class TutorialModel {
public:
    // One step: when it may show, and the hint it shows.
    struct Step {
        std::function<std::unique_ptr<ITutorialCondition>()> condition;
        std::function<std::shared_ptr<TutorialStepView>()> view;
    };

    TutorialModel();

    int totalSteps() const { return static_cast<int>(_tutorialStepMap.size()); }
    // 0 without a current player; -1 once every step is seen; else the player's step.
    int CurrentStep() const;
    // Asks the step's condition; false for a step outside the table.
    bool isAllowStepCondition(int step) const;
    // A new hint of the step; none for a step outside the table.
    std::shared_ptr<TutorialStepView> makeStepView(int step) const;
    // Counts the current step as seen and saves it on the server (the answer is not awaited);
    // nothing once every step is seen.
    void finishCurrentStep();

private:
    std::vector<Step> _tutorialStepMap;
};

}  // namespace zelvo
