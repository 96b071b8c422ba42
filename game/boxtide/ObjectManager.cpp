/*
 * Runs one room from building it to its last item. Start builds the room through StartLevel, and
 * Spawn then brings items out of the box one at a time, the next only after the current one has
 * touched the grid. Items report back through OnItemObjectPlaced, which passes the news on as an
 * event; in the first room that event can drop the gift box, whose click adds one more item. The
 * state shared with GridManager and the HUD is currentLevelInfo, reached through the static
 * instance.
 */
#include "game/boxtide/ObjectManager.h"

#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boxtide/AudioManager.h"
#include "game/boxtide/BaseOutlineView.h"
#include "game/boxtide/CameraController_Boxtide.h"
#include "game/boxtide/CartoonBox.h"
#include "game/boxtide/GameManager_Boxtide.h"
#include "game/boxtide/GamePlayUI.h"
#include "game/boxtide/GridManager.h"
#include "game/boxtide/HandAnim.h"
#include "game/boxtide/LevelRemoteDataHandler.h"
#include "game/boxtide/LevelView.h"
#include "game/boxtide/ObjectGrid.h"
#include "game/boxtide/ParticleManager.h"
#include "game/boxtide/SceneTransitionCanvas.h"
#include "game/boxtide/SpecialBox.h"
#include "game/boxtide/TutorialManager.h"
#include "game/boxtide/UIManager_Boxtide.h"
#include "game/core/UIManager.h"

eng::Ref<ObjectManager> ObjectManager::instance;

namespace {
const bool kReset = eng::Statics::OnReset([] { ObjectManager::instance = nullptr; });

GamePlayUI* Hud() { return UIManager_Boxtide::instance ? UIManager_Boxtide::instance->gameplayUI.Get() : nullptr; }

GameEvents* Events() { return GameManager_Boxtide::instance ? &GameManager_Boxtide::instance->gameEvents : nullptr; }
}  // namespace

void ObjectManager::Awake() {
    instance = this;
    // every run starts at the first room of the level order
    eng::Settings::Main().SetInt("LevelNumber", 0);
}

void ObjectManager::Start() {
    if (GameEvents* events = Events()) events->FireOnGameLoadEvent();
    if (!StartLevel()) {
        // nothing to play: the host level is finished rather than left without an end
        if (UIManager::Instance) UIManager::Instance->ShowLevelCompletePage();
        return;
    }
    // From here on the room exists with its counts set, which the calls below receive through
    // currentLevelInfo.
    if (GameManager_Boxtide::instance) GameManager_Boxtide::instance->IntializeGame();
    if (CameraController_Boxtide::instance) CameraController_Boxtide::instance->Setup(currentLevelInfo);
    if (GameEvents* events = Events()) events->FireOnLevelStart(currentLevelInfo);
    if (currentLevelInfo.levelIndex == 0) {
        eng::Ref<ObjectManager> self(this);
        if (GameEvents* events = Events()) {
            // Only the first room of the order listens to these events, so the gift drop in
            // OnLevelObjPlaced belongs to that room alone. The subscription is kept because the
            // handler removes itself with it.
            holdSubscription_ = events->onHoldObject.AddListener([self](CurrentLevelInfo& info, GridManager& grid) {
                if (self) self->OnItemHold(info, grid);
            });
            placedSubscription_ =
                events->onLevelObjPlaced.AddListener([self](CurrentLevelInfo& info, GridManager& grid) {
                    if (self) self->OnLevelObjPlaced(info, grid);
                });
        }
        if (!eng::Settings::Main().HasKey("Tutorial") && UIManager_Boxtide::instance &&
            UIManager_Boxtide::instance->tutorialManager)
            UIManager_Boxtide::instance->tutorialManager->BoxOpenAnim(true);
    }
    // Neither the room nor its record needs a test here: StartLevel returns true only after both
    // are set.
    const LevelView& room = *currentLevelInfo.currentLevelInstance;
    eng::Log::Info("additionalEventStart : " + eng::Escaped(room.remoteDataOfLevel->additionalEventStart));
    if (hand) hand->ShowHandClickAnim();
    // With no ordinary item there is no ordinary release to end the room through
    // GridManager::LastObjectPlaced, so it is ended here.
    if (currentLevelInfo.totalCountWithoutSpecial == 0) {
        eng::Log::Error("ObjectManager: room \"" + currentLevelInfo.levelPrefabName +
                        "\" has no item to place; the room ends at once");
        currentLevelInfo.allObjectSpawned = true;
        StartSequence(HideBox());
        if (GameManager_Boxtide::instance) GameManager_Boxtide::instance->OnAllObjectsPlaced();
    }
}

