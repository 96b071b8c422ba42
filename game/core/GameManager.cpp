// GameManager's reflection table: the scene references content sets and the methods called by name.
#include "game/core/GameManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"
#include "game/core/ActivateTheBossCharacter.h"
#include "game/core/BossHoldingObjects.h"
#include "game/core/PlayerHoldingObjects.h"
#include "game/core/services/AdPopupView.h"
#include "game/progression/CoinEffect_Midpath.h"

// The names here are the ones content and by-name calls use, so renaming a member means changing
// the content that names it as well. AllLevels, LevelReff, the animator and holdings references
// and the progress fields are not listed, so their values have to come from code. The listed
// methods take one argument at most; ShowMobilePhoneStatus and ShowHidePlayerBossCam, which take
// more, are called directly. The extra includes supply the full types behind the references that
// GameManager.h only forward-declares.
ENG_REFLECT_IMPL(
    GameManager, eng::Behaviour,
    ENG_FIELDS(adPopupView, ConfiteEffects, HideObjects, CamInitialPositions, PlayerPromotionName,
               BossAndMeetingRoomWall, BossCabinChairs, BossTableObjectsHide, CleanTableObjectsHide, BossDoors,
               BossLaptop, CollegueChars, LockButtons, StartingLevelOfEachStory, LevelsCountInEachStory, BossParentReff,
               PlayerParentReff, CameraReff, ActivateBossAgain, PhoneOnTable, BossPhone, PhoneVibrateAnim, LightsParent,
               BossChairReff, PlayerChairReff, Midpath_Closet_Object, Midpath_Hairstyle_Object, Midpath_Jewelry_Object,
               Midpath_DogAdopt_Object, Midpath_Office_Object, Midpath_PersonalityTest_Object, BossCabinBooksSelf,
               EmployeeOfYear, UpgradePosition, MobilePosition, PlayerInitialPosition, CharacterUpgradeParent,
               UpgradeItemsParent, UpgradeButtons, UpgradeBackButton, FastForwardBtn, RewardsObject, ReceptionObject,
               PoolTable, BossButton, CooffeeTable, DogsInOfficeParent, TriviaClosePopup, TableHide, WashRoomArea,
               SkipButton, SkipLevelPopup, RewardHornsOrRing, Effect_PurchaseEffect, SportsAreaParent, DoorEntrance_1,
               DoorEntrance_2, OfficeTextObj, NotEnoughCash_Midpath, PlayerNameParent, GoodEmojie, BadEmojie,
               PhoneInteration, MobilePhoneRinging, MobilePhoneRinging3d, LaptopScreenScrolling, BossHome_Table,
               BossHouse_1, RizuvOnFloor, RizuvChairFloor, RedButtonImage, GreenButtonImage, CoinEffectMidpathReff,
               FlyingObject, UnlockedWithRvItem, PromotionAnimation, UpgradeCamReff),
    ENG_METHODS(SaveGameData, PauseGameMusicHandler, ShowSelectedCharacter, CallNextStoryifDone, JustIncreaseLevel,
                showBossStoryBoard, hideBossStoryBoard, ShowZodaRandomAimation, InitialCameraAngle, CameraTweenComp,
                ActivateCollider, GameNormalSpeed, ShowFastForwardBtn, FastForwardBtnClick, IncreaseCash, DetuctCash,
                ShowConfiteEffect, IncreaseLevel, DecreaseLevel, NextLevelClick, PrankBossClicked,
                ShowDirectUpgradePage, IncreasePromotion, IncreaseTriviaBarPercentage, DecreaseTriviaBarPercentage,
                GiftBoxBtnClick, TriviaYesBtnClicked, TriviaSkip_VideoSuccess, TriviaNoBtnClick, MobilePhoneClicked,
                ShowCamPhone, Hide3dMobilePhone, UpgradeButtonClicked, ShowUpgradeNow, UpgradeCharacterClicked,
                ShowCharacterUpgradeNow, showUpgrade, UpgradeBossClicked, showBossUpgradeNow, StoryboardBossClicked,
                UpgradeSetClick, ShowBossChair, HideUpgradeClicked, HideUpgradeClicked_Outfit, HideUpgradeNow,
                HideCharUpgradeNow))
