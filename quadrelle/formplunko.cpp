// SPDX-License-Identifier: GPL-3.0-or-later
#include "quadrelle/formplunko.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <random>

#include "dialogs/art.h"
#include "dialogs/formabout.h"
#include "dialogs/forminstructions.h"
#include "frame/accessibility.h"
#include "frame/keycodes.h"
#include "frame/translations.h"
#include "frame/windowcontrols.h"
#include "quadrelle/renderer.h"
#include "quadrelle/webquadrelle.h"
#include "scores/formtopten.h"
#include "scores/highscores.h"
#include "web/records.h"
#include "web/startdoc.h"
#include "web/webglobalbrowser.h"

namespace quadrelle {

namespace {

const QColor kHeadText(128, 128, 128);
const QColor kValueText(192, 192, 192);

QFont LabelFont(const QFont& base, qreal points) {
    QFont font = base;
    font.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The start levels' playful names, from a baby's pace to the madhouse.
const std::array<const char*, 10> kLevelCaptions = {
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "&1 - Baby"),
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "&2 - Little fella"),
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "&3 - Big child"),
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "&4 - It's easy"),
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "&5 - Never mind"),
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "&6 - I'm powerful"),
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "&7 - Insanity coming"),
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "&8 - So what?"),
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "&9 - Madness"),
    QT_TRANSLATE_NOOP("quadrelle::FormPlunko", "10 - &Sanitarium"),
};

}  // namespace

