// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/gamewindow.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "frame/accessibility.h"
#include "frame/gamepads.h"
#include "frame/translations.h"
#include "frame/windowcontrols.h"
#include "scores/highscores.h"

namespace frame {

GameWindow::GameWindow(Program program, WindowHooks hooks, QWidget* parent)
    : QMainWindow(parent),
      m_program(program),
      m_random(hooks.random ? *hooks.random : RandomSource()),
      m_asker(std::move(hooks.ask)),
      m_sound(std::make_unique<SoundCues>(program, std::move(hooks.sound))),
      m_cueGate(*m_sound) {
    m_session = new GameSession(*this, *this, program);
    m_session->sizeToKeep = [this] { return m_controls->SizeToKeep(); };
    Timer1 = m_session->Clock();
    TimerGameOver = m_session->GameOverTimer();
    m_controls = new WindowControls(*this, *this, *m_sound, program);
    connect(m_controls, &WindowControls::changed, this, [this] {
        if (m_controls->Settings().ColourAid != m_colourAid) SetColourAid(m_controls->Settings().ColourAid);
    });
    if (!m_asker)
        m_asker = [this](const QString& title, const QString& question) {
            return QMessageBox::question(this, title, question, QMessageBox::Yes | QMessageBox::No,
                                         m_askDefaultsToNo ? QMessageBox::No : QMessageBox::NoButton) ==
                   QMessageBox::Yes;
        };
    m_now = std::move(hooks.now);
}

GameWindow::~GameWindow() = default;

scores::HighScores& GameWindow::CreateScores() {
    m_highScores = std::make_unique<scores::HighScores>(m_program, this);
    scores::HighScoreHooks& hooks = m_highScores->hooks;
    if (m_now) hooks.now = m_now;
    hooks.watch = [this](const QString& path) { WatchFile(path); };
    return *m_highScores;
}

bool GameWindow::Ask(const QString& question) {
    return m_asker && m_asker(ProgramName(m_program), question);
}

void GameWindow::SetColourAid(bool on) {
    m_colourAid = on;
    UseColourAid(on);
    Form_Resize();
}

void GameWindow::LoadControls() {
    m_controls->Load(m_session->Store());
    // The stored aid: the first resize draws with it.
    m_colourAid = m_controls->Settings().ColourAid;
    UseColourAid(m_colourAid);
}

void GameWindow::SetGamepads(Gamepads& pads) {
    ConnectGamepads(pads, *m_controls, *this, *this);
}

bool GameWindow::RepeatsWhenHeld(Command) const {
    return true;
}

bool GameWindow::RunCommand(Command command, bool repeat) {
    const KeyCode key = Bindings::EngineKeyOf(m_program, command);
    if (key != kKeyNone) {
        if (!repeat || RepeatsWhenHeld(command)) Form_KeyDown(key);
        return true;
    }
    if (repeat) return true;
    switch (command) {
        case Command::Pause:
            MenuPause_Click();
            return true;
        case Command::Help:
            ShowHelp();
            return true;
        case Command::FullScreen:
            m_controls->ToggleFullScreen();
            return true;
        default:
            return false;
    }
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (!m_controls->KeyPress(event)) QMainWindow::keyPressEvent(event);
}

// ---- Status panel and level menu ----

void GameWindow::BuildStatusPanel(QWidget* panel, const StatusPanelLook& look,
                                  std::initializer_list<StatusLabelDesign> labels) {
    for (const StatusLabelDesign& d : labels) {
        auto* label = new QLabel(d.text, panel);
        if (*d.name) label->setObjectName(QString::fromLatin1(d.name));
        label->setGeometry(d.geometry);
        label->setFont(d.value ? look.valueFont : look.headingFont);
        label->setAlignment(d.alignment ? d.alignment
                            : d.value   ? look.valueAlignment
                                        : look.headingAlignment);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, d.value ? look.valueColour : look.headingColour);
        label->setPalette(palette);
        if (look.transparentForMouse) label->setAttribute(Qt::WA_TransparentForMouseEvents);
        *d.label = label;
    }
    // Headings are words, which may be longer in another language; values are numbers.
    for (const StatusLabelDesign& d : labels) {
        if (!d.value)
            FitText(*d.label, look.fitWidth);
        else if (!d.accessibleName.isEmpty())
            MakeAccessibleValue(*d.label, d.accessibleName);
    }
}

