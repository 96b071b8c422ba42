// The boot scene's loader, the first game code of a process: sets up the advert, publisher and
// analytics services, loads the game scene in the background while showing "Loading" and the
// percent, and once the game scene is active shows the banner and sends the boot event. It keeps
// itself alive across the load. A boot scene loaded again brings a new loader that loads the game
// scene again; the service set-up, the banner and the boot event stay once per process.
// Despite the name it fetches no remote configuration.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

class RemoteConfigManager : public eng::Behaviour {
public:
    static eng::Ref<RemoteConfigManager> Instance;

    eng::Ref<eng::UiImage> progressImage;
    eng::Ref<eng::Text> progressText;

    void Awake() override;
    void Start() override;

    // "Loading " and the percent, halves to the even neighbour (12.5 gives 12).
    static std::string ProgressMessage(float progress);

    ENG_REFLECT(RemoteConfigManager)

private:
    eng::Task LoadScene();
    void Show(const std::string& text, float fill);

    std::shared_ptr<eng::AsyncLoad> load_;
};
