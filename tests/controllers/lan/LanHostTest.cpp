/*
 * Runs the host for phones on the local network and checks what the phones receive, what the hub
 * reports and what the game does with it. A UdpPhone sends records or raw packets, Exchange lets
 * both sides catch up, and TakeIds, Last and isClosed tell what came back. A phone from Seat asks
 * for a player's place, while one from Connect has just a connection and serves as the stranger.
 * The tests go from the welcome through repeats, rights, phases and virus events to closing,
 * restarts, the access point and the broadcast that advertises the host.
 */
#include "controllers/ServerInputManager.h"
#include "controllers/lan/NetworkDiscoveryClient.h"
#include "controllers/lan/receivers/LevelInputReceiver.h"
#include "engine/net/NetworkConnection.h"
#include "engine/net/NetworkServer.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frontend/overlays/SimplePauseScreen.h"
#include "frontend/overlays/SoundUIScreen.h"
#include "level/substates/PlayingSubstate.h"
#include "level/virus_events/ServerVirusEventsManager.h"
#include "level/virus_events/VirusEyeEventFeedbackServer.h"
#include "platform/save/SaveHandler.h"
#include "progression/GameSession.h"
#include "traps/doors/TrapDoor.h"

#include "LanParty.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using testing::ElementsAre;

const std::string kWidgets = "fixtures/controllers/widgets";

// Sets the two fields by which the host tells a repeat from a new input, the control and the
// running number. The rest keeps its default value.
template <class Record>
Record InputFor(int control, int seqNumber)
{
    Record record;
    record.controlIndex = static_cast<std::int16_t>(control);
    record.seqNumber = static_cast<std::int16_t>(seqNumber);
    return record;
}

// The door hangs on control 0. Both flags are set so that the record counts as a fresh press.
MsgEvtTapChanged TapOnDoor(int seqNumber)
{
    auto tap = InputFor<MsgEvtTapChanged>(0, seqNumber);
    tap.status = tap.justPressed = true;
    return tap;
}

template <class Record>
Record Damage(float amount)
{
    Record record;
    record.damageAdd = amount;
    return record;
}

// Control 0 may have gone to either of the first two phones. If the first does not hold it, the
// second is returned without a check, so the party needs two seated phones.
UdpPhone& HolderOfDoor(const LanParty& party)
{
    return *party.seated[party.seated[0]->session->HoldsControl(0) ? 0 : 1];
}

TEST(LanHost, WelcomesAConnectionByteForByteAndGivesItNoSeat)
{
    LanParty party;
    UdpPhone& phone = party.Connect();
    phone.Send(MsgCmdDeviceInfo());
    party.Exchange();
    // By the layout of a message, the first two bytes announce a body of 17 bytes, and 0x00, 0x7D
    // is the id 32000 with its low byte first. The body is a length of 15 in two bytes and then
    // the 15 bytes themselves.
    EXPECT_THAT(phone.packets, ElementsAre(Bytes{17,   0,    0x00, 0x7D, 15,   0,    0x5B, 0x70, 0x37, 0x74, 0x4C,
                                                 0x33, 0x7E, 0x72, 0xE0, 0xF0, 0x68, 0xB1, 0x9C, 0xFD, 0x10}));
    EXPECT_EQ(InputHub().numPresent(), 0);
}

TEST(LanHost, OnTheWebPathThePortStaysClosedAndASendToAllSucceeds)
{
    const TestParty party(Players{2});
    EXPECT_FALSE(Engine::Get<NetworkServer>().isActive());
    // With nobody connected there is nobody to miss, so the call reports success.
    EXPECT_TRUE(Engine::Get<NetworkServer>().SendToAll(71, {}));
}

