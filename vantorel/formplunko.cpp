// SPDX-License-Identifier: GPL-3.0-or-later
#include "vantorel/formplunko.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <random>

#include "dialogs/art.h"
#include "dialogs/formabout.h"
#include "dialogs/forminstructions.h"
#include "dialogs/maker.h"
#include "frame/accessibility.h"
#include "frame/keycodes.h"
#include "frame/settingsstore.h"
#include "frame/translations.h"
#include "frame/windowcontrols.h"
#include "scores/highscores.h"
#include "vantorel/webvantorel.h"
#include "web/records.h"

namespace vantorel {

namespace {

const QColor kHeadColour(128, 128, 128);
const QColor kNumberColour(192, 192, 192);

// A stand-in window picture, should the program's icon be missing: three squares, one see-through.
QIcon PieceIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const CellColours yellow = ColoursOf(kYellow), blue = ColoursOf(kBlue), green = ColoursOf(kGreen);
    p.fillRect(1, 1, 14, 14, yellow.fill);
    p.fillRect(1, 17, 14, 14, green.fill);
    p.setPen(blue.fill);
    for (int f = 0; f <= 6; f += 3)
        p.drawRect(17 + f, 17 + f, 13 - 2 * f, 13 - 2 * f);
    return QIcon(pixmap);
}

}  // namespace