bool ObjectManager::StartLevel() {
    const std::vector<std::string>& order = LevelRemoteDataHandler::remoteLevelOrder;
    const int stored = eng::Settings::Main().GetInt("LevelNumber", 0);
    eng::Log::Info(eng::Str("Start level ", stored));
    if (order.empty()) {
        eng::Log::Error("ObjectManager: the level order is empty; no room to build");
        return false;
    }
    // Keeps a stored number within the order: with one room, a stored 5 gives index 0. The empty
    // order had to be turned away above, because the upper bound would be -1 and std::clamp needs
    // it to be no less than the lower one.
    const int index = std::clamp(stored, 0, static_cast<int>(order.size()) - 1);
    spawnCounter = 0;
    currentLevelInfo.levelPrefabName = order[index];
    currentLevelInfo.prefab = kRoomFolder + order[index];
    eng::GameObject* made = eng::SceneLoader::Instantiate(currentLevelInfo.prefab, levelParent.Get());
    LevelView* room = made ? made->GetComponent<LevelView>() : nullptr;
    if (!room) {
        eng::Log::Error("ObjectManager: no room asset " + currentLevelInfo.prefab + "; the room cannot be built");
        // An asset that was built but has no LevelView on it would otherwise stay in the scene
        // with nothing to run it.
        if (made) eng::Destroy(made);
        return false;
    }
    currentLevelInfo.currentLevelInstance = room;
    currentLevelInfo.levelIndex = index;
    made->SetActive(true);
    currentLevelInfo.fakeLevelNumberInSequence = eng::Settings::Main().GetInt("FakeLevelNumber", 1);
    // Must come before Init, which reads the record to choose and order the items.
    room->remoteDataOfLevel = LevelRemoteDataHandler::GetInstance().GetRemoteDataForLevel(room->levelUniqueEvent);
    if (!room->remoteDataOfLevel) {
        eng::Log::Error("ObjectManager: room \"" + currentLevelInfo.levelPrefabName +
                        "\" has no level data; the room cannot be built");
        return false;
    }
    room->Init();
    // The two counts start equal and part when the gift is opened: a room of 5 then has a
    // totalCount of 6, while the box still has 5 to bring out.
    currentLevelInfo.totalCount = currentLevelInfo.totalCountWithoutSpecial =
        static_cast<int>(room->propsAvailableInLevel.size());
    if (cartoonBoxPrefab) {
        eng::GameObject* box = eng::Instantiate(*cartoonBoxPrefab, made);
        box->SetActive(true);
        cartoonbox = box->GetComponentInChildren<CartoonBox>(true);
        box->SetLocalPosition(room->boxPosition);
    }
    return true;
}