FormPlunko::FormPlunko(frame::WindowHooks windowHooks, QWidget* parent)
    : frame::GameWindow(kProgram, std::move(windowHooks), parent) {
    setObjectName(QStringLiteral("FormPlunko"));
    setWindowTitle(QStringLiteral("Quadrelle"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // A question's box offers No first.
    m_askDefaultsToNo = true;
    // The renderer's aid is one per program: this window draws as it says from the first cell on.
    quadrelle::SetColourAid(ColourAid());
    m_engine = std::make_unique<quadrelle::Engine>(static_cast<View&>(*this), EngineSound(), Random());
    Controls().pauseOnFocusLoss = [this] { PauseOnFocusLoss(); };
    connect(&Controls(), &frame::WindowControls::changed, this, [this] { ShowPaused(m_engine->Paused()); });

    BuildControls();
    BuildMenus();

    scores::HighScoreHooks& hooks = CreateScores().hooks;
    hooks.currentList = [] { return 0; };
    hooks.showBestScore = [this](int32_t best) {
        m_engine->SetBestScore(best);
        ShowHiScore(best);
    };
    hooks.askYesNo = [this](const QString& question) { return Ask(question); };
    hooks.autoUploadWanted = [this] { return m_options.AutoUpload && Explorer4Present(); };
    m_web =
        std::make_unique<web::QuadrelleWeb>(this, m_options, Random(), web::DefaultGlobalScoresViewFactory());
    m_web->Records = [this] { return web::UploadRecordsOf(Scores().Table(), 0); };
    m_web->Picture = dialogs::Image256();
    m_web->SaveName = [this] { Scores().SaveName(); };
    m_web->AutoUploadChanged = [this](bool on) { AutoUpload->setChecked(on); };
    hooks.uploadEntry = [this](int16_t position) { m_web->OfferAutoUpload(position); };
    hooks.nameEntered = [this] { m_engine->NameEntered(); };

    InitGame();
    SetUpWatching({}, {LabelScore, LabelLevel, LabelLines, LabelHiScore, LabelMessage});
    m_engine->SetRecorder(&Recorder());
}

FormPlunko::~FormPlunko() {
    Session().Close(frame::GameSession::CloseReason::Destroyed);
    // The game is gone before the child widgets: nothing may reach it from their events any more.
    Background->removeEventFilter(this);
    LabelBW->removeEventFilter(this);
}

void FormPlunko::BuildControls() {
    Background = new frame::DrawSurface(this);
    Background->SetBackColor(kWindowGrey);
    FollowResizeOf(Background);
    setCentralWidget(Background);

    PictureBg = new frame::DrawSurface(Background);
    PictureBg->SetBackColor(QColor(0, 0, 0));
    PictureBg->setFocusPolicy(Qt::StrongFocus);

    PictureStatusBar = new frame::DrawSurface(Background);
    PictureStatusBar->SetBackColor(kPanelGrey);
    PictureNext = new frame::DrawSurface(PictureStatusBar);
    PictureNext->SetBackColor(kPanelGrey);
    PictureNext->setGeometry(1, 34, kStatusBarWidth, kPreviewHeight);
    PictureNext->SetSurfaceSize(kStatusBarWidth, kPreviewHeight);
    PictureNext->Clear();

    const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
    frame::StatusPanelLook look;
    look.headingFont = LabelFont(PictureStatusBar->font(), 9.75);
    look.valueFont = LabelFont(PictureStatusBar->font(), 12);
    look.headingColour = kHeadText;
    look.valueColour = kValueText;
    look.headingAlignment = centre;
    look.valueAlignment = Qt::AlignRight | Qt::AlignVCenter;
    look.fitWidth = quadrelle::kStatusBarWidth;
    const QString zero = QStringLiteral("0");
    BuildStatusPanel(PictureStatusBar, look,
                     {
                         {&LabelNextHead, "", tr("Next"), {2, 11, 60, 17}, false, {}},
                         {&LabelScoreHead, "", tr("Score"), {4, 102, 58, 17}, false, {}},
                         {&LabelScore, "", zero, {4, 118, 51, 17}, true, tr("Score")},
                         {&LabelLevelHead, "", tr("Level"), {7, 151, 53, 17}, false, {}},
                         {&LabelLevel, "", zero, {27, 167, 28, 17}, true, tr("Level")},
                         {&LabelLinesHead, "", tr("Lines"), {9, 200, 53, 17}, false, {}},
                         {&LabelLines, "", zero, {27, 216, 28, 17}, true, tr("Lines")},
                         {&Label1, "", tr("High"), {-7, 260, 60, 17}, false, {}},
                         {&LabelHiScoreHead, "", tr("Score"), {3, 273, 60, 17}, false, {}},
                         //: The best score of the list, as a screen reader names it.
                         {&LabelHiScore, "", zero, {-2, 290, 57, 17}, true, tr("High score")},
                     });

    LabelMessage = new QLabel(PictureBg);
    LabelMessage->setGeometry(0, 88, 10, 48);
    QPalette messagePalette = LabelMessage->palette();
    messagePalette.setColor(QPalette::WindowText, kValueText);
    LabelMessage->setPalette(messagePalette);
    LabelMessage->setFont(LabelFont(LabelMessage->font(), 24));
    LabelMessage->setAlignment(centre);
    LabelMessage->hide();

    // For screen readers: what the well, the preview and the panel show; the numbers are values.
    frame::Describe(PictureBg, tr("Well"),
                    tr("The well, 10 squares wide and 20 deep, where the pieces fall"));
    frame::Describe(PictureNext, tr("Next piece"), tr("The piece that falls after the current one"));
    frame::Describe(PictureStatusBar, tr("Status"), tr("Score, level, erased rows and high score"));

    LabelBW0 = new QLabel(tr("A game by "), Background);
    LabelBW = new QLabel(QStringLiteral("Quillbyte"), Background);
    for (QLabel* label : {LabelBW0, LabelBW}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(176, 176, 176));
        label->setPalette(palette);
        label->adjustSize();
    }
    LabelBW->setCursor(Qt::PointingHandCursor);
    LabelBW->installEventFilter(this);
}

void FormPlunko::BuildMenus() {
    QMenu* game = menuBar()->addMenu(tr("&Game"));
    Start = game->addAction(tr("&Start"), this, &FormPlunko::Start_Click);
    MenuPause = game->addAction(tr("&Pause"), this, &FormPlunko::MenuPause_Click);
    MenuPause->setCheckable(true);
    Exit = game->addAction(tr("&Exit"), this, &FormPlunko::Exit_Click);

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    QStringList levels;
    for (const char* caption : kLevelCaptions)
        levels << tr(caption);
    StartLevel = AddLevelMenu(options, tr("Start &Level"), levels);
    MenuSound = options->addAction(tr("&Sound"), this, &FormPlunko::MenuSound_Click);
    MenuSound->setCheckable(true);
    AutoUpload = options->addAction(tr("&AutoUpload"), this, &FormPlunko::AutoUpload_Click);
    AutoUpload->setCheckable(true);
    Controls().AddMenuEntry(options);

    QMenu* highscores = menuBar()->addMenu(tr("&Highscores"));
    TopTen = highscores->addAction(tr("&Local Highscores..."), this, &FormPlunko::TopTen_Click);
    ClearHighscores =
        highscores->addAction(tr("&Clear Highscores"), this, &FormPlunko::ClearHighscores_Click);
    UploadBestScore =
        highscores->addAction(tr("&Upload Highscores..."), this, &FormPlunko::UploadBestScore_Click);
    globalhighscores =
        highscores->addAction(tr("&Global Highscores..."), this, &FormPlunko::globalhighscores_Click);

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    menuAbout = helpMenu->addAction(tr("&About"), this, &FormPlunko::menuAbout_Click);
    help = helpMenu->addAction(tr("&Instructions"), this, &FormPlunko::help_Click);
}

void FormPlunko::InitGame() {
    m_options = frame::ReadOptions(Settings(), kProgram);
    Session().SetUpSound(Sound(), MenuSound, m_options.Sound);
    m_engine->SetStartLevel(m_options.StartLevel);
    LoadControls();
    Scores().Load(Settings());

    CheckLevelMenu(m_options.StartLevel);
    AutoUpload->setChecked(m_options.AutoUpload);

    m_engine->ResetGame();
    ShowMessage(QString());
    Session().RestoreWindow(m_options, QSize(kDesignWidth, kDesignHeight));
}

// ---- Clock ----

void FormPlunko::StartClock(int intervalMs) {
    Session().StartClock(intervalMs);
}

void FormPlunko::StopClock() {
    Session().StopClock();
}

void FormPlunko::Tick() {
    m_engine->TimerHandler();
}

void FormPlunko::GameOver() {
    Session().GameOver();
}

bool FormPlunko::SettleGameOver() {
    return Session().SettleGameOver();
}

frame::GameWindow::FinishedGame FormPlunko::GameResult() const {
    return {m_engine->Score(), m_engine->GameStartLevel(), m_engine->Level()};
}

// ---- Pause and messages ----

void FormPlunko::SetPaused(bool p) {
    m_engine->SetPaused(p);
}

void FormPlunko::ShowPaused(bool paused) {
    MenuPause->setChecked(paused);
    // The design's pause leaves the well in view; the Modern set hides it, so a pause gives nothing away.
    PictureBg->SetVeiled(paused && Controls().bindings().Set() == frame::ControlSet::Modern);
}

void FormPlunko::ShowMessage(const QString& text) {
    LabelMessage->setText(text);
    LabelMessage->setVisible(!text.isEmpty());
    if (!text.isEmpty()) frame::Announce(PictureBg, text);
}

// ---- Layout and drawing ----

bool FormPlunko::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LabelBW && event->type() == QEvent::MouseButtonRelease) LabelBW_Click();
    return GameWindow::eventFilter(watched, event);
}

