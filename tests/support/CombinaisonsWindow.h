#pragma once

#include "app/TKenoMainForm.h"
#include "comblists/CombinaisonsTab.h"
#include "combsearch/SearchCombEngine.h"
#include "combsearch/SearchEngine.h"
#include "ProgramFixture.h"

#include <QComboBox>
#include <QTabWidget>
#include <thread>

// A task that holds the engine until it is asked to stop.
class WaitingTask final : public EngineTask {
public:
    bool Run(TaskControl& c) override {
        while (!c.StopRequested()) std::this_thread::yield();
        return false;
    }
    void Complete(SearchEngine&, const TaskEnd&) override {}
};

// The main window after its start-up with the program's search engine, the Combinaisons tab on screen.
struct CombinaisonsWindow {
    MainWindowFixture f;
    CombinaisonsTab* tab = nullptr;
    bool ready = false;

    CombinaisonsWindow() {
        if (!f.w.FormCreate()) return;
        tab = f.w.findChild<CombinaisonsTab*>();
        if (!tab) return;
        f.w.show();
        f.w.PageControl1()->setCurrentWidget(tab);
        ready = true;
    }
    template <typename T>
    T* Child(const char* name) const {
        return tab->findChild<T*>(QString::fromLatin1(name));
    }
    SearchEngine& Engine() { return dynamic_cast<SearchCombEngine&>(f.session.MoteurComb()).Moteur(); }
    void ChooseKind(int index) {
        QComboBox* combo = Child<QComboBox>("ComboBox1");
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};
