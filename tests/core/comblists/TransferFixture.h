#pragma once

#include "../../support/DrawTestSupport.h"
#include "../../support/FakeCombEngine.h"
#include "CombFixture.h"
#include "comblists/CombLists.h"
#include "comblists/ListTransfers.h"
#include "draws/DrawData.h"

#include <random>
#include <vector>

// Lists and draws for the transfer tests: a draw table of `draws` draws, interval 1..draws.
struct TransferFixture {
    CombLists lists;
    DrawData draws;
    FakeCombEngine engine;

    explicit TransferFixture(int drawCount = 100) {
        std::mt19937 rng(7);
        draws.DrawTable = drawtest::RandomTable(drawCount, rng);
        draws.TirageInf = 1;
        draws.TirageSup = drawCount;
        lists.ListeComb.Reset(StandardRanks().Layout(ModeStockage::PremierRang, 0), Intervalle{1, drawCount});
    }

    static const CombLayout& Layout(int k, ModeStockage mode = ModeStockage::PremierRang) {
        return StandardRanks().Layout(mode, k);
    }
    // A record of k consecutive numbers from `first`, its main count `nbFois`.
    static std::vector<qint16> Comb(const CombLayout& layout, int first, int nbFois = 0) {
        std::vector<int> numbers;
        for (int i = 0; i < layout.K; ++i) numbers.push_back(first + i);
        return Record(layout, numbers, {{layout.K, CombRank{qint16(nbFois), 0, 0, 0, 0}}});
    }
    // Fills a list with `count` records numbered by their main count 0..count-1.
    void Fill(ListeId id, const CombLayout& layout, int count, Intervalle interval) {
        CombList& list = ListOf(lists, id);
        list.Reset(layout, interval);
        for (int i = 0; i < count; ++i) list.Append(Comb(layout, 1 + i % 50, i));
        if (id == ListeId::Principale) {
            draws.TirageInf = interval.Inf;
            draws.TirageSup = interval.Sup;
        }
    }
    // The main counts of a list's entries, in order: which records it holds.
    std::vector<int> Ids(ListeId id) const {
        const CombList& list = ListOf(lists, id);
        std::vector<int> ids;
        for (qsizetype i = 0; i < list.Count(); ++i) ids.push_back(list.MainRank(i).NbFois);
        return ids;
    }
};
