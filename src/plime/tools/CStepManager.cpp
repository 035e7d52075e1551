/*
 * Runs a list of steps by index: moveOn advances and launches, and endStep runs the after-step and
 * calls moveOn again, until the index passes the end and the final callback runs. Simple steps end
 * themselves inside launch, so a run of them nests on the call stack; loading steps end from the
 * last file's answer. Since the functions called may dispose or destroy the sequencer, the code
 * holds its own reference to the step and checks a life token before touching members again.
 */
#include "plime/tools/CStepManager.hpp"

#include <algorithm>

#include "plime/debug/CDebug.hpp"
#include "plime/resources/CConfigResources.hpp"
#include "plime/resources/CResourceManager.hpp"

namespace plime {

// The initialiser is positional, so a field added to or moved in CStep has to be followed in all
// three adders.
void CStepManager::addStep(std::string name, Function function, Function afterStep) {
    m_stepFcts.push_back(std::make_shared<CStep>(
        CStep{std::move(name), STEP_TYPE_SIMPLE_FCT, std::move(function), std::move(afterStep), {}, {}, true, {}}));
}

void CStepManager::addStepAsynch(std::string name, Function function, Function afterStep) {
    m_stepFcts.push_back(std::make_shared<CStep>(
        CStep{std::move(name), STEP_TYPE_ASYNCH, std::move(function), std::move(afterStep), {}, {}, true, {}}));
}

void CStepManager::addLoadingStep(std::string name, std::vector<std::string> files, AfterLoading afterStep,
                                  bool useConfigRes, Progress progress) {
    m_stepFcts.push_back(std::make_shared<CStep>(CStep{std::move(name),
                                                       STEP_TYPE_LOADING,
                                                       {},
                                                       {},
                                                       std::move(files),
                                                       std::move(afterStep),
                                                       useConfigRes,
                                                       std::move(progress)}));
}

void CStepManager::start(Function callback) {
    if (m_disposed) {
        return;
    }
    m_callBack = std::move(callback);
    // Steps stay in the list after running, so a second start replays them from the first. With no
    // steps, moveOn goes straight to the callback.
    m_stepId = -1;
    moveOn();
}

void CStepManager::endStep() {
    if (m_disposed || !m_currentStep) {
        return;
    }
    // Keeps the step, and the function being run, alive if the after-step disposes the sequencer
    // or changes the current step.
    const auto step = m_currentStep;
    const auto life = this->life();
    if (step->type == STEP_TYPE_LOADING) {
        if (step->afterLoading) {
            // Copied because the after-step may launch another loading step, which clears the
            // member list.
            const auto ids = m_arrayIDRes;
            step->afterLoading(ids);
        }
    } else if (step->afterStep) {
        step->afterStep();
    }
    // The after-step may drop this sequencer.
    if (!life.expired()) {
        moveOn();
    }
}

void CStepManager::nextStep() {
    if (!m_disposed) {
        moveOn();
    }
}

void CStepManager::moveOn() {
    if (m_disposed) {
        return;
    }
    ++m_stepId;
    if (m_stepId >= 0 && m_stepId < getNbStep()) {
        m_currentStep = m_stepFcts[static_cast<std::size_t>(m_stepId)];
        launch(m_currentStep);
    } else {
        // The current step is left as it was, so after the end getCurrentStep still names the last
        // one launched.
        finish();
    }
}

void CStepManager::launch(std::shared_ptr<CStep> step) {
    CDebug::logf(CDebug::TRACE_ECHO, "launchStep: {}", step->name);
    if (step->type == STEP_TYPE_LOADING) {
        loadFiles(step);
        return;
    }
    const auto life = this->life();
    if (step->funct) {
        step->funct();
    }
    // The step may drop this sequencer, as the last step of a game does.
    if (!life.expired() && !m_disposed && step->type == STEP_TYPE_SIMPLE_FCT && m_currentStep == step) {
        endStep();
    }
}

void CStepManager::loadFiles(const std::shared_ptr<CStep>& step) {
    // The full count is set before the first request, so an answer that comes while later files
    // are still being requested cannot bring it to zero early.
    m_nbRessource = static_cast<std::int32_t>(step->files.size());
    m_arrayIDRes.clear();
    auto& resources = CResourceManager::getInstance();
    const auto life = this->life();
    for (const auto& entry : step->files) {
        const std::string url = step->useConfigRes ? CConfigResources::getInstance().getUrl(entry) : entry;
        m_arrayIDRes.push_back(
            resources.load(url, CResourceManager::CURRENT_DOMAIN, [this, life](const CResourceObject& answer) {
                if (!life.expired()) {
                    onFileAnswered(answer);
                }
            }));
    }
}

void CStepManager::onFileAnswered(const CResourceObject& answer) {
    if (m_disposed) {
        return;
    }
    if (answer.success) {
        CDebug::logf(CDebug::TRACE_ECHO, "succefully load {}", answer.url);
    } else {
        CDebug::logf(CDebug::TRACE_ERROR, "error loading file : {} ({})", answer.url, answer.error);
    }
    // With three files the progress function hears 2, then 1; the last answer ends the step
    // instead of reporting 0.
    --m_nbRessource;
    if (m_nbRessource < 1) {
        endStep();
    } else if (m_currentStep && m_currentStep->additionalFct) {
        m_currentStep->additionalFct(m_nbRessource);
    }
}

void CStepManager::finish() {
    if (m_callBack) {
        // The callback may drop this sequencer.
        const auto callback = m_callBack;
        callback();
    }
}

std::string CStepManager::getCurrentStep() const {
    return m_currentStep ? m_currentStep->name : std::string();
}

bool CStepManager::AfterThanStep(std::string_view name) const {
    // The position is -1 before the start and equals the step count after the end; clamping keeps
    // the range valid, giving no steps in the first case and all of them in the second.
    const auto end = m_stepFcts.begin() + std::clamp(m_stepId, 0, getNbStep());
    return std::any_of(m_stepFcts.begin(), end, [&](const auto& step) { return step->name == name; });
}

void CStepManager::gotoStep(std::string_view name) {
    if (m_disposed) {
        return;
    }
    // Before the start the search begins at the first step. Steps passed over run neither their
    // function nor their after-step, and an earlier step is not found.
    m_stepId = std::max(m_stepId, 0);
    while (m_stepId < getNbStep() && m_stepFcts[static_cast<std::size_t>(m_stepId)]->name != name) {
        ++m_stepId;
    }
    if (m_stepId < getNbStep()) {
        m_currentStep = m_stepFcts[static_cast<std::size_t>(m_stepId)];
        launch(m_currentStep);
    } else {
        finish();
    }
}

void CStepManager::setCurrentStep(std::string_view name) {
    const auto found =
        std::find_if(m_stepFcts.begin(), m_stepFcts.end(), [&](const auto& step) { return step->name == name; });
    // When nothing matches, this is the step count, so isFinished turns true although the current
    // step is still the old one.
    m_stepId = static_cast<std::int32_t>(found - m_stepFcts.begin());
    if (found != m_stepFcts.end()) {
        m_currentStep = *found;
    }
}

bool CStepManager::removeStepByName(std::string_view name) {
    const auto found =
        std::find_if(m_stepFcts.begin(), m_stepFcts.end(), [&](const auto& step) { return step->name == name; });
    if (found == m_stepFcts.end()) {
        return false;
    }
    // At position 2, removing index 1 gives position 1, still the same step. Removing index 2
    // itself also gives 1, and the next advance lands on the step that was at 3. The removed step
    // stays in m_currentStep, so endStep can still run its after-step.
    if (found - m_stepFcts.begin() <= m_stepId) {
        --m_stepId;
    }
    m_stepFcts.erase(found);
    return true;
}

void CStepManager::end() {
    if (!m_disposed) {
        finish();
    }
}

void CStepManager::dispose() {
    // Nothing clears this flag again, so a disposed sequencer cannot be restarted. Dropping the
    // steps and the callback also releases whatever their functions captured.
    m_disposed = true;
    m_stepFcts.clear();
    m_currentStep.reset();
    m_callBack = {};
}

} // namespace plime