TEST(LanHost, APlayerWorksATrapAndItsRepeatsAreDropped)
{
    LanParty party(kWidgets);
    UdpPhone& phone = HolderOfDoor(party);
    EXPECT_EQ(phone.Last<MsgEvtStartGame>().playerRoles, phone.session->JSONRoles());

    // The first tap opens the door. The second carries the same number 0, and if it were not
    // dropped it would close the door again, so the door has to be open after both rounds.
    for (int copy = 0; copy < 2; ++copy) {
        phone.Send(TapOnDoor(0), kUnreliable);
        party.RunFor(1s);
        EXPECT_FALSE(party.Get<TrapDoor>().isClosed()) << copy;
    }
    // The same number 0 counts on the reliable channel, where repeats are not filtered, and so the
    // door closes.
    phone.Send(TapOnDoor(0), kReliable);
    party.RunFor(1s);
    EXPECT_TRUE(party.Get<TrapDoor>().isClosed());

    std::vector<std::pair<int, int>> heard;
    const auto note = [&](const auto& record) { heard.emplace_back(static_cast<int>(record.id), record.controlIndex); };
    InputHub().onWheelSpunEvent.Subscribe(note);
    InputHub().onSpringManipulatedEvent.Subscribe(note);
    InputHub().onAccelGyroChangedEvent.Subscribe(note);
    InputHub().onAccelGyroTurnedEvent.Subscribe(note);
    InputHub().onAccelGyroAngularVelocityChangedEvent.Subscribe(note);
    // Both phones are given the same controls, so the check for the holder lets them all through
    // and only the filter for repeats decides.
    for (UdpPhone* sender : party.seated)
        sender->session->roles = {{1, WidgetType::Spin}, {2, WidgetType::Spin}, {4, WidgetType::Spin}};
    party.ExpectError("control 4, which is out of range");
    phone.Send(InputFor<MsgEvtWheelSpun>(4, 7), kUnreliable);
    // The second phone's are repeats too, since the filter does not ask who sent what.
    for (UdpPhone* sender : party.seated) {
        sender->Send(InputFor<MsgEvtWheelSpun>(1, 7), kUnreliable);
        sender->Send(InputFor<MsgEvtWheelSpun>(2, 7), kUnreliable);
        sender->Send(InputFor<MsgEvtSpringManipulated>(1, 7), kUnreliable);
        sender->Send(InputFor<MsgEvtAccelGyroTurned>(1, 7), kUnreliable);
        sender->Send(InputFor<MsgEvtAccelGyroAngularVelocityChanged>(1, 7), kUnreliable);
        sender->Send(InputFor<MsgEvtAccelGyroChanged>(1, 7), kUnreliable);
        party.Exchange();
    }
    // The number 7 passes once for each kind of record and each control, which is why {53, 1} and
    // {53, 2} are both heard. From the second phone only 55 comes through again, since that kind
    // is not filtered.
    EXPECT_EQ(heard, (decltype(heard){{53, 1}, {53, 2}, {54, 1}, {98, 1}, {99, 1}, {55, 1}, {55, 1}}));
}

TEST(LanHost, StrangersGarbageAndShortMessagesChangeNothing)
{
    LanParty party(kWidgets);
    UdpPhone& player = HolderOfDoor(party);
    UdpPhone& stranger = party.Connect();
    // Forgets what the player was sent so far, so that an empty list at the end means that the
    // noise got no answer.
    player.TakeIds();
    int taps = 0;
    InputHub().onTapChangedEvent.Subscribe([&] { ++taps; });

    // The stranger holds no control and no seat, so neither the tap nor the request for a pause
    // may have an effect.
    stranger.Send(TapOnDoor(1));
    stranger.Send(MsgTogglePause());
    for (const std::uint8_t notice : {32, 33})
        player.SendPacket({0, 0, notice, 0});
    // Takes one byte off the end each time, down to an empty packet. At first the header still
    // promises the full length, which alone is a reason to refuse the packet.
    for (Bytes cut = Framed(TapOnDoor(1)); !cut.empty();) {
        cut.pop_back();
        player.SendPacket(cut);
        // The same again, with a header that owns up to the length.
        if (Bytes honest = cut; honest.size() >= 4) {
            // Now the header matches what is left, so the refusal has to come from reading the
            // body, which is too short for its record.
            honest[0] = static_cast<std::uint8_t>(honest.size() - 4);
            player.SendPacket(honest);
        }
    }
    std::mt19937 random(1);
    // Noise of 1 to 199 bytes goes out on channels 0 and 1 in turn, and once more as a bare
    // datagram below the level of packets. The generator has a fixed seed, so the bytes are the
    // same in each run.
    for (std::size_t size = 1; size < 200; ++size) {
        Bytes noise(size);
        std::ranges::generate(noise, [&] { return static_cast<std::uint8_t>(random()); });
        player.SendPacket(noise, static_cast<int>(size % 2));
        player.SendDatagram(noise);
        party.RunFrame();
    }
    party.Exchange();
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(party.states().isPaused());
    EXPECT_THAT(player.TakeIds(), testing::IsEmpty());

    // One packet may carry several messages, and both have to be read. It also shows that the
    // player's connection has survived the noise.
    Bytes two = Framed(TapOnDoor(1));
    std::ranges::copy(Framed(TapOnDoor(2)), std::back_inserter(two));
    player.SendPacket(two);
    party.Exchange();
    EXPECT_EQ(taps, 2);
}