QMenu* GameWindow::AddLevelMenu(QMenu* options, const QString& title, const QStringList& captions,
                                const QString& objectName) {
    QMenu* menu = options->addMenu(title);
    if (!objectName.isEmpty()) menu->setObjectName(objectName);
    for (int n = 1; n <= static_cast<int>(MenuLevel.size()); ++n) {
        QAction* entry = menu->addAction(captions.value(n - 1));
        entry->setObjectName(QStringLiteral("MenuLevel%1").arg(n));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, n] { MenuLevel_Click(n); });
        MenuLevel[static_cast<size_t>(n - 1)] = entry;
    }
    return menu;
}

void GameWindow::CheckLevelMenu(int level) {
    for (size_t i = 0; i < MenuLevel.size(); ++i)
        MenuLevel[i]->setChecked(static_cast<int>(i) + 1 == level);
}

// ---- Layout ----

void GameWindow::FollowResizeOf(QWidget* area) {
    m_resizeArea = area;
    area->installEventFilter(this);
}

void GameWindow::Form_Resize() {
    m_cueGate.muted = true;
    LayOutAndRedraw();
    m_cueGate.muted = false;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_resizeArea && event->type() == QEvent::Resize) Form_Resize();
    return QMainWindow::eventFilter(watched, event);
}

// ---- Commands every window has ----

void GameWindow::Timer1_Timer() {
    m_session->ClockTick();
}

void GameWindow::TimerGameOver_Timer() {
    m_session->OfferScoreAfterGameOver();
}

void GameWindow::MenuSound_Click() {
    m_session->ToggleSound(*m_sound, MenuSound);
}

void GameWindow::Exit_Click() {
    close();
}

// ---- Watching ----

void GameWindow::SetUpWatching(QList<QTimer*> moreTimers, QList<QWidget*> widgets) {
    m_watch = new WatchSession(*this);
    QList<QAction*> commands;
    const QList<QAction*> menus = menuBar()->actions();
    for (qsizetype i = 0; i < std::min<qsizetype>(2, menus.size()); ++i)
        commands << WatchSession::CommandsOf(menus[i]->menu());
    commands.removeAll(Exit);
    QList<QTimer*> timers = {Timer1, TimerGameOver};
    timers << moreTimers;
    m_watch->Freeze(timers, commands, widgets);
    m_controls->SetWatching(m_watch);
}

void GameWindow::WatchFile(const QString& path) {
    if (std::optional<GameRecording> recording = m_watch->Open(path, m_program))
        Watch(std::move(*recording), path);
}

bool GameWindow::Watch(GameRecording recording, const QString& source) {
    m_watch->End();
    const QString player = recording.claim ? recording.claim->name : QString();
    RecordingPlayback& playback = StartWatchedGame(std::move(recording));
    m_watchPlayback = &playback;
    WatchSession::Host host;
    host.step = [&playback] { return playback.Step(); };
    host.interval = [&playback] { return playback.ClockInterval(); };
    host.gameOver = [&playback] { return playback.Finished(); };
    host.score = [this] { return WatchedScore(); };
    host.problem = [&playback] { return playback.Finished() ? QString() : playback.Outcome().errorText; };
    host.restore = [this] {
        m_watchPlayback = nullptr;
        DropWatchedGame();
        Form_Resize();
    };
    // The player's game freezes before the recorded one draws over it.
    m_watch->Begin(std::move(host), player);
    if (!playback.Begin()) {
        const QString reason = playback.Outcome().errorText;
        m_watch->End();
        m_watch->CannotWatch(source, reason);
        return false;
    }
    return true;
}

// ---- Life cycle ----

bool GameWindow::OfferFinishedScore(bool askName) {
    const FinishedGame game = GameResult();
    return m_highScores->OfferFinishedGame(game.score, game.startLevel, game.level, askName,
                                           FinishedRecording(m_recorder));
}

void GameWindow::CommitNameOnClose() {
    m_highScores->CommitOnClose();
}

void GameWindow::HideDialogs() {
    m_watch->End(false);
    if (m_highScores->IsShowing()) m_highScores->Dialog().hide();
}

void GameWindow::WriteSettings(SettingsStore& store) {
    WriteOptions(store, m_program, OptionsToWrite());
    m_controls->Save(store);
    // The high-score records go between the options and the window size.
    m_highScores->Save(store);
}

}  // namespace frame
