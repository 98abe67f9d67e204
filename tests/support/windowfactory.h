// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place tests build a main window: FormZephlon, quadrelle::FormPlunko or vantorel::FormPlunko, with
// a fixed random source, no sound, a fixed clock, and any question failing the test unless the test
// answers it.
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "frame/gamewindow.h"
#include "frame/program.h"
#include "frame/random.h"
#include "frame/soundcues.h"

namespace testsupport {

inline const QDateTime kFixedNow(QDate(2026, 12, 10), QTime(1, 2, 3));

// What a test sets on a window; what it leaves empty takes the test default.
struct WindowSetup {
    std::optional<frame::RandomSource> random = {};  // the program's fixed draw (below)
    frame::GameWindow::Asker ask = {};               // any question fails the test
    std::unique_ptr<frame::CueBackend> sound = {};   // silent
    std::function<QDateTime()> now = {};             // kFixedNow
    // Questions open the program's real message box, which the test answers.
    bool messageBoxes = false;
};

// The draw every random number of a test window is, unless the test gives a source.
inline double FixedDraw(frame::Program program) {
    switch (program) {
        case frame::Program::Zephlon:
            return 0.25;
        case frame::Program::Quadrelle:
            return 0.0;
        case frame::Program::Vantorel:
            return 0.3;
    }
    return 0.0;
}

inline bool UnexpectedQuestion(const QString&, const QString& question) {
    qFatal("unexpected question: %s", qPrintable(question));
    return false;
}

inline frame::WindowHooks TestHooks(frame::Program program, WindowSetup setup = {}) {
    frame::WindowHooks hooks;
    const double draw = FixedDraw(program);
    hooks.random = setup.random ? *setup.random : frame::RandomSource([draw] { return draw; });
    if (!setup.messageBoxes) hooks.ask = setup.ask ? std::move(setup.ask) : UnexpectedQuestion;
    hooks.sound = setup.sound ? std::move(setup.sound) : std::make_unique<frame::SilentCueBackend>();
    hooks.now = setup.now ? std::move(setup.now) : [] { return kFixedNow; };
    return hooks;
}

// A main window of the type asked for, with the test's hooks.
template <class Window>
std::unique_ptr<Window> MakeWindow(WindowSetup setup = {}) {
    return std::make_unique<Window>(TestHooks(Window::kProgram, std::move(setup)));
}

}  // namespace testsupport