void FormPlunko::UseColourAid(bool on) {
    quadrelle::SetColourAid(on);
}

void FormPlunko::LayOutAndRedraw() {
    const int scaleWidth = Background->width(), scaleHeight = Background->height();
    Background->SetSurfaceSize(scaleWidth, scaleHeight);
    Background->Clear();

    m_layout =
        ComputeLayout({scaleWidth, scaleHeight, LabelBW0->width(), LabelBW->width(), LabelBW->height()});
    const Layout& l = m_layout;
    const bool visible = l.cellSize > 0;
    PictureBg->setGeometry(l.wellLeft, l.wellTop, std::max(1, l.wellWidth), std::max(1, l.wellHeight));
    PictureBg->SetSurfaceSize(l.wellWidth, l.wellHeight);
    PictureBg->Clear();
    PictureBg->setVisible(visible);
    PictureStatusBar->setGeometry(l.statusLeft, l.statusTop, l.statusWidth, std::max(1, l.statusHeight));
    PictureStatusBar->SetSurfaceSize(l.statusWidth, l.statusHeight);
    PictureStatusBar->Clear();
    PictureStatusBar->setVisible(visible);
    PictureStatusBar->Line(0, 0, 0, l.wellHeight, kEdgeGrey);

    LabelBW0->move(l.labelBW0Left, scaleHeight - 7 - LabelBW0->height());
    LabelBW->move(l.labelBWLeft, l.labelsTop);
    Background->Line(l.lineBWLeft, l.lineBWTop, l.lineBWRight, l.lineBWTop,
                     LabelBW->palette().color(QPalette::WindowText));

    LabelMessage->setGeometry(0, 88, std::max(1, l.wellWidth), LabelMessage->height());

    quadrelle::ShadeMargins(*Background, l, scaleWidth);
    // The well shown: the player's game, or the recorded game being watched.
    quadrelle::Engine& engine = Shown();
    engine.RedrawBoard();
    const GameState state = engine.State();
    if (state != GameState::Stopped && state != GameState::Idle) {
        engine.PaintNextBlock();
        // Only a piece still falling is shown again: in the other states it is already part of the board.
        if (state == GameState::Falling) engine.ShowFallingBlock();
    }
}

