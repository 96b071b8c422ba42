/*
 * Plays a deck of cards and then hands over to the inherited conversation. Each tap goes through
 * DeckButton, which moves PicIndex on and notes the last accepted card; the tap that uses up the
 * deck starts FoundMatchNow, which swaps the deck for the chat, calls Init and sets the avatar.
 * OnEnable does not call the base version, so enabling the page only prepares the deck's controls.
 */
#include "game/levels/laptop_phone_outings/DatingInPhone.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/levels/laptop_phone_outings/PhoneInteractionScript.h"

namespace {
void SetShown(const DatingInPhone::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

const std::vector<AllMessagesTexts>* DatingInPhone::Records() const {
    return PhoneInteractionReff ? &PhoneInteractionReff->AllDatingTextsReff : nullptr;
}

void DatingInPhone::OnEnable() {
    eng::Log::Info(eng::Str("GameManager.Instance.MobilePhoneAppsDataStore[1] ", Counter()));
    const bool firstVisit = Counter() == 0;
    SetShown(HelpHandImage, firstVisit);
    if (RejectButton) RejectButton->SetInteractable(!firstVisit);
}

void DatingInPhone::AcceptButtonClicked() { DeckButton(true); }
void DatingInPhone::RejectButtonClicked() { DeckButton(false); }

void DatingInPhone::DeckButton(bool accept) {
    const int cards = static_cast<int>(DatingImages.size());
    // Taps after the last card, before the deck hides, find no card left to move.
    if (PicIndex >= cards) return;
    // The next card is shown before the current one slides away, so it is already there when
    // uncovered.
    if (PicIndex < cards - 1) SetShown(DatingImages[PicIndex + 1], true);
    if (const ObjectRef& card = DatingImages[PicIndex]) {
        eng::Tween::MoveLocalTo(card, eng::Axis::X, accept ? kCardOut : -kCardOut, kCardSeconds)
            .SetEase(eng::Ease::Linear);
        if (eng::GameObject* face = card->Child(0)) face->SetActive(false);
    }
    // Stored one-based, so 0 can mean that no card was accepted. Accepting only the first of three
    // cards leaves 1 here, and ShowAvatar turns it back into index 0.
    if (accept) AcceptedCharacter = PicIndex + 1;
    ++PicIndex;
    // The guard at the top stops further taps, so a deck meets this equality once and starts one
    // sequence.
    if (PicIndex == cards) {
        eng::Log::Info("Match Found");
        StartSequence(FoundMatchNow());
    }
    SetShown(HelpHandImage, false);
}

eng::Task DatingInPhone::FoundMatchNow() {
    SetShown(FoundMatch, true);
    // Counted from the last tap, the deck goes at 0.25 s and the chat replaces the whole page at
    // 1.75 s.
    co_await eng::Wait(0.25);
    SetShown(DatingPicsParent, false);
    co_await eng::Wait(1.5);
    SetShown(DatingPicsMainParent, false);
    SetShown(ChattingParent, true);
    Init();
    ShowAvatar();
}

void DatingInPhone::ShowAvatar() {
    if (FriendIconsPicReff.empty()) return;
    const int pick = AcceptedCharacter > 0 ? AcceptedCharacter - 1
                                           : eng::Random::Range(0, static_cast<int>(FriendIconsPicReff.size()));
    // With five cards and four avatars, accepting the fifth gives pick 4, which is out of range;
    // the icons then keep their present colours.
    if (pick >= static_cast<int>(FriendIconsPicReff.size())) {
        eng::Log::Error(eng::Str(Owner().Path(), ": `FriendIconsPicReff` has no avatar for card ", pick + 1));
        return;
    }
    for (const auto& icon : FriendIconsReff) {
        if (icon) icon->Colour = FriendIconsPicReff[pick];
    }
}

ENG_REFLECT_IMPL(DatingInPhone, ChattingInPhone,
                 ENG_FIELDS(DatingImages, DatingPicsMainParent, DatingPicsParent, FoundMatch, HelpHandImage,
                            RejectButton, FriendIconsReff, FriendIconsPicReff),
                 ENG_METHODS(AcceptButtonClicked, RejectButtonClicked, FoundMatchNow))
