#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "plime/display/CImageSwfFromUrl.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The leaderboard overlay: the friends who play, ranked by their all-days total (the player's own row shows the
/// local total), in five rows and a sixth for the player when not among them; free rows invite friends who do not
/// play yet. Each answer replaces what the rows show, and an answer after `dispose` changes nothing. Sends "back".
class CLeaderBoardView final : public runtime::Sprite {
public:
    static constexpr int ROWS = 5;
    static constexpr double TITLE_SIZE = 50;
    static constexpr double ROW_SIZE = 40;
    static constexpr double INVITE_SIZE = 25;

    struct ScoreEntry {
        std::string id;
        std::string name;
        std::int64_t score = 0;
    };
    struct InvitableFriend {
        std::string id;
        std::string name;
        std::string picture;
    };

    void init();
    void dispose();

    /// A score-list answer, or nothing for a failed request.
    void getData(const std::optional<nlohmann::json>& answer);
    void getDataInvitableFriends(const nlohmann::json& answer);

    const std::shared_ptr<runtime::MovieClip>& mc() const { return m_mc; }
    const std::vector<ScoreEntry>& friendScore() const { return m_friendScore; }

private:
    void askData();
    void onPermission(runtime::Event& event);
    void showLB();
    std::shared_ptr<runtime::MovieClip> row(int number) const;
    void initSlot(runtime::MovieClip& slot, const std::string& rank, const std::string& name,
                  const std::optional<std::int64_t>& score, const std::string& picture);
    void inviteFriends(runtime::TouchEvent& event);
    void onClickBack(runtime::TouchEvent& event);

    std::shared_ptr<runtime::MovieClip> m_mc;
    std::shared_ptr<runtime::SimpleButton> m_btBack;
    std::vector<ScoreEntry> m_friendScore;
    std::vector<InvitableFriend> m_invitableFriends;
    /// The pictures of this opening, loading or shown; the view owns their loads.
    std::vector<std::shared_ptr<plime::CImageSwfFromUrl>> m_pictures;
    /// Ranked rows shown, where the invitation rows start.
    int m_ranked = 0;
};

} // namespace client
