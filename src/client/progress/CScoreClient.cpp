/*
 * Keeps the shared scores and works out the balance bonus. The day's axes give a distance,
 * stepReached turns it into a step index, and bonusBalance and getZoneBalance use that index for
 * the coefficient and the zone.
 */
#include "client/progress/CScoreClient.hpp"

#include <cstdlib>

#include "plime/debug/CDebug.hpp"
#include "plime/tools/Convert.hpp"

namespace client {

namespace {
constexpr const char* ZONE_KEY = "zone";
}

CScoreClient::CScoreClient() {
    claim("CScoreClient");
}

void CScoreClient::resetScoreDay() {
    scorePhysic = 0;
    scoreMental = 0;
    scoreSocial = 0;
    scoreTotal = 0;
    coefTime = 0;
    scaleGaugeTime = 1;
}

void CScoreClient::start() {
    win = false;
    // -1 tells an axis that was not scored from one that scored 0.
    scorePhysic_ingame = -1;
    scoreMental_ingame = -1;
    scoreSocial_ingame = -1;
    time = 0;
    noteSlide = 0;
}

void CScoreClient::setScoreTotal() {
    scoreTotal = plime::toInt32(static_cast<double>(scoreSocial) + scorePhysic + scoreMental);
}

std::int64_t CScoreClient::distance() const {
    // Widened first, so that the differences cannot overflow. Physic 50, mental 40 and social 70
    // give 10 + 20 = 30.
    const std::int64_t physic = scorePhysic;
    return std::llabs(physic - scoreMental) + std::llabs(physic - scoreSocial);
}

std::optional<std::size_t> CScoreClient::stepReached() const {
    const auto& steps = variablesBalance->arrayStep;
    const std::int64_t d = distance();
    // The last threshold is not tested: a distance past the others yields nothing, and callers
    // then use their last entry.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (d <= steps[i]) {
            return i;
        }
    }
    return std::nullopt;
}

std::int32_t CScoreClient::bonusBalance() {
    if (!variablesBalance || variablesBalance->arrayCoef.empty()) {
        plime::CDebug::log("no balance steps for the day: no bonus", plime::CDebug::TRACE_ERROR);
        return 0;
    }
    const auto& coefs = variablesBalance->arrayCoef;
    double coefficient = coefs.back();
    if (const auto step = stepReached()) {
        // arrayCoef needs an entry for each index stepReached can return.
        coefficient = coefs[*step];
        if (!bonusBalanceZone) {
            bonusBalanceZone.emplace();
        }
        ++(*bonusBalanceZone)[ZONE_KEY + std::to_string(*step + 1)];
    }
    // Rebuilt from the axes, so an earlier bonus is not multiplied again. A total of 160 with
    // coefficient 0.5 gives a bonus of 80 and a new total of 240.
    setScoreTotal();
    const std::int32_t bonus = plime::toInt32(scoreTotal * coefficient);
    scoreTotal = plime::toInt32(static_cast<double>(scoreTotal) + bonus);
    return bonus;
}

CScoreClient::ZoneBalance CScoreClient::getZoneBalance() const {
    if (!variablesBalance || variablesBalance->arrayStep.empty()) {
        plime::CDebug::log("no balance steps for the day: no zone", plime::CDebug::TRACE_ERROR);
        return {};
    }
    const auto length = static_cast<std::int32_t>(variablesBalance->arrayStep.size());
    const auto step = stepReached();
    return {length, step ? static_cast<std::int32_t>(*step) : length - 1};
}

} // namespace client
