/*
 * Pairs the enabled entries of a room's record with the items the room really has, giving the list
 * that ObjectManager brings out one by one. The record must be set before Init; without one the
 * list ends up empty.
 */
#include "game/boxtide/LevelView.h"

#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/boxtide/SpecialBox.h"

void LevelView::Init() {
    std::vector<const LevelObjectRC*> entries;
    if (remoteDataOfLevel) {
        for (const LevelObjectRC& entry : remoteDataOfLevel->item)
            if (entry.enable) entries.push_back(&entry);
    }
    // A stable sort keeps entries of equal order as the record lists them: A=2, B=1, C=1 becomes
    // B, C, A.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LevelObjectRC* a, const LevelObjectRC* b) { return a->order < b->order; });
    std::vector<ObjectInfo*> props;
    for (const LevelObjectRC* entry : entries) {
        auto found = std::find_if(objectInfos.begin(), objectInfos.end(),
                                  [&](const ObjectInfo& info) { return info.itemName == entry->itemUniqueName; });
        if (found == objectInfos.end()) {
            eng::Log::Error(eng::Str("Object not found in level : ", levelIndex,
                                     ", object id : ", eng::Escaped(entry->itemUniqueName)));
            continue;
        }
        found->objectRCData = *entry;
        found->itemDisplayName = entry->itemDisplayName;
        // Points into objectInfos, so that vector must not grow, shrink or be reordered while the
        // list is in use.
        props.push_back(&*found);
    }
    propsAvailableInLevel = std::move(props);
}

ENG_REFLECT_IMPL(LevelView, eng::Behaviour,
                 ENG_FIELDS(levelIndex, levelUniqueEvent, cameraBackgroundColor, objectInfos, specialObjectInLevel,
                            specialBox, moveYpos, boxPosition),
                 ENG_METHODS(Init))