void FormPlunko::DrawCell(int16_t x, int16_t y, int32_t colour) {
    quadrelle::DrawCell(*PictureBg, x, y, colour, false, m_layout.cellSize);
}

void FormPlunko::DrawRowBar(int16_t row) {
    quadrelle::DrawRowBar(*PictureBg, row, m_layout.cellSize);
}

void FormPlunko::PaintNextBlock(const Matrix& next, int16_t entryY, int32_t colour) {
    quadrelle::PaintNextBlock(*PictureNext, next, entryY, colour, m_layout.cellSize, kStatusBarWidth);
}

void FormPlunko::ClearNextBox() {
    PictureNext->Clear();
}

void FormPlunko::ShowScore(int32_t score) {
    frame::SetValue(LabelScore, QString::number(score));
}
void FormPlunko::ShowHiScore(int32_t best) {
    // A best score that rises during a game is the player's new record.
    if (frame::SetValue(LabelHiScore, QString::number(best)) < best &&
        Shown().State() != GameState::Stopped && !Watching())
        frame::Announce(PictureBg, tr("New high score: %1").arg(best));
}
void FormPlunko::ShowLevel(int16_t level) {
    if (const int before = frame::SetValue(LabelLevel, QString::number(level)); before > 0 && level > before)
        frame::Announce(PictureBg, tr("Level %1").arg(level));
}
void FormPlunko::ShowLines(int16_t rows) {
    if (const int before = frame::SetValue(LabelLines, QString::number(rows)); rows > before)
        //: Told to a screen reader when full rows vanish; %1 is how many.
        frame::Announce(PictureBg, tr("Rows erased: %1").arg(rows - before));
}

void FormPlunko::FocusPlayArea() {
    PictureBg->setFocus();
}

// ---- Keys and questions ----

// A running game pauses, with the well hidden, while another program has the focus.
void FormPlunko::PauseOnFocusLoss() {
    const GameState state = m_engine->State();
    if (state != GameState::Stopped && state != GameState::Idle && !m_engine->Paused()) SetPaused(true);
}

void FormPlunko::Form_KeyDown(frame::KeyCode keyCode) {
    if (Watching()) return;
    m_engine->HandleKey(keyCode);
}

bool FormPlunko::AskNewGame() {
    return Ask(tr("Are you sure you want to start a new game"));
}

// ---- High scores ----

bool FormPlunko::Explorer4Present() const {
    return m_web->Explorer4Present();
}

int FormPlunko::CurrentPosition() const {
    return Scores().CurrentPosition();
}

void FormPlunko::SetCurrentPosition(int position) {
    Scores().SetCurrentPosition(static_cast<int16_t>(position));
}

void FormPlunko::CommitPendingName() {
    Scores().SaveName();
}

int32_t FormPlunko::BestStoredScore() {
    return Scores().BestScore();
}

// ---- Menus ----

void FormPlunko::Start_Click() {
    m_engine->Start();
}

void FormPlunko::MenuPause_Click() {
    SetPaused(!m_engine->Paused());
}

void FormPlunko::MenuLevel_Click(int level) {
    CheckLevelMenu(level);
    m_options.StartLevel = static_cast<int16_t>(level);
    // Takes effect at the next new game; the running game keeps its level.
    m_engine->SetStartLevel(m_options.StartLevel);
}

void FormPlunko::AutoUpload_Click() {
    m_options.AutoUpload = !m_options.AutoUpload;
    AutoUpload->setChecked(m_options.AutoUpload);
}

void FormPlunko::TopTen_Click() {
    Scores().ShowTopTen();
}

void FormPlunko::ClearHighscores_Click() {
    Scores().ClearHighscores();
}

void FormPlunko::UploadBestScore_Click() {
    m_web->UploadBestScore();
}

void FormPlunko::globalhighscores_Click() {
    m_web->globalhighscores();
}

void FormPlunko::LabelBW_Click() {
    m_web->LabelBW_Click();
}

void FormPlunko::menuAbout_Click() {
    dialogs::ShowAbout(frame::Program::Quadrelle, this, CurrentVersion(),
                       [this](const QString& doc, bool url) { return web::StartDoc(this, doc, url); });
}

void FormPlunko::help_Click() {
    dialogs::ShowInstructions(frame::Program::Quadrelle, this);
}

// ---- Shut-down ----

frame::Options FormPlunko::OptionsToWrite() {
    m_options.Sound = Sound().SoundOn();
    m_options.StartLevel = m_engine->StartLevel();
    return m_options;
}

}  // namespace quadrelle
