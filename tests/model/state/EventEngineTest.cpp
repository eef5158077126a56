#include "model/state/TEventEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace kredix;

namespace {

struct TCall {
    std::string who;
    int id;
    int state;
    QString text;
    double value;
    int flag;
    bool operator==(const TCall&) const = default;
};

// Records every call of the subscribers it hands out, in order.
struct TRecorder {
    std::vector<TCall> calls;
    TEventCode Make(const std::string& who)
    {
        return [this, who](int id, int state, const QString& text, double value, std::uint8_t flag) {
            calls.push_back({who, id, state, text, value, flag});
        };
    }
};

} // namespace

TEST(EventEngine, SubscribeCallsAtOnceThenEverySetterNotifiesInOrder)
{
    TEventEngine engine(98, 3, QStringLiteral("Arial"), 2.5);
    TRecorder rec;
    int owner = 0;
    TEventItem* a = engine.Subscribe(&owner, rec.Make("a"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Data(), &owner);
    EXPECT_EQ(rec.calls, (std::vector<TCall>{{"a", 98, 3, "Arial", 2.5, 1}}));

    engine.Subscribe(nullptr, rec.Make("b"));
    rec.calls.clear();

    engine.SetState(3); // same value: still notifies
    engine.SetChecked(true);
    engine.SetDouble(7.25);
    engine.SetAll(-255, QStringLiteral("Tahoma"), 1.0);
    engine.Notify(0);
    EXPECT_EQ(rec.calls, (std::vector<TCall>{
                             {"a", 98, 3, "Arial", 2.5, 1},
                             {"b", 98, 3, "Arial", 2.5, 1},
                             {"a", 98, 1, "Arial", 2.5, 1},
                             {"b", 98, 1, "Arial", 2.5, 1},
                             {"a", 98, 1, "Arial", 7.25, 1},
                             {"b", 98, 1, "Arial", 7.25, 1},
                             {"a", 98, -255, "Tahoma", 1.0, 1},
                             {"b", 98, -255, "Tahoma", 1.0, 1},
                             {"a", 98, -255, "Tahoma", 1.0, 0},
                             {"b", 98, -255, "Tahoma", 1.0, 0},
                         }));
    EXPECT_EQ(engine.State(), -255);
    EXPECT_EQ(engine.Text(), QStringLiteral("Tahoma"));
}

TEST(EventEngine, EmptyRoutineRegistersNothingAndUnsubscribeIgnoresStrangers)
{
    TEventEngine engine(1, 0, QString(), 0);
    EXPECT_EQ(engine.Subscribe(nullptr, TEventCode()), nullptr);
    EXPECT_EQ(engine.SubscriberCount(), 0);

    TEventEngine other(2, 0, QString(), 0);
    TRecorder rec;
    TEventItem* foreign = other.Subscribe(nullptr, rec.Make("x"));
    engine.Unsubscribe(foreign);
    engine.Unsubscribe(nullptr);
    EXPECT_EQ(other.SubscriberCount(), 1);

    other.Unsubscribe(foreign);
    rec.calls.clear();
    other.Notify(1);
    EXPECT_TRUE(rec.calls.empty());
}

TEST(EventEngine, ChangesToTheListDuringANotificationAreSafe)
{
    TEventEngine engine(5, 0, QString(), 0);
    TRecorder rec;
    TEventItem* b = nullptr;
    TEventItem* self = nullptr;
    TEventItem* added = nullptr;
    bool armed = false;

    // "a" removes itself and "b", and adds "c", on the first armed notification.
    self = engine.Subscribe(nullptr, [&](int id, int state, const QString& text, double value, std::uint8_t flag) {
        rec.calls.push_back({"a", id, state, text, value, flag});
        if (!armed)
            return;
        armed = false;
        engine.Unsubscribe(b);
        engine.Unsubscribe(self);
        added = engine.Subscribe(nullptr, rec.Make("c"));
    });
    b = engine.Subscribe(nullptr, rec.Make("b"));
    engine.Subscribe(nullptr, rec.Make("d"));
    rec.calls.clear();

    armed = true;
    engine.SetState(9);
    std::vector<std::string> order;
    for (const auto& c : rec.calls)
        order.push_back(c.who);
    // "c" is called once by its own subscription, not again by the running pass; "b" is skipped.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "d"}));
    ASSERT_NE(added, nullptr);

    rec.calls.clear();
    engine.Notify(1);
    order.clear();
    for (const auto& c : rec.calls)
        order.push_back(c.who);
    EXPECT_EQ(order, (std::vector<std::string>{"d", "c"}));
}

TEST(EventEngine, SubscriberMaySetTheStateFromItsCall)
{
    TEventEngine engine(7, 0, QString(), 0);
    std::vector<int> seen;
    engine.Subscribe(nullptr, [&](int, int state, const QString&, double, std::uint8_t) {
        seen.push_back(state);
        if (state == 1)
            engine.SetState(2);
    });
    engine.SetState(1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(engine.State(), 2);
}

TEST(EventEngine, ThrowingSubscriberLeavesTheBroadcasterUsable)
{
    TEventEngine engine(9, 0, QString(), 0);
    TRecorder rec;
    TEventItem* thrower = nullptr;
    bool fire = false;
    thrower = engine.Subscribe(nullptr, [&](int, int, const QString&, double, std::uint8_t) {
        if (fire) {
            engine.Unsubscribe(thrower);
            throw std::runtime_error("stop");
        }
    });
    engine.Subscribe(nullptr, rec.Make("b"));
    fire = true;
    EXPECT_THROW(engine.Notify(1), std::runtime_error);
    rec.calls.clear();
    engine.Notify(1);
    EXPECT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(engine.SubscriberCount(), 1);
}
