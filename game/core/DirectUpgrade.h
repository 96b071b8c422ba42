// A level's direct-upgrade variant, as data the level declares once: after the ninth level the
// result page sets `GameManager::ShowDirectUpgrade`, and a level that carries the variant opens an
// upgrade screen in place of its opening, with the office camera left at `UpgradePosition`; the
// screen's back reloads the scene and the level then opens as usual.
//
//   constexpr DirectUpgrade kDirectUpgrade{.form = DirectUpgrade::Form::OfficeView, .detourWhenWalkDue = true};
//   if (RunGate::Passes(RunObjTemp, kDirectUpgrade)) StartLevel();           // the level's first frame
//   PhoneCallOpening::StartLevel(*this, AllPositions, kDirectUpgrade);       // in its StartLevel
//
// Limits: a level without the variant passes nothing and never looks at the flag.
#pragma once

class DirectUpgrade {
public:
    enum class Form {
        None,        // no variant
        Closet,      // the closet, through `GameManager::UpgradeCharacterClicked`
        OfficeView,  // the office-upgrade view, through `GameManager::UpgradeSetClick`
    };

    Form form = Form::None;
    // The level clears the flag as it opens the screen; otherwise the office view's first start
    // clears it, showing its direct-entry hints and locking its buttons first.
    bool clearsFlag = false;
    // With a walk due, the run gate opens the screen instead of the walk, and neither follows.
    bool detourWhenWalkDue = false;

    // The variant applies now: the level has one and the flag is set.
    bool Due() const;
    // The screen of `form` in place of the level (which it destroys), the flag cleared when the
    // level does that, then the office camera at `UpgradePosition`.
    void Open() const;
};
