// The game scene's manager: every progress field of the save (the block between `GotFlyingNumber`
// and `LevelReff`), the references to the office, its two rigs, camera, desk phone and shared
// buttons, and the process-wide flags that outlive a scene reload. Its start step decides what the
// scene shows: the promotion cut-scene, the story map, or the level at `CurrentLevel` of the level
// order. Limits: one per scene; it runs before every other component of the scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameDataFields.h"

namespace eng {
class Animator;
}
class ActivateTheBossCharacter;
class AdPopupView;
class BossHoldingObjects;
class CoinEffect_Midpath;
class PlayerHoldingObjects;

class GameManager : public eng::Behaviour {
public:
    using IntArray = std::vector<int32_t>;
    using ObjectRef = eng::Ref<eng::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    static constexpr int kExecutionOrder = -1000;

    static eng::Ref<GameManager> Instance;
    static bool ShowFastForwardButtonStatus;
    static bool ShowRunBefortStartStatus;
    static bool GameRunning;
    static bool LevelCompletedBool;
    static bool LevelFailedBool;
    static bool ShowDirectUpgrade;
    static bool PhoneLevelAvailable;
    static int MidPath_Office_Index;
    static bool PrankLevelPlaying;
    static bool TriviaLevelPlaying;

    eng::Ref<AdPopupView> adPopupView;
    ObjectList AllLevels;
    ObjectList ConfiteEffects;
    ObjectList HideObjects;
    ObjectList CamInitialPositions;
    std::vector<std::string> PlayerPromotionName;
    ObjectList BossAndMeetingRoomWall, BossCabinChairs, BossTableObjectsHide, CleanTableObjectsHide, BossDoors,
        BossLaptop, CollegueChars;
    ObjectList LockButtons;
    IntArray StartingLevelOfEachStory;
    IntArray LevelsCountInEachStory;
    eng::Ref<eng::Animator> BossAnimReff, PlayerAnimReff;
    eng::Ref<PlayerHoldingObjects> PlayerHoldings;
    eng::Ref<BossHoldingObjects> BossHoldings;
    ObjectRef BossParentReff, PlayerParentReff;
    ObjectRef CameraReff;
    eng::Ref<ActivateTheBossCharacter> ActivateBossAgain;
    ObjectRef PhoneOnTable, BossPhone, PhoneVibrateAnim;
    ObjectRef LightsParent;
    ObjectRef BossChairReff, PlayerChairReff;
    ObjectRef Midpath_Closet_Object, Midpath_Hairstyle_Object, Midpath_Jewelry_Object, Midpath_DogAdopt_Object,
        Midpath_Office_Object, Midpath_PersonalityTest_Object;
    ObjectRef BossCabinBooksSelf, EmployeeOfYear;
    ObjectRef UpgradePosition, MobilePosition, PlayerInitialPosition;
    ObjectRef CharacterUpgradeParent, UpgradeItemsParent;
    ObjectRef UpgradeButtons, UpgradeBackButton;
    ObjectRef FastForwardBtn;
    ObjectRef RewardsObject;
    ObjectRef ReceptionObject;
    ObjectRef PoolTable, BossButton, CooffeeTable, DogsInOfficeParent;
    ObjectRef TriviaClosePopup;
    ObjectRef TableHide, WashRoomArea;
    ObjectRef SkipButton, SkipLevelPopup;
    ObjectRef RewardHornsOrRing, Effect_PurchaseEffect;
    ObjectRef SportsAreaParent;
    ObjectRef DoorEntrance_1, DoorEntrance_2, OfficeTextObj;
    ObjectRef NotEnoughCash_Midpath;
    ObjectRef PlayerNameParent;
    ObjectRef GoodEmojie, BadEmojie;
    ObjectRef PhoneInteration;
    ObjectRef MobilePhoneRinging, MobilePhoneRinging3d;
    ObjectRef LaptopScreenScrolling, BossHome_Table, BossHouse_1, RizuvOnFloor, RizuvChairFloor;
    eng::Sprite RedButtonImage, GreenButtonImage;
    eng::Ref<CoinEffect_Midpath> CoinEffectMidpathReff;
    ObjectRef FlyingObject;
    ObjectRef UnlockedWithRvItem;
    // The promotion cut-scene that `LoadLevel` shows instead of a level.
    ObjectRef PromotionAnimation;
    std::vector<int> NeededNumbers;
    int GotFlyingNumber = 0;

