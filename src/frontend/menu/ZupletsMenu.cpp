/*
 * Receives what the phones send in the menu scene and passes options and Back to
 * currentOptionHandler, which Open switches together with the visible screen. The master's phone
 * is fed from GetState, which gathers the state of whichever screen is shown. Coroutines handle
 * what takes time: the wait without phones, the reveal of team members that no player picked, and
 * the return from a video to the hub. The settings overlay may appear later than this object, so a
 * waiting coroutine hooks up its events.
 */
#include "frontend/menu/ZupletsMenu.h"

#include "controllers/ServerInputManager.h"
#include "controllers/phases/ServerStates.h"
#include "engine/render/Camera.h"
#include "foundation/AsyncUtils.h"
#include "foundation/MainSystem.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/FadeUI.h"
#include "frontend/album/AlbumServer.h"
#include "frontend/credits/CreditsScreen.h"
#include "frontend/help/TutorialScreens.h"
#include "frontend/hub/HubCamera.h"
#include "frontend/hub/HubZupletsMenuServer.h"
#include "frontend/menu/MainMenuServer.h"
#include "frontend/menu/MenuButtons.h"
#include "frontend/overlays/ZupletsSettings.h"
#include "frontend/selection/ConnectedPlayersScenario.h"
#include "frontend/worlds/WorldSelectionScreens.h"
#include "frontend/worlds/WorldSelectionServer.h"
#include "platform/save/SaveHandler.h"
#include "platform/video/ZupletsVideo.h"
#include "progression/GameProgression.h"
#include "progression/GameSession.h"

#include <nlohmann/json.hpp>

namespace {

constexpr float kSecondsWithoutPhones = 5;
constexpr float kMusicFadeAfterVideo = 3;
constexpr float kNoFade = -1;

// Null while no overlay exists. Code that can run before it has appeared tests the result or waits
// for it, as CoSubscribeToSettingsEvents does.
Ref<ZupletsSettings> Settings()
{
    return SimplePauseScreen::instance.As<ZupletsSettings>();
}

template <class Screen>
Json StateWhileShown(const Ref<Screen>& screen)
{
    return screen->object().activeSelf() ? screen->GetState() : Json();
}

/// The number in `{"level": 2}`; none when the text is anything else.
std::optional<int> ReadLevel(const std::string& text)
{
    // With exceptions off, bad text gives a discarded value, and find() on anything but an object
    // returns end(), so both cases fall into the test below.
    const Json data = Json::parse(text, nullptr, false);
    const auto level = data.find("level");
    // A negative or fractional level, such as -1 or 2.0, is not an unsigned number, and 3000000000
    // is too large for a 32-bit int; all of them give none.
    if (level == data.end() || !level->is_number_unsigned() || !std::in_range<int>(level->get<std::uint64_t>()))
        return std::nullopt;
    return level->get<int>();
}

}  // namespace

void ZupletsMenu::Describe(Fields<ZupletsMenu>& fields)
{
    fields.Add("mainMenuServer", &ZupletsMenu::mainMenuServer);
    fields.Add("worldSelectionServer", &ZupletsMenu::worldSelectionServer);
    fields.Add("connectedPlayersScenario", &ZupletsMenu::connectedPlayersScenario);
    fields.Add("albumServer", &ZupletsMenu::albumServer);
    fields.Add("hubZuplets", &ZupletsMenu::hubZuplets);
    fields.Add("currentOptionHandlerObject", &ZupletsMenu::currentOptionHandlerObject);
    fields.Add("hubBgm", &ZupletsMenu::hubBgm);
    fields.Add("newConnectionClick", &ZupletsMenu::newConnectionClick);
    fields.Add("timeBeforeShowRandomZuplet", &ZupletsMenu::timeBeforeShowRandomZuplet);
    fields.Add("timeBeforeStartGame", &ZupletsMenu::timeBeforeStartGame);
    fields.Add("timeBeforePlayMusicAfterVideo", &ZupletsMenu::timeBeforePlayMusicAfterVideo);
    fields.Add("timeBeforeShowMainMenuAfterVideo", &ZupletsMenu::timeBeforeShowMainMenuAfterVideo);
    fields.Add("playMusicOffsetTimeOnVideoFade", &ZupletsMenu::playMusicOffsetTimeOnVideoFade);
}

