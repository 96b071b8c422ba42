// The root of a room asset: its data key, camera colour, the items it can offer, its special item and
// gift box, where items rise to and where the cartoon box stands. `Init` turns the room's level-data
// record into the items of this run, in the record's order; a name the room does not have is
// logged and skipped, so the record only ever chooses among the room's own items.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "game/boxtide/LevelInfoRC.h"
#include "game/boxtide/ObjectInfo.h"

class SpecialBox;

class LevelView : public eng::Behaviour {
public:
    int levelIndex = 0;
    std::string levelUniqueEvent;
    eng::Color cameraBackgroundColor = eng::Color::White();
    std::vector<ObjectInfo> objectInfos;
    ObjectInfo specialObjectInLevel;
    eng::Ref<SpecialBox> specialBox;
    float moveYpos = 6.0f;
    glm::vec3 boxPosition{0.0f};

    std::vector<ObjectInfo*> propsAvailableInLevel;  // built by Init, pointing into objectInfos
    std::optional<LevelInfoRC> remoteDataOfLevel;    // set by the runner before Init

    void Init();

#ifdef DESKDAY_AUTHORING
    // Authoring only, never in the game: writes the room's record built from `objectInfos` to
    // `<folder>/<plain name>.json` and stores it under `levelUniqueEvent`. The path it wrote, or
    // empty when the name leaves nothing plain.
    std::filesystem::path DumpJson(const std::filesystem::path& folder) const;
    // `levelUniqueName` reduced to a plain file name: its last path part, with no "..".
    static std::string DumpFileName(const std::string& levelUniqueName);
#endif

    ENG_REFLECT(LevelView)
};
