// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/forminstructions.h"

#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/dialoglook.h"
#include "dialogs/maker.h"
#include "frame/programprofile.h"

namespace dialogs {

namespace {
constexpr int kParagraphWidth = 400;
}

FormInstructions::FormInstructions(frame::Program program, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInstructions"));
    //: The help window's title; %1 is the game's name.
    setWindowTitle(tr("%1 - Instructions").arg(frame::ProgramName(program)));
    setModal(true);
    ApplyDialogLook(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 14, 20, 18);
    layout->setSpacing(2);

    const frame::ProgramProfile& profile = frame::Profile(program);
    if (*profile.introduction) {
        AddHeading(tr("Introduction"));
        AddParagraph(tr(profile.introduction));
    }
    AddKeyLines();
    AddHeading(tr("Scoring"));
    for (const char* line : profile.scoringLines)
        AddLine(tr(line));
    if (!profile.webHelp) return;
    AddHeading(tr("Web Highscores"));
    const QString site = QLatin1String(kMakerSite);
    AddParagraph(
        tr("Make sure you are connected to the internet when uploading and viewing scores "
           "from a score server."));
    AddParagraph(tr("Visit %1 for a list of working score servers.").arg(site));
    AddParagraph(
        tr("The global highscores are shown inside the game by an embedded web browser, "
           "so please install Internet Explorer 4 (on Linux: the Qt WebEngine "
           "component, package libqt6webenginewidgets6). It can be downloaded free of "
           "charge from your distribution's package archive."));
}

void FormInstructions::AddHeading(const QString& text) {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    if (layout->count() > 0) layout->addSpacing(10);
    layout->addWidget(MakeHeading(text, this));
}

void FormInstructions::AddLine(const QString& text) {
    layout()->addWidget(MakeTextLine(text, this));
}

void FormInstructions::AddParagraph(const QString& text) {
    layout()->addWidget(MakeParagraph(text, kParagraphWidth, this));
}

void FormInstructions::AddKeyLines() {
    AddHeading(tr("Key Control"));
    AddLine(tr("Move Left with CURSOR LEFT key"));
    AddLine(tr("Move Right with CUROR RIGHT key"));
    AddLine(tr("Rotate with CURSOR UP key"));
    AddLine(tr("Sink with CURSOR DOWN key"));
    AddLine(tr("Drop with CONTROL or INSERT key"));
}

void ShowInstructions(frame::Program program, QWidget* mainWindow) {
    auto* page = mainWindow->findChild<FormInstructions*>(QString(), Qt::FindDirectChildrenOnly);
    if (!page) page = new FormInstructions(program, mainWindow);
    if (page->isVisible()) return;
    ShowModal(page, mainWindow);
}

}  // namespace dialogs