void ZupletsMenu::OnCreate()
{
    SubscribeToInput();
    albumServer->Init();
    Open(currentOptionHandlerObject);
    InputHub().MenuStarted();
    StartRoutine(CoSubscribeToSettingsEvents());
    hubZuplets->onFirstZupletsAppearStart.Subscribe(this, &ZupletsMenu::OnFirstZupletsAppearStart);
    hubZuplets->onFirstZupletsAppearFinished.Subscribe(this, &ZupletsMenu::OnFirstZupletsAppearFinished);
}

void ZupletsMenu::SubscribeToInput()
{
    ServerInputManager& input = InputHub();
    input.onDeviceDisconnected.Subscribe(this, &ZupletsMenu::OnDeviceDisconnected);
    input.onDeviceInfo.Subscribe(this, &ZupletsMenu::OnDeviceInfo);
    input.onPlayerProfile.Subscribe(this, &ZupletsMenu::OnPlayerProfile);
    input.onCmdZupletsSelected.Subscribe(this, &ZupletsMenu::ZupletsSelected);
    input.onOptionSelected.Subscribe(this, &ZupletsMenu::OnOptionSelected);
    input.onLevelSelected.Subscribe(this, &ZupletsMenu::OnLevelSelected);
    input.onMenuBack.Subscribe(this, &ZupletsMenu::OnBack);
    input.stateHandler = this;
}

void ZupletsMenu::OnBegin()
{
    // The exchange clears the flag as it is read, so one finished world leads to one offer.
    if (GameSession::instance && std::exchange(GameSession::instance->fromLastLevel, false))
        OfferNextWorld();
}

void ZupletsMenu::OfferNextWorld()
{
    const auto& worlds = GameProgression::instance->_allWorlds;
    const auto finished = std::ranges::find(worlds, GameSession::instance->world);
    const int index = finished == worlds.end() ? -1 : static_cast<int>(finished - worlds.begin());
    Log::Info("index: {}", index);
    // With three worlds, finishing the one at 0 opens screen 1, while the one at 2 has no
    // successor and the first screen stays up. A world that is not in the list gives -1 and stops
    // here too.
    if (index < 0 || index + 1 >= std::ssize(worlds))
        return;
    BackToWorldSelection();
    worldSelectionServer->worldSelectionScreens->SetActiveScreen(index + 1);
    // Sent after the page is set, so that the state is gathered with the new page chosen.
    SendState();
}

void ZupletsMenu::OnFrame()
{
    const auto settings = Settings();
    if (!settings || !InputHub().networkInput())
        return;
    if (IsSettingsButtonDown() && !settings->isShowingCredits() && CanShowSettings())
        settings->TogglePausing();
    // Read after the toggle, so that a change made in this frame counts in the next.
    wereSettingsUp = settings->showing;
}

bool ZupletsMenu::IsSettingsButtonDown() const
{
    // Escape is also Back, which a screen of the settings has already answered in this frame.
    if (wereSettingsUp && InputHub().IsButtonDown(InputAction::Back))
        return false;
    return InputHub().IsButtonDown(InputAction::Options) || InputHub().IsButtonDown(InputAction::OptionsAlt);
}

bool ZupletsMenu::CanShowSettings() const
{
    // The main menu's alpha drops to 0 around the video, so the settings stay shut until its
    // fade-in is complete.
    return mainMenuServer->mainMenuFadeUI->GetAlpha() >= 1 && !ZupletsSettings::IsVideoOnScreen();
}

void ZupletsMenu::ShowScreen(Ref<SceneObject> screen)
{
    // First, because a screen sends the menu's state as it comes up.
    for (const Ref<SceneObject>& child : object().children())
        if (child != screen)
            child->SetActive(child == &hubZuplets->object());
    // Set before the screen wakes, so that code run by its activation already finds it here.
    activeScreen = screen;
    screen->SetActive(true);
}

// The handler changes before the screen does, so input can reach the new screen from its
// activation on. The screen's object must carry an OptionHandler, which OnOptionSelected and
// OnBack call through.
void ZupletsMenu::Open(Ref<SceneObject> screen)
{
    currentOptionHandler = screen->GetComponent<OptionHandler>();
    ShowScreen(screen);
}

void ZupletsMenu::ModeSelected(int option)
{
    if (!IsMainMenuOption(option))
        return;
    if (static_cast<MainMenuOption>(option) == MainMenuOption::Album)
        Open(albumServer->object());
    else
        OpenWorldSelection();
    SendState();
}