TEST(LanHost, AControlAnswersOnlyToItsHolderAndTheMenusOnlyToTheMaster)
{
    LanParty party(2);
    UdpPhone &master = *party.seated[0], &other = *party.seated[1];
    int heard = 0;
    InputHub().onOptionSelected.Subscribe([&] { ++heard; });
    InputHub().onLevelSelected.Subscribe([&] { ++heard; });
    InputHub().onTapChangedEvent.Subscribe([&] { ++heard; });
    InputHub().onAccelGyroChangedEvent.Subscribe([&] { ++heard; });
    // Sends the records in the given order, lets them arrive and hands back how many events they
    // raised, resetting the count for the next call.
    const auto heardFrom = [&](UdpPhone& phone, int channel, const auto&... records) {
        (phone.Send(records, channel), ...);
        party.Exchange();
        return std::exchange(heard, 0);
    };
    EXPECT_EQ(heardFrom(other, kReliable, MsgOptionSelected(), MsgLevelSelected()), 0);
    EXPECT_EQ(heardFrom(master, kReliable, MsgOptionSelected(), MsgLevelSelected()), 2);

    party.StartLevel(kWidgets);
    party.RunUntilPlaying();
    UdpPhone& holder = HolderOfDoor(party);
    const auto tilt = InputFor<MsgEvtAccelGyroChanged>(0, 1);
    // The phone without the control goes first and uses the same number as the holder. If its tap
    // were entered in the filter before the holder is checked, the holder's own would be lost.
    EXPECT_EQ(heardFrom(&holder == &master ? other : master, kUnreliable, TapOnDoor(1), tilt), 0);
    EXPECT_EQ(heardFrom(holder, kUnreliable, TapOnDoor(1), tilt), 2) << "the other's tap must not make hers a repeat";

    MsgChangeVolume quieter;
    quieter.value = -3;
    const AudioManager& audio = *MainSystem::audioManager();
    const float volume = audio.GetGlobalMusicVolume();
    // Anyone may pause, but the rest of the menu is the master's. The sound screen stays shut, the
    // volume stays as it is, and the level is neither restarted nor left.
    heardFrom(other, kReliable, MsgTogglePause(), MsgShowVolume(), quieter, MsgRestartLevel(), MsgExitLevel());
    EXPECT_TRUE(party.states().isPaused());
    EXPECT_FALSE(SimplePauseScreen::instance->soundScreen->object().activeInHierarchy());
    EXPECT_EQ(audio.GetGlobalMusicVolume(), volume);

    // The master takes the same path in working order: open the sound screen, turn the volume
    // down, go back, leave the level.
    heardFrom(master, kReliable, MsgShowVolume(), quieter, MsgBack(), MsgExitLevel());
    EXPECT_LT(audio.GetGlobalMusicVolume(), volume);
    party.RunThroughSceneChange();
    EXPECT_EQ(party.states().currentState, party.states().zupletsMenuing);
}

