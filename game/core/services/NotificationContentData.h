// The reminder texts and icons of the scene, and their schedule: shuffled, repeated seven times and
// spaced 6 hours apart, handed to the manager once it is available.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/core/services/AbstractMobileNotification.h"
#include "game/core/services/MobileNotificationManager.h"

class NotificationContentData : public eng::Behaviour {
public:
    using NotificationDataJson = AbstractMobileNotification::NotificationDataJson;

    static constexpr int kRepeats = 7;
    static constexpr int kSpacingSeconds = 21600;

    eng::Ref<MobileNotificationManager> mobileNotificationManager;
    std::vector<NotificationDataJson> notificationDatas;

    void Start() override;
    void OnDestroy() override;
    std::vector<NotificationDataJson> Setup();
    void ScheduleNotification();
    void MobileNotificationManager_onAppFromByNotification(const std::string& obj) { (void)obj; }

    // Each draw is over the whole list, not the unshuffled part.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        int n = count;
        while (n > 1) {
            const int k = eng::Random::Range(0, count);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    ENG_REFLECT(NotificationContentData)

private:
    eng::Task SetUpReminders();
    int subscription_ = 0;
};