// Creates an item, makes it the active one and starts its entrance and caption. A null result has
// two meanings: there was no view or room and nothing was made, or the item is in the scene but
// has no GridManager.
GridManager* ObjectManager::Appear(const ObjectInfo& info, const glm::vec3& where) {
    // Set before the caption sequence starts, since that one takes its text from here.
    nameofProp = info.itemDisplayName;
    LevelView* room = currentLevelInfo.currentLevelInstance.Get();
    if (!info.itemView || !room) {
        eng::Log::Error("ObjectManager: item \"" + eng::Escaped(info.itemName) + "\" has no item view");
        return nullptr;
    }
    eng::GameObject* item = eng::Instantiate(*info.itemView, where, &room->Owner());
    item->SetActive(true);
    activeObject = eng::Ref<eng::GameObject>(item);
    currentLevelInfo.spawnedObjects.push_back(activeObject);
    // Starts at nothing and grows to 0.05 while it rises to the room's height; Join runs both over
    // the same 0.4 s.
    item->SetLocalScale(glm::vec3(0.0f));
    eng::Tween::Sequence(item)
        .Append(eng::Tween::MoveTo(item, eng::Axis::Y, room->moveYpos, 0.4f))
        .Join(eng::Tween::ScaleTo(item, glm::vec3(0.05f), 0.4f));
    StartSequence(Text3d_Intialize());
    if (auto* outline = item->GetComponent<BaseOutlineView>()) outline->DisplayOutlineWithColor(1, 1, 1, 1);
    GridManager* grid = item->GetComponent<GridManager>();
    if (!grid) eng::Log::Error("ObjectManager: item \"" + eng::Escaped(info.itemName) + "\" has no GridManager");
    return grid;
}

// Brings out item k of the room's list. False means there is no room or no such index; true means
// the item was used up, even if it could not be made.
bool ObjectManager::BringOut(int k) {
    LevelView* room = currentLevelInfo.currentLevelInstance.Get();
    if (!room || k < 0 || k >= static_cast<int>(room->propsAvailableInLevel.size())) return false;
    const ObjectInfo& info = *room->propsAvailableInLevel[k];
    GridManager* grid = Appear(info, defaultPositon ? defaultPositon->Position() : room->Owner().Position());
    // Counted before the null test, so an item that fails to appear is passed over and the next
    // call goes on to the one after it.
    ++spawnCounter;
    if (!grid) return true;
    // The name must be set before the spawn event hands the grid to listeners. OnItemObjectPlaced
    // later finds the item's entry by it.
    grid->uniqueId = info.itemName;
    currentLevelInfo.gridManagersOfItems.emplace_back(grid);
    ItemSpawnEvents(info, *grid);
    return true;
}

void ObjectManager::Spawn() {
    // the closing box brings nothing more out
    if (currentLevelInfo.allObjectSpawned) return;
    // The first call finds no active item and brings one out at once. Later calls do so only when
    // a probe of the active item has touched a target cell; otherwise they bring out nothing. The
    // gift item becomes the active one as well, so after it appears the box waits for that item to
    // touch the grid.
    if (!activeObject) {
        BringOut(spawnCounter);
    } else {
        // Child 0 is not asked. One touching probe is enough, and isOnGrid stays set after
        // contact, so the item need not lie on the grid at this moment.
        for (int i = 1; i < activeObject->ChildCount(); ++i) {
            const ObjectGrid* probe = activeObject->Child(i)->GetComponent<ObjectGrid>();
            if (!probe || !probe->isOnGrid) continue;
            eng::Log::Info("2");
            AudioManager::Play(&AudioManager::boxOpenSound);
            BringOut(spawnCounter);
            isPrefabPlaced = false;
            if (ParticleManager::instance) ParticleManager::instance->ParticleOnOff("bubbleform", true);
            PeanutboxDown();
            break;  // the new item's probes have touched nothing yet
        }
    }
    // With 3 items the counter reaches 3 as the third comes out, and 3 > 2 closes the box at once.
    // That last item is still to be placed, so this only allows the room to end; the placed count
    // decides when it does.
    if (spawnCounter > currentLevelInfo.totalCountWithoutSpecial - 1) {
        currentLevelInfo.allObjectSpawned = true;
        StartSequence(HideBox());
    }
}

void ObjectManager::PeanutboxDown() {
    if (!cartoonbox || !cartoonbox->peanutBox) return;
    const eng::Ref<eng::GameObject>& filler = cartoonbox->peanutBox;
    // Goes down from the present height, so the filler sinks a further 0.2 with each item brought
    // out this way.
    eng::Tween::MoveTo(filler, eng::Axis::Y, filler->Position().y - 0.2f, 0.25f);
}