TEST(LanHost, EachPhaseHearsOnlyItsOwnMessages)
{
    LanParty party(2);
    UdpPhone &master = *party.seated[0], &other = *party.seated[1];
    EXPECT_TRUE(other.Last<MsgEvtPlayerIndex>().showUserProfile);
    // The welcome comes first, then the seat, and only then what the menu phase shows to a player
    // who is not the master.
    EXPECT_THAT(other.TakeIds(), ElementsAre(32000, 61, 51, 100));
    int options = 0;
    InputHub().onOptionSelected.Subscribe([&] { ++options; });
    master.Send(MsgOptionSelected());
    party.Exchange();
    party.StartLevel(kWidgets);
    party.RunUntilPlaying();
    master.Send(MsgOptionSelected());
    master.Send(MsgRestartLevel());
    party.Exchange();
    other.Send(MsgTogglePause());
    party.Exchange();
    // Only the option chosen in the menu counts. The one sent during play, and the restart sent
    // while nothing was paused, are the two unhandled messages in the log.
    EXPECT_EQ(options, 1);
    EXPECT_EQ(party.CountLogged("OnUnhandledMessage"), 2);
    EXPECT_FALSE(master.Last<MsgShowPauseScreen>().wait);
    EXPECT_TRUE(other.Last<MsgShowPauseScreen>().wait);

    const SceneObject& soundScreen = SimplePauseScreen::instance->soundScreen->object();
    master.Send(MsgShowVolume());
    party.Exchange();
    EXPECT_TRUE(soundScreen.activeInHierarchy());
    master.Send(MsgBack());
    party.Exchange();
    EXPECT_FALSE(soundScreen.activeInHierarchy());
    // Any player may end the pause from its pause screen, and start another.
    for (const auto& [phone, isPaused] : {std::pair{&other, false}, {&master, true}}) {
        phone->Send(MsgTogglePause());
        party.Exchange();
        EXPECT_EQ(party.states().isPaused(), isPaused);
    }
    master.Send(MsgRestartLevel());
    party.RunThroughSceneChange();
    party.RunUntilPlaying();
    EXPECT_EQ(party.states().currentState, party.states().playing);
}

TEST(LanHost, TheMasterHatchesTheZupletsAndWorksTheRealMenu)
{
    LanParty party(2);
    UdpPhone& master = *party.seated[0];
    GameSession::instance->GoToMenu();
    party.RunThroughSceneChange();
    EXPECT_TRUE(master.Last<MsgShowZupletsMenu>().bFirstZupletsIntro);

    MsgFirstZupletsIntroInput shake;
    shake.value = 0.2f;
    // Sends another shake each time it is asked, so waiting for the buttons is also what makes
    // them appear. The state is a JSON text, hence the search for the key.
    const auto shakeUntilTheButtonsShow = [&] {
        master.Send(shake);
        return master.Last<MsgShowZupletsMenu>().zupletsMenuState.find(R"("menuButtons":{)") != std::string::npos;
    };
    ASSERT_TRUE(party.RunUntil(shakeUntilTheButtonsShow, 90s));
    MsgOptionSelected click;
    click.clicked = true;
    // Two screens have to be clicked through, with an exchange after each, before the selector
    // comes up.
    for (int screen = 0; screen < 2; ++screen) {
        master.Send(click);
        party.Exchange();
    }
    EXPECT_TRUE(master.Last<MsgEvtShowZupletSelector>().master);
}

