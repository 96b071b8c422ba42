// The bad-review deletion level in the boss's storyline: the call form only, with the player placed
// by `StartLevel` alone. Its cards report to it as they do to the office level.
#pragma once

#include "game/levels/office/DeleteBadReviewsController.h"

class DeleteBadReviewsController_Boss : public DeleteBadReviewsController {
public:
    static eng::Ref<DeleteBadReviewsController_Boss> Instance;

    void Awake() override;
    void Start() override;

    ENG_REFLECT(DeleteBadReviewsController_Boss)
};
