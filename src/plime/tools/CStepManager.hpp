#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plime/resources/objects/CResourceObject.hpp"
#include "runtime/events/Event.hpp"
#include "runtime/events/Object.hpp"

namespace plime {

/// Named steps run one after another, then a final callback. A simple step ends when its function returns, an
/// asynchronous one when its owner calls `endStep`, a loading one when every file has answered, failed or not.
/// After `dispose`, answers and calls do nothing.
class CStepManager final : public runtime::Object {
public:
    static constexpr const char* STEP_TYPE_SIMPLE_FCT = "step_type_simple_fct";
    static constexpr const char* STEP_TYPE_ASYNCH = "step_type_synch";
    static constexpr const char* STEP_TYPE_LOADING = "step_type_loading";

    using Function = std::function<void()>;
    /// Hears the load ids of a loading step's files, in the order they were asked for.
    using AfterLoading = std::function<void(const std::vector<std::string>& ids)>;
    /// Hears how many files are still awaited.
    using Progress = std::function<void(int left)>;

    void addStep(std::string name, Function function, Function afterStep = {});
    void addStepAsynch(std::string name, Function function, Function afterStep = {});
    /// The entries are ids of the resource table when `useConfigRes`, else paths. The list must not be empty:
    /// nothing would answer.
    void addLoadingStep(std::string name, std::vector<std::string> files, AfterLoading afterStep,
                        bool useConfigRes = true, Progress progress = {});

    void start(Function callback = {});
    /// Calls the current step's after-step, then moves on.
    void endStep();
    /// Moves on without the after-step.
    void nextStep();
    void nextStep(runtime::Event&) { nextStep(); }
    void setCallBack(Function callback) { m_callBack = std::move(callback); }

    /// Empty before the first launch.
    std::string getCurrentStep() const;
    int getNbStep() const { return static_cast<int>(m_stepFcts.size()); }
    bool isFinished() const { return m_stepId >= getNbStep(); }
    /// Whether a step of this name comes before the current one.
    bool AfterThanStep(std::string_view name) const;
    /// Jumps forward from the current step, itself included; ends the sequence when none has the name.
    void gotoStep(std::string_view name);
    /// Makes the first step of this name current without launching it; past the end when none has it.
    void setCurrentStep(std::string_view name);
    /// A step at or before the current one moves the position back with it, so the next step stays next.
    bool removeStepByName(std::string_view name);
    /// The final callback, at once; the position stays.
    void end();
    void dispose();

private:
    struct CStep {
        std::string name;
        std::string type;
        Function funct;
        Function afterStep;
        std::vector<std::string> files;
        AfterLoading afterLoading;
        bool useConfigRes = true;
        Progress additionalFct;
    };

    void moveOn();
    void launch(std::shared_ptr<CStep> step); // a copy: the step may replace the current one
    void loadFiles(const std::shared_ptr<CStep>& step);
    void onFileAnswered(const CResourceObject& answer);
    void finish();

    std::vector<std::shared_ptr<CStep>> m_stepFcts;
    std::int32_t m_stepId = -1;
    std::shared_ptr<CStep> m_currentStep;
    std::int32_t m_nbRessource = 0;
    std::vector<std::string> m_arrayIDRes;
    Function m_callBack;
    bool m_disposed = false;
};

} // namespace plime