TEST(LanHost, PlayersDrainAVirusEventWithSoundDamageOnly)
{
    LanParty party("fixtures/controllers/tap_event");
    UdpPhone& phone = *party.seated[0];
    UdpPhone& stranger = party.Connect();
    const auto& event = party.Get<ServerVirusEventsManager>();
    const auto& eyes = party.Get<VirusEyeEventFeedbackServer>();
    party.RunFor(2s);
    party.playing().onGoodJob(2);
    // The event may be running before there is an eye to hit, so the test waits for both and reads
    // the life only after another second.
    ASSERT_TRUE(party.RunUntil([&] { return event.isRunning() && eyes.hasEyeToHit(); }));
    party.RunFor(1s);
    const float life = event.lifeVirusEvent;

    stranger.Send(Damage<MsgEvtTapEventAdd>(1));
    // A negative amount would give life back, and one that is not finite would spoil the sum for
    // good, so these must not count.
    for (const float bad : {-5.0f, NAN, INFINITY})
        phone.Send(Damage<MsgEvtTapEventAdd>(bad));
    phone.Send(Damage<MsgEvtTapEventAdd>(2.5f));
    phone.Send(Damage<MsgEvtAccelEventAdd>(1));
    phone.Send(Damage<MsgEvtVoxelEventAdd>(0.5f));
    party.Exchange();
    // 2.5 + 1 + 0.5 = 4: all three kinds of damage draw on the same life, and the stranger's 1 is
    // missing from the sum. These amounts are exact in binary, which allows a comparison without
    // tolerance.
    EXPECT_EQ(event.lifeVirusEvent, life - 4);
    EXPECT_TRUE(eyes.hasEyeToHit());

    // Large but finite, so it is accepted and ends the event at one blow. The level itself is not
    // decided by that.
    phone.Send(Damage<MsgEvtTapEventAdd>(1e30f));
    party.Exchange();
    EXPECT_FALSE(eyes.hasEyeToHit());
    EXPECT_FALSE(event.isRunning());
    EXPECT_EQ(GameSession::instance->levelStatus, LevelResult::Unresolved);
    EXPECT_THAT(phone.TakeIds(), testing::IsSupersetOf({73, 71}));
    // The stranger hears 71 like everybody, but not the 73 that the player gets.
    EXPECT_THAT(stranger.TakeIds(), ElementsAre(32000, 71));
}

TEST(LanHost, TheLastPlayerHandedAVirusEventIsAskedToPassItOn)
{
    LanParty party("fixtures/controllers/tap_event");
    auto& event = party.Get<ServerVirusEventsManager>();
    party.RunFor(2s);
    party.playing().onGoodJob(2);
    // Waits until as many viruses are entered as phones are seated. The messages from handing them
    // out are then forgotten, so that only passing on is counted.
    ASSERT_TRUE(party.RunUntil([&] { return event.virusesPs4.size() == party.seated.size(); }, 5s));
    party.Exchange();
    for (UdpPhone* phone : party.seated)
        phone->TakeIds();

    const RoutineHandle passing = event.StartRoutine(event.ChangeVirusIE());
    party.Exchange();
    EXPECT_FALSE(passing.isRunning());
    const DevicePtr servedLast = ServerInputManager::instance->onlineDevices().back();
    // The 72 goes to one phone only, the one whose device stands last among those online, and it
    // goes there once.
    for (UdpPhone* phone : party.seated)
        EXPECT_EQ(std::ranges::count(phone->TakeIds(), 72), phone->session == servedLast ? 1 : 0);
}

TEST(LanHost, AFifthPhoneIsToldSoBeforeItIsClosed)
{
    LanParty party(4);
    UdpPhone& fifth = party.Seat();
    ASSERT_TRUE(party.RunUntil([&] { return fifth.isClosed; }, 1s));
    EXPECT_THAT(fifth.TakeIds(), ElementsAre(32000, 66));
    // Sending to the closed session reports failure, while the same call for a seated player
    // succeeds.
    EXPECT_FALSE(fifth.session->SendPassVirusEvent());
    EXPECT_TRUE(party.seated[0]->session->SendPassVirusEvent());
    // Its place on the server is free again.
    party.Connect();
}