    // ---- progress: the save's fields, all but PA_WearingOrnaments (GameDataFields.h) ----
    GAME_PROGRESS_MEMBERS
    // The name shown before the save is read.
    GameManager() { PlayerName = "Sophia"; }

    ObjectRef LevelReff;
    ObjectRef UpgradeCamReff;
    float PromoteVal = 0;

    // ---- start-up (GameManagerStart.cpp) ----
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void LoadData();
    void DefaultGameData();
    void SaveGameData();
    void PauseGameMusicHandler(bool shouldPauseGame);
    void LoadLevel();
    void CheckAndSkipTriviaLevel();
    void UnlockCharactersAndOrnaments();
    void ShowSelectedCharacter();
    void CallNextStoryifDone();
    void JustIncreaseLevel();
    void showBossStoryBoard();
    void hideBossStoryBoard();
    // The level number of the asset `LoadLevel` made into `LevelReff`, or -1 when none lives.
    int LoadedLevelNumber() const;

    // ---- level-facing operations (GameManagerOperations.cpp) ----
    void ShowHidePlayerBossCam(bool player, bool boss, bool cam);
    void ShowZodaRandomAimation();
    void InitialCameraAngle();
    void CameraTweenComp();
    void ActivateCollider();
    void GameNormalSpeed();
    void ShowFastForwardBtn();
    void FastForwardBtnClick();
    void IncreaseCash(int cash);
    void DetuctCash(int cash);
    eng::Task ShowConfiteEffect();
    void IncreaseLevel();
    void DecreaseLevel();
    void NextLevelClick();
    void PrankBossClicked();
    void ShowDirectUpgradePage();
    void IncreasePromotion();
    void IncreaseTriviaBarPercentage();
    void DecreaseTriviaBarPercentage();
    void GiftBoxBtnClick();
    void TriviaYesBtnClicked();
    void TriviaSkip_VideoSuccess();
    void TriviaNoBtnClick();

    // ---- the desk phone (GameManagerDeskPhone.cpp) ----
    void ShowMobilePhoneStatus(int Index, int Count);
    // Child `index` of the desk phone's parent (1 the first-chat hint, 2 the tap hint), or null.
    eng::GameObject* DeskPhoneChild(int index) const;
    void MobilePhoneClicked();
    eng::Task ShowCamPhone();
    void Hide3dMobilePhone();

    // ---- the upgrade screens, in and out (GameManagerUpgrades.cpp) ----
    void UpgradeButtonClicked();
    void ShowUpgradeNow();
    void UpgradeCharacterClicked();
    void ShowCharacterUpgradeNow();
    eng::Task showUpgrade();
    void UpgradeBossClicked();
    void showBossUpgradeNow();
    void StoryboardBossClicked();
    void UpgradeSetClick();
    void ShowBossChair();
    void HideUpgradeClicked();
    void HideUpgradeClicked_Outfit();
    void HideUpgradeNow();
    void HideCharUpgradeNow();

private:
    // The scene object a field names, or null after one warning naming the field: a scene that
    // lacks an object loses that step only, never the rest of the start-up.
    eng::GameObject* SceneObject(const ObjectRef& ref, const char* field) const;
    void ShowLockButtons();
    void AddToPlayingChapterBar();

    int pauseMusicToken_ = 0;
    int loadedLevelNumber_ = -1;

    ENG_REFLECT(GameManager)
};
