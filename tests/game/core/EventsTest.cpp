/*
 * Checks three ways of announcing things, largely through one string that the listeners write to:
 * the global Message, a ModelBase with listeners of its own, and the global EventCenter. Message
 * keeps duplicates and lets a listener ignore the arguments, a model holds a listener once, and
 * EventCenter ties an event to one list of arguments while it has listeners. Listeners belong to
 * an owner, and ending its life silences them.
 */
#include "engine/core/Fault.h"
#include "engine/core/Shared.h"
#include "game/core/EventCenter.h"
#include "game/core/Message.h"
#include "game/core/ModelBase.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class ShopEvent { OPENED, CLOSED };

constexpr MsgType NEWS = MsgType::AD_VIDEO_STATE_CHANGE;
constexpr SelfEventType COINS = SelfEventType::UPDATECOIN;

// Writes what it hears into a shared record.
class Ear : public Owner {
public:
    Ear(std::string& heard, std::string name) : _heard(heard), _name(std::move(name)) {}
    using Owner::EndLife;

    void OnAny() { _heard += _name; }
    void OnFlag(bool flag) { _heard += Format("{0}({1})", _name, flag); }
    void OnChange(int amount, bool flag) { _heard += Format("{0}({1},{2})", _name, amount, flag); }

private:
    std::string& _heard;
    std::string _name;
};

// The record is declared before the ears, so it is built before them and outlives the references
// they hold.
class Events : public testing::Test {
protected:
    std::string Heard() { return std::exchange(_heard, ""); }

    std::string _heard;
    Ear a{_heard, "a"};
    Ear b{_heard, "b"};
    Ear c{_heard, "c"};
};

TEST_F(Events, MessagesKeepDuplicatesAndRemovalTakesTheLast) {
    for (Ear* ear : {&a, &b, &a}) Message::AddListener(NEWS, ear, &Ear::OnAny);
    Message::Send(NEWS);
    Message::Send(ShopEvent::CLOSED);  // the same number
    // One round and not two: an enum of another type does not reach the listeners of NEWS, though
    // its number is equal.
    EXPECT_EQ(Heard(), "aba");

    // Of a, b, a the last a goes, which leaves "ab"; taking the first would leave "ba". The next
    // two removals match no listener and change nothing.
    Message::RemoveListener(NEWS, &a, &Ear::OnAny);
    Message::RemoveListener(NEWS, &b, &Ear::OnFlag);
    Message::RemoveListener(MsgType::HERO_DIE, &b, &Ear::OnAny);
    Message::Send(NEWS, 5);
    EXPECT_EQ(Heard(), "ab");
}

TEST_F(Events, ASendKeepsItsListenersUnlessTheirOwnerIsDestroyed) {
    Message::AddListener(NEWS, &a, [&] {
        Message::RemoveListener(NEWS, &b, &Ear::OnAny);
        Message::AddListener(NEWS, &a, &Ear::OnAny);
        c.EndLife();
    });
    Message::AddListener(NEWS, &b, &Ear::OnAny);
    Message::AddListener(NEWS, &c, &Ear::OnAny);
    // The send goes to the listeners it began with: b still hears it after its removal and a's new
    // listener has to wait, but c is silent because its owner has ended.
    Message::Send(NEWS);
    EXPECT_EQ(Heard(), "b");
    Message::Send(NEWS);
    EXPECT_EQ(Heard(), "a");
}

TEST_F(Events, AWrongArgumentIsAFaultThatEndsTheSend) {
    Message::AddListener(NEWS, &a, &Ear::OnFlag);
    Message::AddListener(NEWS, &b, &Ear::OnAny);
    // The fault names the type wanted and the type given, and b, next in line, is not called. Both
    // listeners stay, as the later send of true shows.
    EXPECT_THAT([] { Message::Send(NEWS, 1); },
                ThrowsMessage<Fault>(AllOf(HasSubstr("bool"), HasSubstr("int"))));
    EXPECT_THAT([] { Message::Send(NEWS); }, ThrowsMessage<Fault>(HasSubstr("nothing")));
    EXPECT_EQ(Heard(), "");
    Message::Send(NEWS, true);
    EXPECT_EQ(Heard(), "a(True)b");
}

// Passes a value through a model's event to a listener that takes it as Taken. The outer optional
// is filled only when the listener runs, so value() throws if nothing came, even where Taken is
// itself an optional that may be empty.
template <class Taken, class Given>
Taken Received(Given given) {
    ModelBase model;
    std::optional<Taken> taken;
    model.AddListener(ShopEvent::OPENED, &model, [&](const Taken& value) { taken = value; });
    model.SendEvent(ShopEvent::OPENED, given);
    return taken.value();
}