// Closes the box in steps of about 1.1 s altogether: the filler shrinks, the lid animation plays,
// then the box shrinks. The waits of 0.5 and 0.3 s outlast the 0.3 and 0.2 s shrinking tweens, so
// the box is switched off only after it has reached zero size.
eng::Task ObjectManager::HideBox() {
    const eng::Ref<CartoonBox> box = cartoonbox;
    if (!box) co_return;
    if (box->peanutBox) eng::Tween::ScaleTo(box->peanutBox, glm::vec3(0.0f), 0.3f);
    co_await eng::Wait(0.5);
    if (box->cartoonAnimtor) box->cartoonAnimtor->CrossFade("CloseBox", 1.0f);
    co_await eng::Wait(0.3);
    eng::Tween::ScaleTo(&box->Owner(), glm::vec3(0.0f), 0.2f);
    co_await eng::Wait(0.3);
    box->Owner().SetActive(false);
}

void ObjectManager::Counter() { CheckWrongPlacement(); }

void ObjectManager::CheckWrongPlacement() {
    // While the box still holds items the hint is the hand; once it is empty, the items not placed
    // correctly get their marker instead. With 3 items, a counter of 2 shows the hand and a
    // counter of 3 the markers.
    if (spawnCounter <= currentLevelInfo.totalCountWithoutSpecial - 1) {
        if (hand) hand->ShowHandClickAnim();
        return;
    }
    for (const eng::Ref<GridManager>& grid : currentLevelInfo.gridManagersOfItems)
        if (grid) grid->ShowBlinkGO();
}

// Called by GridManager each time an item becomes placed, so lifting an item and placing it again
// fires the event again. The isEventPlaced mark, by contrast, is set once and is not cleared by
// lifting.
void ObjectManager::OnItemObjectPlaced(GridManager& gridManager) {
    if (GameEvents* events = Events()) events->FireOnLevelObjPlaced(currentLevelInfo, gridManager);
    LevelView* room = currentLevelInfo.currentLevelInstance.Get();
    if (!room) return;
    ObjectInfo* info = nullptr;
    // The special item is not taken from propsAvailableInLevel, so it is recognised by its flag
    // and not looked up by name.
    if (gridManager.isSpecialObject()) {
        info = &room->specialObjectInLevel;
    } else {
        auto found = std::find_if(room->propsAvailableInLevel.begin(), room->propsAvailableInLevel.end(),
                                  [&](const ObjectInfo* i) { return i->itemName == gridManager.uniqueId; });
        if (found != room->propsAvailableInLevel.end()) info = *found;
    }
    if (info && !info->isEventPlaced && info->objectRCData) info->isEventPlaced = true;
}

void ObjectManager::ItemSpawnEvents(const ObjectInfo&, GridManager& gridManager) {
    if (GameEvents* events = Events()) events->FireOnLevelObjSpawn(currentLevelInfo, gridManager);
    // A new item is out, so the hint to tap the box is taken away and its blink ends.
    if (hand) hand->HideHandClickAnim();
}

void ObjectManager::Text3dIntialize(const std::string&, float, float, float) { StartSequence(Text3d_Intialize()); }

// Slides the caption up from below, shows it and fades it out. It does nothing without a HUD text.
eng::Task ObjectManager::Text3d_Intialize() {
    GamePlayUI* hud = Hud();
    const eng::Ref<eng::Text> text = hud ? hud->name_Text : nullptr;
    if (!text) co_return;
    fadein = text->Colour;
    // Keeps the text's own colour but at full alpha, because an earlier caption may have left it
    // faded out.
    fadein.a = 1.0f;
    // Stops tweens still running on the text from the previous item before position and colour are
    // set anew.
    eng::Tween::Kill(text->Owner());
    if (auto* rect = text->Owner().GetComponent<eng::RectTransform>()) {
        rect->AnchoredPosition = {0.0f, -800.0f};
        eng::Tween::AnchorPosTo(rect, eng::Axis::Y, 200.0f, 1.0f);
    }
    text->SetText(nameofProp);
    eng::Tween::ColourTo(text, fadein, 0.2f);
    // Lasts as long as the slide, so the fade begins when the caption arrives. The text is tested
    // again afterwards because it may have gone during the wait.
    co_await eng::Wait(1.0);
    if (text) eng::Tween::Fade(text, 0.0f, 0.5f).SetEase(eng::Ease::Linear);
}

