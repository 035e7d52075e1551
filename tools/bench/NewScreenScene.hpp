#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Scene.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/load/Loader.hpp"

namespace bench {

/// Every `PERIOD` frames a new screen: a library naming another set's backdrop and five of the cast, each in a pose,
/// is loaded afresh, and once it has loaded its screen replaces the last one, whose library is unloaded. The
/// libraries are written into `folder`, which must be one of the platform's asset folders.
class NewScreenScene final : public Scene {
public:
    static constexpr int PERIOD = 60;

    NewScreenScene(runtime::Runtime& runtime, std::string folder);

    void update(int frame) override;

private:
    void startLoading(int screen);
    void show(const runtime::LoadResult& loaded);

    runtime::Runtime& m_runtime;
    std::string m_folder;
    std::shared_ptr<runtime::Object> m_owner = std::make_shared<runtime::Object>();
    std::shared_ptr<runtime::DisplayObject> m_shown;
    std::optional<runtime::Loader::Id> m_shownLoad;
    std::optional<runtime::Loader::Id> m_loading;
};

} // namespace bench