void ZupletsMenu::OpenWorldSelection()
{
    const auto settings = Settings();
    if (!settings || !settings->isPlayingVideo())
        return Open(worldSelectionServer->object());

    // The intro video is gone before any page starts a preview of its own.
    settings->OnWorldSelectorEnabled();
    // Open has to wait a frame, so part of its work is done now by hand: options go to the world
    // selection at once, and the main menu disappears.
    currentOptionHandler = worldSelectionServer;
    mainMenuServer->object().SetActive(false);
    MainSystem::asyncUtils()->DoNextFrame({this, [this] { Open(worldSelectionServer->object()); }});
}

void ZupletsMenu::WorldSelected()
{
    Open(connectedPlayersScenario->object());
    connectedPlayersScenario->StartOver();
    InputHub().WorldSelected();
}

void ZupletsMenu::BackToMenu()
{
    Open(mainMenuServer->object());
    InputHub().BackToMenu();
}

// The picks are dropped in the hub and in the session alike, so that neither keeps a team the
// other has forgotten. Needs a live GameSession.
void ZupletsMenu::BackToWorldSelection()
{
    hubZuplets->UnselectAll();
    GameSession::instance->ClearSelectedZuplets();
    Open(worldSelectionServer->object());
    InputHub().BackToMenu();
}

// ShowScreen leaves one screen up, so at most one key carries a state and the others are null.
// With the album open that key is "album"; with connectedPlayersScenario open all three are null.
Json ZupletsMenu::GetState()
{
    return {{"mainMenu", StateWhileShown(mainMenuServer)},
            {"worldSelection", StateWhileShown(worldSelectionServer)},
            {"album", StateWhileShown(albumServer)}};
}

void ZupletsMenu::SendState()
{
    InputHub().SendStateToMaster(GetState());
}

void ZupletsMenu::SendFirstZupletsIntroState(int state)
{
    InputHub().SendFirstZupletsIntroStateToMaster(state);
}

void ZupletsMenu::OnOptionSelected(const MsgOptionSelected& msg)
{
    currentOptionHandler->OnOptionSelected(msg);
}

void ZupletsMenu::OnBack(const DevicePtr& device)
{
    currentOptionHandler->OnBack(device);
}

void ZupletsMenu::OnLevelSelected(const MsgLevelSelected& msg)
{
    if (const auto level = ReadLevel(msg.data))
        worldSelectionServer->OnLevelSelected(*level);
}

void ZupletsMenu::OnDeviceInfo(const DevicePtr& device)
{
    mainMenuServer->OnDeviceInfo(device);
    connectedPlayersScenario->OnDeviceInfo(device);
    if (const auto audio = MainSystem::audioManager())
        audio->PlaySfx(newConnectionClick);
    // The empty handle left behind counts as not running, so the next loss of all phones can start
    // a new countdown.
    std::exchange(disconnectionTimeout, {}).Stop();
}

void ZupletsMenu::OnPlayerProfile(const DevicePtr& device)
{
    connectedPlayersScenario->OnPlayerProfile(device);
}

void ZupletsMenu::OnDeviceDisconnected(const DevicePtr& device)
{
    mainMenuServer->OnDeviceDisconnected(device);
    // Once the level is confirmed, the others expect to play it whoever leaves.
    if (activeScreen != &connectedPlayersScenario->object())
        worldSelectionServer->OnDeviceDisconnected(device);
    connectedPlayersScenario->OnDeviceDisconnected(device);
    // When the last phone leaves, the main menu returns after 5 seconds, unless OnDeviceInfo comes
    // first, say after 3. The isRunning test keeps a further event from starting a second
    // countdown.
    if (InputHub().connectedDevices.empty() && !disconnectionTimeout.isRunning())
        disconnectionTimeout = StartRoutine(CoBackToMenu());
}

Routine ZupletsMenu::CoBackToMenu()
{
    co_await Seconds(kSecondsWithoutPhones);
    BackToMenu();
}

void ZupletsMenu::ZupletsSelected()
{
    StartRoutine(CoShowRandomZupletsAndStartGame());
}

