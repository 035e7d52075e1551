/*
 * Carries one web-service record from the client to its listeners, under the event types and
 * beside the numeric codes that listeners compare with. The event owns its record: the constructor
 * moves it in, and listeners read it through record() by reference or through data() as a copy.
 */
#pragma once

#include <string>

#include "plime/events/CFinalEvent.hpp"
#include "plime/webservice/CWSEventObject.hpp"

namespace plime {

/// What the web-service client sends, with its record as data. Also the codes of the maker's servers, for the
/// application to compare an answer's fields with; the client reads none of them.
class CWebServiceEvent final : public CDataEvent {
public:
    // Listeners subscribe by these strings, so changing one cuts off code that spells it out.
    static constexpr const char* ON_COMPLETE = "onComplete";
    static constexpr const char* ON_ERROR = "onError";
    static constexpr const char* ON_BATCH_COMPLETE = "onBatchComplete";
    static constexpr const char* ON_MAINTENANCE = "onMaintenance";

    // These numbers are shared with the servers, so an entry can be renamed here but not
    // renumbered alone. They lie in blocks: below 100, from 100, from 1000, from 5000 and from
    // 6000.
    static constexpr int ERR_NONE = 0;
    static constexpr int ERR_MISSING_PARAMETER = 10;
    static constexpr int ERR_REQUEST_FAILED = 11;
    static constexpr int ERR_CONNECTION_ERROR = 12;
    static constexpr int ERR_WRONG_PARAM_FORMAT = 13;
    static constexpr int ERR_MAINTENANCE = 50;

    static constexpr int ERR_OBJECT_TYPE_INCORRECT = 100;
    static constexpr int ERR_TRAINING_ID_INCORRECT = 101;
    static constexpr int ERR_NOT_FRIEND_ROOM = 102;
    static constexpr int ERR_TASK_TYPE_INCORRECT = 103;

    static constexpr int ERR_USER_NOT_FOUND = 1000;
    static constexpr int ERR_MISSION_NOT_FOUND = 1001;
    static constexpr int ERR_OBJECT_NOT_FOUND = 1002;
    static constexpr int ERR_TASK_NOT_FOUND = 1003;

    static constexpr int ERR_NOT_ENOUGH_ENERGY = 5000;
    static constexpr int ERR_NOT_ENOUGH_HEALTHPTS = 5001;
    static constexpr int ERR_NOT_ENOUGH_CARACSPTS = 5002;
    static constexpr int ERR_NOT_ENOUGH_SC = 5003;
    static constexpr int ERR_MISSING_ITEM = 5004;
    static constexpr int ERR_NOT_ENOUGH_WP = 5005;
    static constexpr int ERR_MISSING_ITEM_PRICE = 5006;
    static constexpr int ERR_NO_TRAINING_LEFT = 5007;
    static constexpr int ERR_CANNOT_HELP_FRIEND = 5008;
    static constexpr int ERR_MISSION_ALREADY_STARTED = 5009;
    static constexpr int ERR_MISSION_LEVEL_TOO_HIGH = 5010;
    static constexpr int ERR_NOT_ENOUGH_AGENTS = 5011;
    static constexpr int ERR_MISSION_SLOT_USED = 5012;
    static constexpr int ERR_MISSION_NOT_STARTED = 5013;
    static constexpr int ERR_MISSION_NOT_FINISHED = 5014;
    static constexpr int ERR_TEAM_FULL = 5015;
    static constexpr int ERR_TEAMMATE_ALREADY_EXISTS = 5016;
    static constexpr int ERR_TEAMMATE_NOT_FOUND = 5017;
    static constexpr int ERR_TASK_NOT_READY = 5018;
    static constexpr int ERR_TASK_NO_MORE_TODAY = 5019;
    static constexpr int ERR_CANNOT_HELP_IN_COROOM = 5020;
    static constexpr int ERR_NO_PENDING_MISSION = 5021;
    static constexpr int ERR_OBJECT_IN_USE = 5022;
    static constexpr int ERR_CANNOT_RUN_TASK_HERE = 5023;
    static constexpr int ERR_TASK_ALREADY_STARTED = 5024;
    static constexpr int ERR_MISSION_UNSYNCHRONIZED = 5025;
    static constexpr int ERR_MISSION_NO_GIFT = 5026;

    static constexpr int ERR_PROMOCODE_NOT_FOUND = 6000;
    static constexpr int ERR_PROMOCODE_EXPIRED = 6001;
    static constexpr int ERR_PROMOCODE_USED = 6002;

    // Set apart from the ERR_ values by its prefix and its range, so a test for "not ERR_NONE"
    // would wrongly take it for an error.
    static constexpr int MSG_PLAYER_LEVEL_UP = 10000;

    // The record is taken by value, so a caller that moves it in avoids copying the JSON answer.
    CWebServiceEvent(std::string type, CWSEventObject data, bool bubbles = false)
        : CDataEvent(std::move(type), bubbles), m_data(std::move(data)) {}

    // The reference is valid only as long as the event; a listener that keeps the record must copy
    // it.
    const CWSEventObject& record() const { return m_data; }
    // Copies the whole record, JSON included, on each call. The std::any holds a CWSEventObject,
    // and std::any_cast to another type throws.
    std::any data() const override { return m_data; }
    std::string toString() const;

private:
    CWSEventObject m_data;
};

} // namespace plime