TEST(LanHost, ALongMessageArrivesWholeAndASilentPhoneIsGivenUp)
{
    LanParty party(2);
    // At 5000 characters the text does not fit into one ordinary network packet of about 1500
    // bytes, so it has to be split and put together again in order.
    const std::string longText(5000, 'x');
    party.seated[0]->session->SendShowWaitingScreen(false, "", longText);
    party.seated[1]->isFrozen = true;
    // After three seconds of silence the connection is still open and after six it is closed, so
    // the limit lies in between. The first phone, which goes on answering, stays connected
    // throughout.
    party.RunFor(3s);
    EXPECT_EQ(party.seated[0]->Last<MsgShowWaitingScreenInfo>().messageInfo, longText);
    EXPECT_TRUE(party.seated[1]->session->connection->isOpen());
    party.RunFor(3s);
    EXPECT_TRUE(party.seated[0]->session->connection->isOpen());
    EXPECT_FALSE(party.seated[1]->session->connection->isOpen());
}

TEST(LanHost, IsAdvertisedWhileASeatIsFree)
{
    LanParty party(3);
    EXPECT_EQ(party.network.advertised, (Bytes{1, 2}));
    // With three players one seat is free, so the check leaves the advertisement standing. Once
    // the fourth is taken, the same check withdraws it.
    InputHub().CheckHideHostDiscoveryServer();
    EXPECT_EQ(party.network.advertised, party.states().GenerateAdvertisingData());
    party.Seat();
    InputHub().CheckHideHostDiscoveryServer();
    EXPECT_EQ(party.network.advertised, std::nullopt);
}

TEST(LanHost, ARestartDropsEverybodyAndFreesTheSeatsOfLateJoiners)
{
    for (const bool isPaused : {false, true}) {
        LanParty party(kWidgets);
        // One late joiner is reported as ready and the other is left as it is, so the restart
        // meets both.
        party.states().QueuedConnectionReady(party.Seat().session);
        party.Seat();
        if (isPaused)
            SimplePauseScreen::instance->TogglePausing();
        int leaves = 0;
        InputHub().onDeviceDisconnected.Subscribe([&] { ++leaves; });

        party.network.OnLANConnected();
        party.Exchange();
        // Only the two who were playing count as leaving. Their seats stay reserved for them,
        // while the late joiners' seats 2 and 3 become free again.
        EXPECT_EQ(leaves, 2) << isPaused;
        EXPECT_EQ(party.states().isPaused(), isPaused);
        EXPECT_EQ(InputHub().numPresent(), 0);
        EXPECT_THAT(InputHub().sortedConnections,
                    ElementsAre(party.seated[0]->session, party.seated[1]->session, nullptr, nullptr));
        EXPECT_TRUE(std::ranges::all_of(party.seated, &UdpPhone::isClosed));
        // A new phone is welcomed straight after the restart, so the server is listening again.
        EXPECT_THAT(party.Connect().TakeIds(), ElementsAre(32000));
    }
}

TEST(LanHost, StartsWithNoAddressInThePayloadWhenItHasNoneForTheLan)
{
    LanParty party;
    // An IPv6 address, a loopback address and none at all: phones on the network could not use any
    // of them as the host's IPv4 address, so flags and ip both stay 0.
    for (const char* address : {"fe80::1", "127.0.1.1", ""}) {
        party.network.address = address;
        party.network.OnLANConnected();
        QRData welcome;
        welcome.Deserialize(party.Connect().Last<MsgWelcomeMessage>().qrData);
        EXPECT_EQ(std::tuple(welcome.flags, welcome.ip), std::tuple(0, 0u)) << address;
    }
}

TEST(LanHost, FollowsItsAccessPointAndNeverLogsThePassPhrase)
{
    LanParty party;
    UdpPhone& before = party.Connect();
    // Connects another phone each time, because the payload comes with the welcome and shows the
    // state at that moment.
    const auto welcome = [&] {
        QRData payload;
        payload.Deserialize(party.Connect().Last<MsgWelcomeMessage>().qrData);
        return std::tuple(payload.flags, payload.passphrase, payload.ip);
    };
    APDetails& hotSpot = party.network.hotSpot.emplace();
    hotSpot.password = "open sesame";
    hotSpot.ip = "10.0.0.1";
    party.network.OnAPStarted();
    party.Exchange();
    EXPECT_TRUE(before.isClosed);
    // The flags are 3 with both pass phrase and address, and 1 with the address alone as further
    // down. The address is packed with its first number in the highest byte, so 10 appears as
    // 0x0A.
    EXPECT_EQ(welcome(), std::tuple(3, "open sesame", 0x0A000001u));

    party.network.hotSpot.reset();
    party.network.OnAPStopped();
    party.Exchange();
    EXPECT_EQ(welcome(), std::tuple(1, "", 0xC0A8010Au));
    // Searches for a part of the pass phrase, so that a line quoting it only partly would be found
    // too.
    EXPECT_EQ(party.CountLogged("sesame"), 0);
}

