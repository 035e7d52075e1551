#pragma once

#include <memory>
#include <optional>
#include <string>

#include "plime/resources/objects/CResourceObject.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"

namespace plime {

/// A clip that loads one picture by its address and shows a copy of it once it has come, in a container that takes
/// no touches. It sends "loaded" or "error_load" on itself. Addresses of the assets or http(s) go through the
/// resource manager; those that the social network hands out (another scheme) are read through it. The clip owns
/// its load: `dispose` unloads or cancels it, and an answer that comes after the clip is gone changes nothing.
class CImageSwfFromUrl final : public runtime::Sprite {
public:
    /// A picture larger than this on a side is refused, as are corrupt bytes.
    static constexpr int MAX_SIDE = 2048;

    static std::shared_ptr<CImageSwfFromUrl> fromFile(const std::string& url,
                                                      const std::string& domain = "current_domain", bool addBase = true,
                                                      bool unloadKnown = false);

    /// With `addBase` the path is URL_STATIC_BASE + url + "?version=" + VERSION of the settings.
    void load(const std::string& url, const std::string& domain = "current_domain", bool unused = false,
              bool addBase = true, bool unloadKnown = true);
    void flipX();
    /// False during the "loaded" event itself.
    bool isLoaded() const { return m_isLoaded; }
    void dispose();

    const std::string& path() const { return m_path; }

private:
    void answer(const CResourceObject& result);
    void fail(const std::string& message);
    void show(std::shared_ptr<runtime::Bitmap> bitmap);
    void readSocialPicture();

    std::string m_path;
    std::string m_loaderIdImg;
    bool m_isLoaded = false;
    std::shared_ptr<runtime::Bitmap> m_bmpFile;
    std::shared_ptr<runtime::TextField> m_debugText;
    bool m_flipX = false;
    /// Which request an answer belongs to, so that the answer of a replaced load is dropped.
    int m_request = 0;
};

} // namespace plime
