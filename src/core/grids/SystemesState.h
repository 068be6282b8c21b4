#pragma once

#include "app/Folders.h"
#include "app/Outcome.h"
#include "grids/Catalogue.h"
#include "grids/SelectionSysteme.h"
#include "grids/Systeme.h"

#include <QString>
#include <QStringList>

// The state of the Systèmes tab: the catalogue shown and its chosen line, the selection grid and
// the system in memory.
struct SystemesState {
    int CatalogueK = Catalogue::MinK;  // the size of the catalogue shown
    QStringList Lignes;                // its lines, as the file has them
    int LigneCourante = -1;            // the chosen line, -1 when none
    SystemeParams Params;              // the chosen line's fields; the first system of size 2 until one is chosen
    SelectionSysteme Selection;
    SystemeEnMemoire Memoire;

    // The catalogue of size k replaces the lines, the first line becoming the current one (it is
    // not read: see ChoisirLigne). A file that cannot be read changes nothing.
    Outcome ChargerCatalogue(const Folders& folders, int k);
    // The fields of line `index` become Params, all or nothing; the selection grid and the system
    // in memory are not touched.
    Outcome ChoisirLigne(int index);
};

// The grid the viewer shows for the number typed: 0-based, empty and "0" giving the first and a
// number above G the last.
int GrilleVisualisee(const QString& typed, int g);