TEST(LanHost, SendsACreaturesLookAndThenLetsEverybodyGo)
{
    LanParty party(2);
    const ZupletDNA& look = SaveHandler::instance->saveData().zuplets.at(3);
    party.seated[0]->session->SendZupletSkinInfo(look.ToZupletSkin(), 3);
    // Follows directly on the message, without a frame in between. What is already under way has
    // to reach the phone before its connection is closed.
    party.states().DisconnectAll();
    ASSERT_TRUE(party.RunUntil([&] { return std::ranges::all_of(party.seated, &UdpPhone::isClosed); }, 1s));
    EXPECT_EQ(party.seated[0]->Last<MsgZupletSkinInfo>().zupletDNA, look);
}

TEST(LanHost, ARequestForTheAccessPointFailsAFrameLater)
{
    LanParty party;
    int errors = 0;
    party.states().onApErrorEvent.Subscribe([&] { ++errors; });
    party.states().EnableAP();
    // The failure must not be reported from within EnableAP, so the caller gets to finish first.
    // It follows in one of the next frames, and only once.
    EXPECT_EQ(errors, 0);
    party.RunFrames(2);
    EXPECT_EQ(errors, 1);
}

TEST(NetworkDiscovery, AListenerHearsTheBroadcastOnceASecondUntilItStops)
{
    TestWorld world;
    world.Add("- {name: Host, NetworkDiscovery: {broadcastAddress: 127.0.0.1}}\n"
              "- {name: Phone, NetworkDiscoveryClient: {listenAddress: 127.0.0.1}}");
    auto& host = world.Get<NetworkDiscovery>("Host");
    auto& phone = world.Get<NetworkDiscoveryClient>("Phone");
    std::vector<std::string> heard;
    phone.onBroadcastDataReceivedEvent.Subscribe(
        [&](const std::string& from, const std::string& data) { heard.push_back(from + data); });

    // The length is given because the text contains a zero byte, at which it would otherwise end
    // after one character.
    const std::string data("\1\0\2", 3);
    // Port 0 lets the system choose a free one. The listener therefore has to start first, so that
    // the host can be told which port to send to.
    ASSERT_TRUE(phone.StartListening(0));
    ASSERT_TRUE(host.StartBroadcasting(phone.listeningPort(), data));
    world.RunFor(2.5s);
    host.Stop();
    world.RunFor(2s);
    // In 2.5 seconds the broadcasts at about 0, 1 and 2 seconds arrive, which makes three. The two
    // seconds after Stop add nothing.
    EXPECT_EQ(heard, std::vector(3, "127.0.0.1" + data));
}

TEST(LanHost, AResultScreenOutlastsThePhonesReadyMessages)
{
    LanParty party("fixtures/crossing");
    LevelInputReceiver& receiver = party.Get<LevelInputReceiver>();
    ASSERT_TRUE(party.RunUntil([&] { return receiver.isActiveAndEnabled(); }, 200s));
    for (UdpPhone* phone : party.seated)
        phone->Send(MsgCmdPlayerReady());
    party.RunFor(2s);
    // The ready messages belong to the level and must not close the result screen that comes after
    // it.
    EXPECT_TRUE(receiver.isActiveAndEnabled());
    // The screen goes on only when both players have asked: the first call is noted and returns
    // false, the second completes the pair and returns true.
    EXPECT_FALSE(receiver.Proceed(*party.seated[0]->session));
    EXPECT_TRUE(receiver.Proceed(*party.seated[1]->session));
}

}  // namespace
