// services/NotificationAdaptor: the state of local notifications, kept in the local database.
// Owns the three values of the record "NOTIFICATION": asked, granted, and the next message.
// Reads the record before its first frame and, when told to, moves to the next message.
// Asking for permission and scheduling have no behaviour in this program; nothing is saved by itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace Nuvoro {

class NotificationAdaptor : public eng::Component {
public:
    static inline const char* const KEY = "NOTIFICATION";

    bool sendAutomaticallyRandom = false;
    std::vector<std::string> messages;
    bool isRequested = false;
    bool isGranted = false;
    int msgIndex = 0;

    // The stored values, each under its own name in the record: Load and Save both follow this list.
    template <class V>
    void fields(V& v) {
        v("isRequested", isRequested);
        v("isGranted", isGranted);
        v("msgIndex", msgIndex);
    }

    void Load();
    void Save();
    // The platform's permission request and scheduler; this program has neither.
    void NotificationRequest() {}
    void ScheduleNotification(std::string_view) {}
    // Moves to the next message, wrapping at the end of the list.
    void ScheduleNotification();

protected:
    void start() override;
};

}  // namespace Nuvoro
