// The flight booking: the boss phones to have his holiday flights booked. The player opens the
// booking site, swipes the credit card through the reader, types the boss's first and last name on
// the guided keyboard and picks a destination: Amsterdam, which the task hint asks for, wins with
// the boss's aeroplane arriving there; Antarctica loses with the boss shouting at its airport.
#pragma once

#include <string>
#include <vector>

#include "game/levels/common/LevelScript.h"

class GuidedKeyboard;

class BookTicketsScript : public LevelScript {
public:
    static eng::Ref<BookTicketsScript> Instance;

    ObjectRef CallButton, BossMainText;
    eng::Ref<GuidedKeyboard> GuidedKeys;  // the name input: "MERVIL", then "DRASK"
    ObjectRef BookTicketsScreen, BookTicketsBtns, InputScreen, InputButton, ChooseLocationScreen, BookFlightBtn,
        ChoosePlace, AntarticaPlace, AmsterdamPlace, AeroplaneObject, SwipeCardImage, AntarticaAirport, AmsterdamSet,
        CardEffect, BooktoAmsterdamText, ShoutObject;
    int FlightBookedIndex = 1;  // 1 Antarctica, 2 Amsterdam
    ObjectRef RunObjTemp;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartLevel();
    void BossCalling();
    void LiftTheCall();
    eng::Task LiftTheCallNow();
    void BookTicketsBtn();
    void TweenComp_1();
    void TweenComp_2();
    void SwipeComleted();
    void CardAccepted();
    void MoveKeyboard();
    void NameEnteredBtn();
    void AntarcticaTickets(ObjectRef OtherButton);
    void AmsterdamTickets(ObjectRef OtherButton);
    void BookFlightBtnClick();
    eng::Task GoToAntartica();
    eng::Task GoToAmsterdam();

    ENG_REFLECT(BookTicketsScript)

protected:
    std::vector<std::string> OptionalFields() const override { return {"RunObjTemp", "InputButton"}; }

private:
    void Destination(const ObjectRef& OtherButton, int index);
    void CameraToMarker(int Index, float moveSeconds, float moveDelay, float turnSeconds, float turnDelay,
                        const char* onArrival);
};
