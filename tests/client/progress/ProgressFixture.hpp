#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/rules/RulesFixture.hpp"

namespace client {

/// The game's records over the shipped rules and trophies, with the save file in the platform's documents.
struct ProgressTest : RulesTest {
    void SetUp() override {
        RulesTest::SetUp();
        loadRules();
    }

    void loadRules() {
        CGameRulesManager::getInstance().initRules(asset("MJ/gameRules.xml").document_element());
        if (hasTrophyFile()) {
            CAchievementManager::getInstance().initRules(asset("achievement/achievement.xml").document_element());
        }
    }
    bool hasTrophyFile() {
        try {
            platform.files().readAsset("achievement/achievement.xml");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    /// A new run of the game on the same device: every singleton gone, the save file kept.
    void restart() {
        plime::Singletons::tearDown();
        auto capture = std::move(errors);
        RulesTest::SetUp();
        errors = std::move(capture);
        loadRules();
    }

    std::string savePath() { return settings()->SAVE_PATH; }
    std::string saveText() { return platform.files().readDocument(savePath()).value_or(""); }
    nlohmann::json savedData() { return nlohmann::json::parse(saveText()).at("data"); }
    void writeSave(const std::string& text) { platform.files().writeDocument(savePath(), text); }
    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(CLIENT_FIXTURES_DIR) + "/../progress/fixtures/" + name, std::ios::binary);
        EXPECT_TRUE(in) << name;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// A mini-game just played with these in-game points (-1: the axis is not scored).
    void played(bool won, std::int32_t seconds, std::int32_t social, std::int32_t physic, std::int32_t mental) {
        auto& score = CScoreClient::getInstance();
        score.start();
        score.win = won;
        score.time = seconds;
        score.scoreSocial_ingame = social;
        score.scorePhysic_ingame = physic;
        score.scoreMental_ingame = mental;
    }
    static pugi::xml_document ruleOf(const std::string& rule) { return parsed(rule); }
};

} // namespace client
