#pragma once

#include "app/TKenoMainForm.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "combsearch/SearchEngine.h"
#include "ProgramFixture.h"
#include "WaitingTask.h"
#include "Widgets.h"

#include <QComboBox>
#include <QTabWidget>
#include <memory>

// The main window after its start-up, the Combinaisons tab on screen; on the program's search
// engine, or on `engine` when one is given.
struct CombinaisonsWindow {
    MainWindowFixture f;
    CombinaisonsTab* tab = nullptr;
    bool ready = false;

    explicit CombinaisonsWindow(std::unique_ptr<CombEngine> engine = nullptr) {
        if (engine) f.session.SetMoteurComb(std::move(engine));
        if (!f.w.FormCreate()) return;
        tab = f.w.findChild<CombinaisonsTab*>();
        if (!tab) return;
        f.w.show();
        f.w.Pages()->setCurrentWidget(tab);
        ready = true;
    }
    template <typename T>
    T* Child(const char* name) const {
        return Widget<T>(tab, name);
    }
    // The program's search engine; only for a window made without a test engine.
    SearchEngine& Engine() { return *f.session.MoteurRecherche(); }
    void ChooseKind(int index) {
        QComboBox* combo = Child<QComboBox>(CombinaisonsTabNames::StudyKindBox);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void ChooseKind(StudyKind kind) { ChooseKind(int(kind)); }
};