FormPlunko::FormPlunko(frame::WindowHooks hooks, QWidget* parent)
    : frame::GameWindow(kProgram, std::move(hooks), parent), m_game(*this, EngineSound(), Random()) {
    setObjectName(QStringLiteral("FormPlunko"));
    setWindowTitle(QStringLiteral("Vantorel"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The renderer's aid is one per program: this window draws as it says from the first cell on.
    vantorel::SetColourAid(ColourAid());
    Controls().pauseOnFocusLoss = [this] { PauseOnFocusLoss(); };
    connect(&Controls(), &frame::WindowControls::changed, this, &FormPlunko::ApplyControls);
    Form_Load();
}

void FormPlunko::UseColourAid(bool on) {
    vantorel::SetColourAid(on);
}

FormPlunko::~FormPlunko() {
    Session().Close(frame::GameSession::CloseReason::Destroyed);
}

void FormPlunko::Form_Load() {
    const QIcon icon = dialogs::ProgramIcon(kProgram);
    setWindowIcon(icon.isNull() ? PieceIcon() : icon);
    CreateControls();
    CreateMenus();
    scores::HighScores& scores = CreateScores();
    scores.hooks.showBestScore = [this](int32_t best) { ShowNumber(LabelHiScore, best); };
    m_web = std::make_unique<web::VantorelWeb>(this, m_options, Random());
    m_web->Records = [this] { return web::UploadRecordsOf(Scores().Table(), 0); };
    m_web->SaveName = [this] { Scores().SaveName(); };
    scores.Dialog().setWindowIcon(windowIcon());
    InitGame();
    SetUpWatching({}, {LabelScore, LabelLevel, LabelLines, LabelHiScore, LabelMessage});
    m_game.SetRecorder(&Recorder());
}

void FormPlunko::CreateControls() {
    m_frame = new frame::DrawSurface(this);
    m_frame->SetBackColor(kWindowBackground);
    setCentralWidget(m_frame);

    PictureBg = new frame::DrawSurface(m_frame);
    PictureBg->setObjectName(QStringLiteral("PictureBg"));
    PictureBg->SetBackColor(kPitBackground);
    PictureBg->setFocusPolicy(Qt::StrongFocus);

    LabelMessage = new QLabel(PictureBg);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    QFont messageFont(QStringLiteral("Arial"));
    messageFont.setPixelSize(32);
    messageFont.setBold(true);
    LabelMessage->setFont(messageFont);
    LabelMessage->setAlignment(Qt::AlignCenter);
    QPalette messagePalette = LabelMessage->palette();
    messagePalette.setColor(QPalette::WindowText, kNumberColour);
    LabelMessage->setPalette(messagePalette);
    LabelMessage->hide();

    PictureStatusBar = new frame::DrawSurface(m_frame);
    PictureStatusBar->setObjectName(QStringLiteral("PictureStatusBar"));
    PictureStatusBar->SetBackColor(kStatusBackground);

    const auto font = [](int pixelSize) {
        QFont f(QStringLiteral("Sans Serif"));
        f.setPixelSize(pixelSize);
        f.setBold(true);
        return f;
    };
    frame::StatusPanelLook look;
    look.headingFont = font(13);
    look.valueFont = font(16);
    look.headingColour = kHeadColour;
    look.valueColour = kNumberColour;
    look.headingAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    look.valueAlignment = Qt::AlignRight | Qt::AlignVCenter;
    look.fitWidth = kStatusBarWidth;
    look.transparentForMouse = true;
    const int width = kStatusBarWidth - 6;
    const QString zero = QStringLiteral("0");
    BuildStatusPanel(PictureStatusBar, look,
                     {
                         {&LabelNextHead, "", tr("Next"), {2, 11, width, 16}, false, {}, {}},
                         {&LabelScoreHead, "", tr("Score"), {2, 102, width, 16}, false, {}, {}},
                         {&LabelScore, "", zero, {2, 118, width, 22}, true, tr("Score"), {}},
                         {&LabelLevelHead, "", tr("Level"), {2, 151, width, 16}, false, {}, {}},
                         {&LabelLevel, "", zero, {2, 167, width, 22}, true, tr("Level"), {}},
                         {&LabelLinesHead, "", tr("Lines"), {2, 200, width, 16}, false, {}, {}},
                         {&LabelLines, "", zero, {2, 216, width, 22}, true, tr("Lines"), {}},
                         // "High" stands right-aligned over the middle of "Score".
                         {&Label1,
                          "",
                          tr("High"),
                          {2, 260, kStatusBarWidth / 2 + 16, 16},
                          false,
                          {},
                          Qt::AlignRight | Qt::AlignVCenter},
                         {&LabelHiScoreHead, "", tr("Score"), {2, 273, width, 16}, false, {}, {}},
                         //: The best score of the list, as a screen reader names it.
                         {&LabelHiScore, "", zero, {2, 290, width, 22}, true, tr("High score"), {}},
                     });
    // For screen readers: what the pit and the panel show; the numbers are values.
    frame::Describe(PictureBg, tr("Pit"), tr("The pit, 8 squares wide and 18 deep, where the pieces fall"));
    frame::Describe(
        PictureStatusBar, tr("Next piece and status"),
        tr("The piece that falls after the current one, score, level, erased rows and high score"));

    LabelBW = new QLabel(QStringLiteral("Vantorel \u00b7 Quillbyte \u00b7 https://www.example.org/quillbyte"),
                         m_frame);
    LabelBW->setObjectName(QStringLiteral("LabelBW"));
    QFont captionFont(QStringLiteral("Sans Serif"));
    captionFont.setPixelSize(11);
    LabelBW->setFont(captionFont);
    QPalette captionPalette = LabelBW->palette();
    captionPalette.setColor(QPalette::WindowText, QColor(200, 200, 200));
    LabelBW->setPalette(captionPalette);
    LabelBW->adjustSize();

    Timer1->setInterval(kFirstInterval);
    // Layout follows the window only once every control exists.
    FollowResizeOf(m_frame);
}

void FormPlunko::CreateMenus() {
    MenuGame = menuBar()->addMenu(tr("&Game"));
    MenuGame->setObjectName(QStringLiteral("MenuGame"));
    Start = MenuGame->addAction(tr("&Start"), this, &FormPlunko::Start_Click);
    MenuPause = MenuGame->addAction(tr("&Pause"), this, &FormPlunko::MenuPause_Click);
    MenuPause->setCheckable(true);
    Exit = MenuGame->addAction(tr("&Exit"), this, &FormPlunko::Exit_Click);

    Options = menuBar()->addMenu(tr("&Options"));
    Options->setObjectName(QStringLiteral("Options"));
    static const char* const kLevelCaptions[] = {
        QT_TR_NOOP("&1 - Baby"),
        QT_TR_NOOP("&2 - Little fella"),
        QT_TR_NOOP("&3 - Big child"),
        QT_TR_NOOP("&4 - It's easy"),
        QT_TR_NOOP("&5 - Never mind"),
        QT_TR_NOOP("&6 - I'm powerful"),
        QT_TR_NOOP("&7 - Insanity coming"),
        QT_TR_NOOP("&8 - So what?"),
        QT_TR_NOOP("&9 - Madness"),
        QT_TR_NOOP("10 - &Sanitarium"),
    };
    QStringList levels;
    for (const char* caption : kLevelCaptions)
        levels << tr(caption);
    StartLevel = AddLevelMenu(Options, tr("Start &Level"), levels, QStringLiteral("StartLevel"));
    MenuSound = Options->addAction(tr("&Sound"), this, &FormPlunko::MenuSound_Click);
    MenuSound->setCheckable(true);
    Controls().AddMenuEntry(Options);

    highscores = menuBar()->addMenu(tr("&Highscores"));
    highscores->setObjectName(QStringLiteral("highscores"));
    TopTen = highscores->addAction(tr("&Top10"), this, &FormPlunko::TopTen_Click);
    UploadBestScore =
        highscores->addAction(tr("&Upload Highscore"), this, &FormPlunko::UploadBestScore_Click);
    globalhighscores = highscores->addAction(tr("&Global Top100"), this, &FormPlunko::globalhighscores_Click);

    menuhelp = menuBar()->addMenu(tr("&Help"));
    menuhelp->setObjectName(QStringLiteral("menuhelp"));
    menuAbout = menuhelp->addAction(tr("&About"), this, &FormPlunko::menuAbout_Click);
    help = menuhelp->addAction(tr("&Instructions"), this, &FormPlunko::help_Click);

    Start->setObjectName(QStringLiteral("Start"));
    MenuPause->setObjectName(QStringLiteral("MenuPause"));
    Exit->setObjectName(QStringLiteral("Exit"));
    MenuSound->setObjectName(QStringLiteral("MenuSound"));
    TopTen->setObjectName(QStringLiteral("TopTen"));
    UploadBestScore->setObjectName(QStringLiteral("UploadBestScore"));
    globalhighscores->setObjectName(QStringLiteral("globalhighscores"));
    menuAbout->setObjectName(QStringLiteral("menuAbout"));
    help->setObjectName(QStringLiteral("help"));
}

void FormPlunko::InitGame() {
    m_game.SetPaused(false);
    const frame::SettingsStore& store = Settings();
    m_options = frame::ReadOptions(store, kProgram);
    // Vantorel does not ask for an output device: the cues simply play nothing without one.
    Session().SetUpSound(Sound(), MenuSound, m_options.Sound);
    m_game.SetStartLevel(m_options.StartLevel);
    LoadControls();
    ApplyControls();
    Scores().Load(store);
    CheckLevelMenu(m_game.StartLevel());
    m_game.ResetGame();
    m_game.ShowMessage(QString());
    ShowLines(0);
    Session().RestoreWindow(m_options, QSize(kDesignWidth, kDesignHeight));
}

void FormPlunko::LayOutAndRedraw() {
    const int scaleWidth = m_frame->width(), scaleHeight = m_frame->height();
    m_frame->SetSurfaceSize(scaleWidth, scaleHeight);
    m_frame->Clear();
    m_layout = ComputeLayout(scaleWidth, scaleHeight, kStatusBarWidth, LabelBW->width(), LabelBW->height());
    PictureBg->setGeometry(m_layout.pitLeft, m_layout.pitTop, std::max(m_layout.pitWidth, 1),
                           std::max(m_layout.pitHeight, 1));
    PictureBg->SetSurfaceSize(m_layout.pitWidth, m_layout.pitHeight);
    PictureBg->Clear();
    PictureStatusBar->setGeometry(m_layout.statusLeft, m_layout.pitTop, kStatusBarWidth,
                                  std::max(m_layout.statusHeight, 1));
    PictureStatusBar->SetSurfaceSize(kStatusBarWidth, m_layout.statusHeight);
    PictureStatusBar->Clear();
    LabelBW->move(m_layout.captionLeft, m_layout.captionTop);
    const int messageHeight = 48;
    LabelMessage->setGeometry(0, (m_layout.pitHeight - messageHeight) / 3, std::max(m_layout.pitWidth, 1),
                              messageHeight);
    vantorel::DrawWindowBackground(*m_frame, m_layout);
    // The pit shown: the player's game, or the recorded game being watched.
    Game& game = Shown();
    game.pit().RedrawBoard();
    if (game.State() != GameState::Stopped && game.State() != GameState::Idle) {
        PaintNextBlock();
        // Only a piece still falling is drawn again (a landed one is in the grids already).
        if (game.State() == GameState::Falling) game.pit().MoveFallingBlock();
    }
}

void FormPlunko::Tick() {
    m_game.TimerHandler();
}

void FormPlunko::ApplyControls() {
    const frame::Bindings& bindings = Controls().bindings();
    GameRules rules;
    rules.freezingPause = bindings.FreezingPause();
    rules.askNewGame = bindings.AskBeforeNewGame();
    m_game.SetRules(rules);
    ShowPaused(m_game.Paused());
}

// A running game pauses, with the pit hidden, while another program has the focus.
void FormPlunko::PauseOnFocusLoss() {
    const GameState state = m_game.State();
    if (state != GameState::Stopped && state != GameState::Idle && !m_game.Paused()) m_game.SetPaused(true);
}

bool FormPlunko::AskNewGame() {
    return Ask(tr("Are you sure you want to start a new game"));
}

void FormPlunko::Form_KeyDown(frame::KeyCode key) {
    if (Watching()) return;
    m_game.HandleKey(key);
}

void FormPlunko::Start_Click() {
    m_game.Start();
}

void FormPlunko::MenuPause_Click() {
    m_game.SetPaused(!m_game.Paused());
}

void FormPlunko::MenuLevel_Click(int level) {
    // Only the next game starts at the new level.
    m_game.SetStartLevel(static_cast<int16_t>(level));
    CheckLevelMenu(level);
}

void FormPlunko::TopTen_Click() {
    Scores().ShowTopTen();
}

void FormPlunko::UploadBestScore_Click() {
    m_web->UploadBestScore();
}

void FormPlunko::globalhighscores_Click() {
    m_web->globalhighscores();
}

void FormPlunko::menuAbout_Click() {
    // Vantorel's about box carries its own fixed version and opens no links.
    dialogs::ShowAbout(frame::Program::Vantorel, this, QString(), {});
}

void FormPlunko::help_Click() {
    dialogs::ShowInstructions(frame::Program::Vantorel, this);
}

frame::Options FormPlunko::OptionsToWrite() {
    m_options.Sound = Sound().SoundOn();
    m_options.StartLevel = m_game.StartLevel();
    return m_options;
}

void FormPlunko::ShowNumber(QLabel* label, int64_t value) {
    const int before = frame::SetValue(label, QString::number(value));
    if (label == LabelLines && value > before)
        //: Told to a screen reader when full rows vanish; %1 is how many.
        frame::Announce(PictureBg, tr("Rows erased: %1").arg(value - before));
    else if (label == LabelLevel && before > 0 && value > before)
        frame::Announce(PictureBg, tr("Level %1").arg(value));
    else if (label == LabelHiScore && value > before && Shown().State() != GameState::Stopped && !Watching())
        frame::Announce(PictureBg, tr("New high score: %1").arg(value));
    // Long numbers shrink to stay inside the narrow status bar.
    QFont font = label->font();
    font.setPixelSize(16);
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

void FormPlunko::DrawCell(int16_t x, int16_t y, int32_t colour) {
    vantorel::DrawCell(*PictureBg, x, y, colour, m_layout.cellSize, kPitBackground);
}

void FormPlunko::EraseRow(int16_t y) {
    EraseRowBar(*PictureBg, y, m_layout.cellSize);
}

void FormPlunko::PaintNextBlock() {
    const Pit& pit = Shown().pit();
    vantorel::PaintNextBlock(*PictureStatusBar, pit.Next(), pit.NextColour(), pit.NextEntryPosition().y,
                             m_layout.cellSize, LabelNextHead->geometry().bottom() + 1,
                             LabelScoreHead->geometry().top());
}

void FormPlunko::ShowScore(int32_t score) {
    ShowNumber(LabelScore, score);
}

void FormPlunko::ShowLevel(int16_t level) {
    ShowNumber(LabelLevel, level);
}

void FormPlunko::ShowLines(int16_t rows) {
    ShowNumber(LabelLines, rows);
}

void FormPlunko::ShowMessage(const QString& text) {
    LabelMessage->setText(text);
    LabelMessage->setVisible(!text.isEmpty());
    if (!text.isEmpty()) frame::Announce(PictureBg, text);
}

// A resume leaves a running clock in its phase.
void FormPlunko::StartClock(int intervalMs) {
    if (Session().ClockRunning())
        Session().SetClockInterval(intervalMs);
    else
        Session().StartClock(intervalMs);
}

void FormPlunko::StopClock() {
    Session().StopClock();
}

void FormPlunko::SetClockInterval(int intervalMs) {
    Session().SetClockInterval(intervalMs);
}

void FormPlunko::ShowPaused(bool paused) {
    MenuPause->setChecked(paused);
    // The design's pause leaves the pit in view; the Modern set hides it, so a pause gives nothing away.
    PictureBg->SetVeiled(paused && Controls().bindings().Set() == frame::ControlSet::Modern);
}

void FormPlunko::FocusPlayArea() {
    PictureBg->setFocus();
}

void FormPlunko::CommitPendingName() {
    Scores().SaveName();
}

void FormPlunko::GameOver() {
    Session().GameOver();
}

frame::GameWindow::FinishedGame FormPlunko::GameResult() const {
    return {m_game.Score(), m_game.GameStartLevel(), m_game.Level()};
}

}  // namespace vantorel
