/*
 * Checks how the notification adaptor keeps an index and two flags in the hub's database, and how
 * start-up picks the next message. Start-up loads the record and then, only with automatic sending
 * on, advances the index and wraps it at the message count. The hub is made first because the
 * record lives in its database, and the fields set before the first step are the ones start-up
 * works with.
 */
#include "services/NotificationAdaptor.h"

#include <gtest/gtest.h>

#include "tests/services/ServicesRig.h"

namespace {

using Nuvoro::Database;
using test::ServicesRig;

struct StartCase {
    const char* name;
    bool stored;
    Database::Table record;
    bool automatic;
    int messages;
    int msgIndexAfterStart;
};

// With 3 messages, index 1 moves to 2, while 2 moves to 3 and wraps to 0. With no messages the
// wrap is passed over, so 2 becomes 3 and stays there.
const StartCase kStartCases[] = {
    {"an empty database, nothing sent", false, {}, false, 3, 0},
    {"an empty database, sent automatically", false, {}, true, 3, 1},
    {"a stored index moves on", true, {{"msgIndex", 1}}, true, 3, 2},
    {"the last message wraps to the first", true, {{"msgIndex", 2}}, true, 3, 0},
    {"no messages: no wrap", true, {{"msgIndex", 2}}, true, 0, 3},
    {"a value of the wrong kind reads as absent", true, {{"msgIndex", true}}, true, 3, 1},
};

TEST(NotificationAdaptor, StartUpReadsTheRecordAndMovesToTheNextMessage) {
    for (const StartCase& c : kStartCases) {
        ServicesRig r;
        r.makeHub(false);
        // Rows without a stored record leave the key absent; loading it gives an empty table,
        // equal to their empty record in the last check.
        if (c.stored) r.hub->database->Save(Nuvoro::NotificationAdaptor::KEY, c.record);
        eng::GameObject* object = eng::GameObject::create("Notifications");
        auto* notification = object->addComponent<Nuvoro::NotificationAdaptor>();
        notification->sendAutomaticallyRandom = c.automatic;
        notification->messages.assign(static_cast<size_t>(c.messages), "Your fleet is waiting!");
        r.step();
        EXPECT_EQ(notification->msgIndex, c.msgIndexAfterStart) << c.name;
        EXPECT_FALSE(notification->isRequested) << c.name;
        EXPECT_FALSE(notification->isGranted) << c.name;
        // Moving on is not saved: the stored record is as it was.
        EXPECT_EQ(r.hub->database->Load(Nuvoro::NotificationAdaptor::KEY), c.record) << c.name;
    }
}

TEST(NotificationAdaptor, SaveWritesItsThreeValuesUnderItsKey) {
    ServicesRig r;
    r.makeHub(false);
    eng::GameObject* object = eng::GameObject::create("Notifications");
    auto* notification = object->addComponent<Nuvoro::NotificationAdaptor>();
    r.step();
    notification->isRequested = true;
    notification->msgIndex = 4;
    notification->Save();
    Database::Table expected{{"isRequested", true}, {"isGranted", false}, {"msgIndex", 4}};
    EXPECT_EQ(r.hub->database->Load("NOTIFICATION"), expected);

    // Overwritten so that the values checked after Load can come only from the saved record.
    notification->isRequested = false;
    notification->msgIndex = 0;
    notification->Load();
    EXPECT_TRUE(notification->isRequested);
    EXPECT_EQ(notification->msgIndex, 4);
}

}  // namespace