Routine ZupletsMenu::CoShowRandomZupletsAndStartGame()
{
    InputHub().states->SetState(InputHub().states->loading);
    // This list and the team are copies, so they hold still across the waits below.
    const std::vector<DevicePtr> players = InputHub().players();
    const auto team = GameSession::instance->zupletsSelected;
    for (int seat = 0; seat < std::ssize(team); ++seat) {
        // Skips empty seats and zuplets that a player's phone holds. For a team of 3 and 1 where a
        // player holds 3, seat 1 is revealed after 0.7 seconds and the game starts 1 second later,
        // by the default times.
        if (team[seat] == GameSession::kNoZuplet ||
            std::ranges::count(players, team[seat], &DeviceConnection::selectedZuplet) > 0)
            continue;
        co_await Seconds(timeBeforeShowRandomZuplet);
        connectedPlayersScenario->UpdatePortrait(seat, *hubZuplets->_skins.at(team[seat]));
    }
    co_await Seconds(timeBeforeStartGame);
    GameSession::instance->ZupletsSelected(worldSelectionServer->CurrentWorld(), worldSelectionServer->CurrentLevel());
}

Ref<SoundSource> ZupletsMenu::PlayMusic(float fadeTime, float offset)
{
    const auto audio = MainSystem::audioManager();
    return audio ? audio->PlayMusic(hubBgm, fadeTime, true, offset) : nullptr;
}

void ZupletsMenu::OnFirstZupletsAppearStart()
{
    mainMenuServer->OnFirstZupletsAppearStart();
    PlayMusic(0, hubZuplets->hubBgmPlayTimeOffset);
}

void ZupletsMenu::OnFirstZupletsAppearFinished()
{
    mainMenuServer->OnHubZupletsFirstAppearFinished();
}

Routine ZupletsMenu::CoSubscribeToSettingsEvents()
{
    co_await Until([] { return Settings(); });
    const auto settings = Settings();
    const auto help = settings->tutorialScreens;
    if (help)
        help->onTutorialClosed.Subscribe(this, &ZupletsMenu::OnTutorialFinished);
    if (const auto video = settings->zupletsVideoInstance)
        video->onVideoStartedFadeOutEvent.Subscribe(this, &ZupletsMenu::OnZupletsVideoFadeOut);
    // While the tutorial is up, the music is left to OnTutorialFinished, which was subscribed
    // above.
    if (!help || !help->object().activeSelf())
        PlayMusic(kNoFade);
    settings->creditsScreen->onCreditsShownDelegate.Subscribe(this, &ZupletsMenu::OnCreditsScreenShown);
    settings->creditsScreen->onCreditsHiddenDelegate.Subscribe(this, &ZupletsMenu::OnCreditsScreenHidden);
}

void ZupletsMenu::OnTutorialFinished()
{
    // During a video the music is left to CoFadeFromVideoToHub instead.
    if (!Settings()->isPlayingVideo())
        PlayMusic(kNoFade);
}

void ZupletsMenu::OnZupletsVideoFadeOut()
{
    StartRoutine(CoFadeFromVideoToHub());
}

Routine ZupletsMenu::CoFadeFromVideoToHub()
{
    if (mainMenuServer->object().activeSelf())
        mainMenuServer->mainMenuFadeUI->SetAlpha(0);
    if (Settings()->zupletsVideoInstance->wasInterrupted()) {
        PlayMusic(kNoFade);
    } else {
        const auto fadeMusicIn = [this] { PlayMusic(kMusicFadeAfterVideo, playMusicOffsetTimeOnVideoFade); };
        // Does not hold up the coroutine: this delay runs beside the wait below, so with both
        // times at 2 seconds the music and the main menu start to fade in at about the same
        // moment.
        MainSystem::asyncUtils()->DelayedAction({this, fadeMusicIn}, timeBeforePlayMusicAfterVideo);
    }
    co_await Seconds(timeBeforeShowMainMenuAfterVideo);
    mainMenuServer->mainMenuFadeUI->FadeIn();
}

// Only the long credits, for players who have finished the game, take over the picture and the music.
void ZupletsMenu::OnCreditsScreenShown()
{
    if (SaveHandler::instance->saveData().userStats.creditsShown)
        ShowMenuPicture(false);
}

void ZupletsMenu::OnCreditsScreenHidden()
{
    // A menu that is itself hidden must not bring back its picture or music when the credits
    // close.
    if (!SaveHandler::instance->saveData().userStats.creditsShown || !object().activeInHierarchy())
        return;
    ShowMenuPicture(true);
    PlayMusic(kNoFade);
}

void ZupletsMenu::ShowMenuPicture(bool show)
{
    hubZuplets->hubCamera->GetComponentInChildren<Camera>()->SetEnabled(show);
    // activeScreen and currentOptionHandler are left as they are, so that the same screen returns.
    activeScreen->SetActive(show);
}