TEST_F(Events, ArgumentsArriveInTheFormThatTheListenerTakes) {
    int row = 7;
    EXPECT_EQ(Received<std::string>("pack_1"), "pack_1");
    EXPECT_EQ(Received<const int*>(&row), &row);
    EXPECT_EQ(Received<std::optional<bool>>(false), false);
    EXPECT_EQ(Received<std::optional<bool>>(nullptr), std::nullopt);
    EXPECT_FALSE(Received<Shared<int>>(nullptr));
}

TEST_F(Events, ARecordOutlastsAListenerThatDropsIt) {
    Shared<int> record = MakeShared<int>(7);
    // This drops the sender's own pointer in the middle of the send; b can still read 7 because
    // the send holds the record too.
    Message::AddListener(NEWS, &a, [&] { record = nullptr; });
    Message::AddListener(NEWS, &b, [&](Shared<int> sent) { _heard = ToText(*sent); });
    Message::Send(NEWS, record);
    EXPECT_EQ(Heard(), "7");
}

TEST_F(Events, AModelHoldsEachListenerOnceUntilItIsDisposed) {
    ModelBase model;
    ModelBase other;
    // Adding a again moves it to the end, so the order is "ba", where Message would give "aba".
    for (Ear* ear : {&a, &b, &a}) model.AddListener(ShopEvent::OPENED, ear, &Ear::OnAny);
    other.AddListener(ShopEvent::OPENED, &c, &Ear::OnAny);
    model.SendEvent(ShopEvent::OPENED);
    EXPECT_EQ(Heard(), "ba");

    model.Dispose();
    model.SendEvent(ShopEvent::OPENED);
    other.SendEvent(ShopEvent::OPENED);
    EXPECT_EQ(Heard(), "c");
}

TEST_F(Events, TheCentreRefusesOtherTypesWhileAnEventHasListeners) {
    // With no listeners any arguments pass unheard. The first listener then sets them to an int
    // and a bool.
    EventCenter::Broadcast(COINS, true);
    EventCenter::AddListener(COINS, &a, &Ear::OnChange);
    EventCenter::AddListener(COINS, &c, &Ear::OnChange);
    EXPECT_THAT([&] { EventCenter::AddListener(COINS, &b, &Ear::OnFlag); },
                ThrowsMessage<Fault>(HasSubstr("尝试为事件UPDATECOIN添加不同类型的委托")));
    // Even a listener without arguments is refused here, unlike in Message.
    EXPECT_THAT([&] { EventCenter::AddListener(COINS, &b, &Ear::OnAny); },
                ThrowsMessage<Fault>(HasSubstr("尝试为事件UPDATECOIN添加不同类型的委托")));
    EXPECT_THAT([&] { EventCenter::RemoveListener(COINS, &b, &Ear::OnFlag); },
                ThrowsMessage<Fault>(HasSubstr("移除不同类型的委托")));
    EXPECT_THAT([] { EventCenter::Broadcast(COINS, 5); },
                ThrowsMessage<Fault>(HasSubstr("广播事件错误")));
    EXPECT_THAT([] { EventCenter::Broadcast(COINS); },
                ThrowsMessage<Fault>(HasSubstr("广播事件错误")));
    EventCenter::Broadcast(COINS, 5, true);
    EXPECT_EQ(Heard(), "a(5,True)c(5,True)");

    // Once the last listener has gone, the event takes one with other arguments.
    EventCenter::RemoveListener(COINS, &a, &Ear::OnChange);
    EventCenter::RemoveListener(COINS, &c, &Ear::OnChange);
    EventCenter::AddListener(COINS, &b, &Ear::OnFlag);
    EventCenter::Broadcast(COINS, false);
    EXPECT_EQ(Heard(), "b(False)");
}

TEST_F(Events, RemovingFromAnEmptyEventIsAFaultUnlessTheOwnerIsDestroyed) {
    EventCenter::AddListener(COINS, &a, &Ear::OnChange);
    EventCenter::AddListener(COINS, &b, &Ear::OnChange);
    b.EndLife();
    EventCenter::RemoveListener(COINS, &a, &Ear::OnChange);
    // This passes quietly because b has ended; the same call for a, which is still alive, is a
    // fault once no listener is left.
    EventCenter::RemoveListener(COINS, &b, &Ear::OnChange);
    EXPECT_THAT([&] { EventCenter::RemoveListener(COINS, &a, &Ear::OnChange); },
                ThrowsMessage<Fault>(HasSubstr("没有事件码UPDATECOIN")));
}

}  // namespace
}  // namespace tarnwick
