#pragma once

#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "app/Services.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

// A dialog service that records every call and answers from a script (100 when the script is empty).
class FakeDialogService final : public DialogService {
public:
    struct Call {
        QString kind, instruction, title, content;
        QStringList over = {};  // the questions still open under this box, by their instruction
    };
    std::vector<Call> calls;
    std::deque<int> answers;
    // Called as each box is shown, to look at the program as the box meets it.
    std::function<void()> onShow;

    void ShowInfoDialog(const QString& i, const QString& t, const QString& c) override {
        calls.push_back({"info", i, t, c, m_open});
        if (onShow) onShow();
    }
    int AskOkCancel(const QString& i, const QString& t, const QString& c) override { return Record("okcancel", i, t, c); }
    int AskYesNo(const QString& i, const QString& t, const QString& c) override { return Record("yesno", i, t, c); }
    int AskYesNoCancel(const QString& i, const QString& t, const QString& c) override {
        return Record("yesnocancel", i, t, c);
    }
    int AskQuitNow(const QString& i, const QString& t, const QString& c) override { return Record("quitnow", i, t, c); }
    // A question withdrawn as it is asked is not shown; one withdrawn while shown (by what onShow
    // runs) gives DialogResult::Retiree whatever the script says.
    int AskOkCancelUnless(const QString& i, const QString& t, const QString& c,
                          const QuestionWithdrawal& withdrawal) override {
        if (withdrawal.IsWithdrawn()) return DialogResult::Retiree;
        calls.push_back({"okcancel", i, t, c, m_open});
        m_open << i;
        {
            QObject closing;
            QObject::connect(&withdrawal, &QuestionWithdrawal::Withdrawn, &closing, [this, i] { m_open.removeOne(i); });
            if (onShow) onShow();
        }
        if (withdrawal.IsWithdrawn()) return DialogResult::Retiree;
        m_open.removeOne(i);
        return Next();
    }
    // Answered from `logins` (none left, or none: "Annuler"); the user proposed is kept in `users`.
    std::deque<std::optional<std::pair<QString, QString>>> logins;
    QStringList users;
    std::optional<PrintLogin> AskLogin(const QString& i, const QString& t, const QString& c, const QString& user,
                                       const QuestionWithdrawal& withdrawal) override {
        if (withdrawal.IsWithdrawn()) return std::nullopt;
        calls.push_back({"login", i, t, c, m_open});
        users << user;
        m_open << i;
        {
            QObject closing;
            QObject::connect(&withdrawal, &QuestionWithdrawal::Withdrawn, &closing, [this, i] { m_open.removeOne(i); });
            if (onShow) onShow();
        }
        if (!withdrawal.IsWithdrawn()) m_open.removeOne(i);
        std::optional<std::pair<QString, QString>> typed;
        if (!logins.empty()) {
            typed = logins.front();
            logins.pop_front();
        }
        if (!typed || withdrawal.IsWithdrawn()) return std::nullopt;
        QString password = typed->second;
        return PrintLogin{typed->first, SecretBytes::FromText(password)};
    }

private:
    int Record(const char* kind, const QString& i, const QString& t, const QString& c) {
        calls.push_back({kind, i, t, c, m_open});
        m_open << i;
        if (onShow) onShow();
        m_open.removeOne(i);
        return Next();
    }
    int Next() {
        if (answers.empty()) return DialogResult::Premier;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    QStringList m_open;  // the questions open now
};

class FixedClock final : public Clock {
public:
    QDateTime now = QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    QDateTime NowUtc() const override { return now; }
};

// Replays a list of values for Next(n), each taken modulo n; then repeats the last one.
class ScriptedRandom final : public RandomSource {
public:
    std::vector<int> values;
    size_t position = 0;
    void Seed(unsigned) override {}
    int Next(int n) override {
        if (values.empty() || n <= 0) return 0;
        const int v = values[std::min(position, values.size() - 1)];
        ++position;
        return v % n;
    }
};

class FakeLauncher final : public Launcher {
public:
    QStringList opened, started;
    QList<QStringList> startedArguments;
    bool succeed = true;
    QStringList failing;  // documents that do not open even when the others do
    bool OpenDocument(const QString& path) override {
        opened << path;
        return succeed && !failing.contains(path);
    }
    bool StartProgram(const QString& program, const QStringList& arguments) override {
        started << program;
        startedArguments << arguments;
        return succeed;
    }
};

// Answers the file dialogs from a script of paths (an empty path, or none left, is a cancel) and
// records what each dialog was asked.
class FakeFileDialogService final : public FileDialogService {
public:
    struct Call {
        QString kind, title, folder, filter, suffix;
        int filterIndex = 1;
    };
    std::vector<Call> calls;
    std::deque<QString> answers;

    QString OpenFileName(const QString& t, const QString& f, const QString& filter, int index) override {
        calls.push_back({"open", t, f, filter, QString(), index});
        return Next();
    }
    QString SaveFileName(const QString& t, const QString& f, const QString& filter, const QString& suffix,
                         int index) override {
        calls.push_back({"save", t, f, filter, suffix, index});
        return Next();
    }
    // The filter picked: the next of `filterAnswers`, else the one preselected.
    SaveChoice SaveFileChoice(const QString& t, const QString& f, const QString& filter, const QString& suffix,
                              int index) override {
        calls.push_back({"save", t, f, filter, suffix, index});
        SaveChoice choice{Next(), index};
        if (!filterAnswers.empty()) {
            choice.FilterIndex = filterAnswers.front();
            filterAnswers.pop_front();
        }
        if (choice.Path.isEmpty()) choice.FilterIndex = 0;
        return choice;
    }
    std::deque<int> filterAnswers;

private:
    QString Next() {
        if (answers.empty()) return QString();
        const QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Records the index of every sound played.
class FakeSoundPlayer final : public SoundPlayer {
public:
    std::vector<int> played;
    void Play(int soundIndex) override { played.push_back(soundIndex); }
};