void ObjectManager::OnLevelObjPlaced(CurrentLevelInfo& info, GridManager& gridManager) {
    // Other items leave the listener in place, so it goes on waiting for this one in whatever
    // order the items are placed.
    if (gridManager.uniqueId != "teddy_bear") return;
    // the gift drops once per run
    if (GameEvents* events = Events()) events->onLevelObjPlaced.RemoveListener(placedSubscription_);
    LevelView* room = info.currentLevelInstance.Get();
    if (room && info.HasSpecialObject() && info.ActiveSpecialObject() && room->specialBox)
        room->specialBox->DisplayGiftBoxWithAnimation();
    if (TutHandCurve1) TutHandCurve1->SetActive(false);
}

void ObjectManager::OnItemHold(CurrentLevelInfo&, GridManager&) {}

// Brings out the gift item where the gift box stands, or at the room's own position when there is
// no box. It does not touch spawnCounter, so the items still in the cartoon box keep their order
// and number.
void ObjectManager::SpecialBoxClicked() {
    LevelView* room = currentLevelInfo.currentLevelInstance.Get();
    if (!room) return;
    // Raised before the HUD is refreshed below, and it makes the room wait for the gift item too
    // before it can end.
    ++currentLevelInfo.totalCount;
    const ObjectInfo& special = room->specialObjectInLevel;
    const glm::vec3 where = room->specialBox ? room->specialBox->Owner().Position() : room->Owner().Position();
    GridManager* grid = Appear(special, where);
    if (grid) {
        grid->uniqueId = special.itemName;
        currentLevelInfo.gridManagersOfItems.emplace_back(grid);
    }
    currentLevelInfo.isSpecialObjectSpawned = true;
    if (GamePlayUI* hud = Hud()) hud->UpdateOfPlacementsTexts();
    if (grid) ItemSpawnEvents(special, *grid);
}

void ObjectManager::FreeSpecialObjectForFirstLevelOnly() {
    if (currentLevelInfo.levelIndex == 0) SpecialBoxClicked();
}

void ObjectManager::LevelMove() {
    // the room slides within the room game's own place, away from the office
    if (LevelView* room = currentLevelInfo.currentLevelInstance.Get())
        eng::Tween::MoveLocalTo(&room->Owner(), glm::vec3(0.0f, 0.1f, 0.0f), 0.5f);
}

// Reloads the active scene behind the transition, and does nothing when there is none. Awake sets
// the level number to 0, so the reloaded scene begins with the first room of the order.
void ObjectManager::LoadNextLevel() {
    SceneTransitionCanvas* transition = SceneTransitionCanvas::instance.Get();
    if (!transition) return;
    // The callback is set before Active is called, so the transition already has it when it
    // starts.
    transition->onActivated = [] { eng::Engine::Current().Scenes().ReloadActive(); };
    transition->Active();
}

// Items and cartoon box were created under the room object and go with it. The fresh record also
// drops the counts, the item lists and allObjectSpawned, while spawnCounter is set back only by
// StartLevel.
void ObjectManager::DestroyRunningLevel() {
    if (LevelView* room = currentLevelInfo.currentLevelInstance.Get()) eng::Destroy(&room->Owner());
    currentLevelInfo = CurrentLevelInfo{};
}

ENG_REFLECT_IMPL(ObjectManager, eng::Behaviour,
                 ENG_FIELDS(spawnCounter, isPrefabPlaced, defaultPositon, activeObject, WrongPlaceSpriteGO,
                            cartoonBoxPrefab, cartoonbox, levelParent, hand, TutHandCurve1, fadein, nameofProp),
                 ENG_METHODS(Spawn, PeanutboxDown, HideBox, Counter, CheckWrongPlacement, Text3d_Intialize,
                             SpecialBoxClicked, FreeSpecialObjectForFirstLevelOnly, LevelMove, LoadNextLevel,
                             DestroyRunningLevel, DisplayAd))
