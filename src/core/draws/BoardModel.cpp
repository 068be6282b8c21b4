#include "draws/BoardModel.h"

#include "app/Scaling.h"
#include "app/Services.h"
#include "draws/Contrast.h"
#include "draws/DrawDates.h"

#include <QRegularExpression>
#include <algorithm>

bool IsSecondDraw(const DrawRecord& draw) {
    return draw.Date >= DrawRules::TwoDrawsFrom && draw.TirageDuJour == 2;
}

int FirstSelectableRow(const DrawTable& table, int count) {
    count = std::min(count, table.Count());
    int32_t previous = -1;
    const int32_t row = FindDrawByDate(table, BoardRules::PremiereDateSelectionnable, count, previous);
    return row >= 0 ? row : previous + 1;
}

bool IsDrawNumberKey(const QString& keyText) {
    return keyText.size() == 1 && keyText[0] >= u'0' && keyText[0] <= u'9';
}

std::optional<DrawNumberRow> RowFromDrawNumber(const QString& text, int count, int firstRow) {
    if (text.isEmpty() || count <= 0) return std::nullopt;
    bool ok = false;
    // Digits only reach the field; a value too long for an int is far past the last draw.
    long long value = text.toLongLong(&ok);
    if (!ok) value = text.startsWith(u'-') ? 0 : count + 1;
    DrawNumberRow r;
    const long long row = value - 1;
    if (row < firstRow) {
        r.Row = firstRow;
        r.FieldText = QString::number(firstRow + 1);
    } else if (row > count - 1) {
        r.Row = count - 1;
        r.FieldText = QString::number(count);
    } else {
        r.Row = static_cast<int>(row);
    }
    return r;
}

DateRow RowFromDate(const DrawTable& table, int count, int32_t dateKey, DrawOfDay choice) {
    count = std::min(count, table.Count());
    DateRow d;
    d.Row = FindDrawByDate(table, dateKey, count, d.Previous);
    if (d.Row < 0) return d;
    const bool second = IsSecondDraw(table.Row(d.Row));
    if (choice == DrawOfDay::Second && !second) {
        // Only the same day's second draw will do; otherwise the day's only draw is shown.
        const int next = d.Row + 1;
        if (next < count && table.Row(next).Date == dateKey && IsSecondDraw(table.Row(next)))
            d.Row = next;
        else
            d.ComboTo = DrawOfDay::Premier;
    } else if (choice == DrawOfDay::Premier && second) {
        // The first draw of that day is missing: its second draw is the only one to show.
        d.ComboTo = DrawOfDay::Second;
    }
    return d;
}

DrawChoiceChange DrawOfDayChange(const DrawTable& table, int32_t drawCount, const QString& editTirGlob,
                                 DrawOfDay choice, const QDate& pickerDate, int32_t tiragePrecedent) {
    DrawChoiceChange change;
    change.TiragePrecedent = tiragePrecedent;
    drawCount = std::min(drawCount, table.Count());
    int32_t shown = -1;
    int32_t day = 0;
    const QString field = editTirGlob.trimmed();
    if (field.isEmpty()) {
        if (!pickerDate.isValid()) return change;
        day = DateToInt(pickerDate);
    } else {
        bool ok = false;
        const int c = field.toInt(&ok);
        if (!ok || c < 1 || c > drawCount) return change;
        shown = c - 1;
        day = table.Row(shown).Date;
    }
    const DateRow d = RowFromDate(table, drawCount, day, choice);
    if (d.Row < 0) {
        change.TiragePrecedent = d.Previous;
        return change;
    }
    change.ComboTo = d.ComboTo;
    if (d.Row != shown) change.DrawNumberText = QString::number(d.Row + 1);
    return change;
}

std::vector<NumberTransition> MergeDrawNumbers(std::span<const int32_t> shown, std::span<const int32_t> next) {
    std::vector<NumberTransition> out;
    out.reserve(shown.size() + next.size());
    size_t i = 0, j = 0;
    while (i < shown.size() || j < next.size()) {
        if (j == next.size() || (i < shown.size() && shown[i] < next[j])) {
            out.push_back({shown[i], NumberChange::Removed, -1});
            ++i;
        } else if (i == shown.size() || next[j] < shown[i]) {
            out.push_back({next[j], NumberChange::Added, static_cast<int>(j)});
            ++j;
        } else {
            out.push_back({next[j], NumberChange::Kept, static_cast<int>(j)});
            ++i;
            ++j;
        }
    }
    return out;
}

NumberMask CommonNumbers(const DrawTable& table, int row) {
    if (row < 1 || row >= table.Count()) return {};
    return table.Mask(row) & table.Mask(row - 1);
}

BoardCounters CountBoard(const BoardState& board) {
    const NumberMask drawn = board.Tires();
    BoardCounters c;
    c.Nsel = board.Enfonces.Size();
    c.Tsel = MatchCount(board.Enfonces, drawn);
    c.Tcom = board.CommunsEnfonce ? MatchCount(board.Communs, drawn) : 0;
    return c;
}

int BoxNumber(const BoardState& board, int p) {
    if (board.AffichageInitial || p < 1 || p > 20) return 0;
    return board.NumerosAffiches[p - 1];
}

bool NumberVisibleOnHover(const BoardState& board, CounterHover hover, int n) {
    switch (hover) {
    case CounterHover::None: return true;
    case CounterHover::Nsel:
    case CounterHover::Tsel: return board.Enfonces.Has(n);
    case CounterHover::Tcom: return board.Tires().Has(n) && board.CommunsEnfonce && board.Communs.Has(n);
    }
    return true;
}

bool BoxVisibleOnHover(const BoardState& board, CounterHover hover, int p) {
    const int n = BoxNumber(board, p);
    switch (hover) {
    case CounterHover::None:
    case CounterHover::Nsel: return true;
    case CounterHover::Tsel: return n > 0 && board.Enfonces.Has(n);
    case CounterHover::Tcom: return n > 0 && board.CommunsEnfonce && board.Communs.Has(n);
    }
    return true;
}

MultiplierForm MultiplierFormFor(int32_t date) {
    if (date >= BoardRules::MultiplicateurQuatreDes) return MultiplierForm::Quatre;
    if (date >= BoardRules::MultiplicateurCinqDes) return MultiplierForm::Cinq;
    return MultiplierForm::Sept;
}

QStringList MultiplierItems(MultiplierForm form) {
    switch (form) {
    case MultiplierForm::Sept: return {"1", "2", "3", "4", "5", "10"};
    case MultiplierForm::Cinq: return {"2", "3", "5", "10"};
    case MultiplierForm::Quatre: return {"2", "3", "5"};
    }
    return {};
}

int MultiplierItemIndex(MultiplierForm form, int32_t m) {
    switch (form) {
    case MultiplierForm::Sept:
        if (m == 0 || m == 1) return 0;
        if (m >= 2 && m <= 5) return m - 1;
        return m == 10 ? 5 : -1;
    case MultiplierForm::Cinq:
    case MultiplierForm::Quatre:
        if (m >= 0 && m <= 2) return 0;
        if (m == 3) return 1;
        if (m == 4 || m == 5) return 2;
        return m == 10 && form == MultiplierForm::Cinq ? 3 : -1;
    }
    return -1;
}

QString JokerText(int32_t joker) {
    if (joker < 0 || joker > DrawRules::JokerMax) return {};
    const QString digits = QStringLiteral("%1").arg(joker, 7, 10, QLatin1Char('0'));
    QStringList parts;
    for (QChar c : digits) parts << QString(c);
    return parts.join(u'.');
}

QString ModeLabelText(const BoardState& board) {
    if (board.ModeGains) return QStringLiteral("Mode Gains");
    if (board.ModeNormal) return QStringLiteral("Mode Normal");
    return QStringLiteral("Mode Sélection");
}

void ModeLabelBlink::Start() { m_counter = 0; }

ModeLabelBlink::Step ModeLabelBlink::Tick(bool grillesVidesShown, bool labelVisible, bool modeVisible) {
    Step s;
    s.Label = grillesVidesShown ? Target::GrillesVides : Target::Mode;
    if (m_counter >= BoardRules::ClignotementsMode) {
        s.Visible = true;
        s.Stop = true;
        return s;
    }
    s.RestoreMode = grillesVidesShown && m_counter == 0 && !modeVisible;
    s.Visible = !labelVisible;
    ++m_counter;
    return s;
}

PressResult PressNumber(BoardState& board, int n, bool down) {
    if (n < 1 || n > DrawRules::NumberCount) return PressResult::Refused;
    if (down == board.Enfonces.Has(n)) return PressResult::Done;
    if (down) {
        if (!board.ModeNormal && board.NbNumerosCoches >= BoardRules::LimiteSaisieGrille) return PressResult::Refused;
        board.Enfonces.Set(n);
        ++board.NbNumerosCoches;
    } else {
        board.Enfonces.Clear(n);
        --board.NbNumerosCoches;
    }
    return PressResult::Done;
}

QString SelectionLine(const NumberMask& numbers) {
    QString line;
    numbers.ForEach([&](int index) { line += QStringLiteral("%1 ").arg(index + 1, 2, 10, QLatin1Char('0')); });
    return line + QStringLiteral(" (%1 N°)").arg(numbers.Size());
}

std::optional<InfoMessage> SelectionLineProblem(int count) {
    if (count <= 0)
        return InfoMessage{QStringLiteral("Aucun numéro choisi..."),
                           QStringLiteral("Utilisez la grille pour valider les numéros de votre choix libre.")};
    if (count < BoardRules::SelectionMin)
        return InfoMessage{QStringLiteral("Le choix libre actuel contient moins de 2 numéros..."),
                           QStringLiteral("Modifiez le pour qu'il contienne au moins 2 numéros")};
    if (count > BoardRules::SelectionMax)
        return InfoMessage{QStringLiteral("Le choix libre actuel contient plus de 55 numéros..."),
                           QStringLiteral("Modifiez le pour qu'il contienne au plus 55 numéros")};
    return std::nullopt;
}

std::vector<int> RandomNumbers(int count, RandomSource& random) {
    count = std::clamp(count, 0, DrawRules::NumberCount);
    std::vector<int> out;
    bool taken[DrawRules::NumberCount] = {};
    while (static_cast<int>(out.size()) < count) {
        const int i = random.Next(DrawRules::NumberCount) % DrawRules::NumberCount;
        if (i < 0 || taken[i]) continue;
        taken[i] = true;
        out.push_back(i + 1);
    }
    return out;
}

int CorrectCount(const QString& text) {
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok) return text.trimmed().isEmpty() ? 1 : DrawRules::NumberCount;
    return static_cast<int>(std::clamp<long long>(v, 1, DrawRules::NumberCount));
}

std::vector<int> ParseSelectionText(const QString& text) {
    const QString head = text.section(u' ', 0, 0, QString::SectionSkipEmpty);
    bool ok = false;
    const int count = head.toInt(&ok);
    const int colon = text.indexOf(u':');
    std::vector<int> out;
    if (!ok || count <= 0 || colon < 0) return out;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& token : text.mid(colon + 1).split(space, Qt::SkipEmptyParts)) {
        if (static_cast<int>(out.size()) >= count) break;
        const int n = token.toInt(&ok);
        if (ok && n >= 1 && n <= DrawRules::NumberCount && std::find(out.begin(), out.end(), n) == out.end())
            out.push_back(n);
    }
    return out;
}

QPoint NumberButtonPosition(int n, bool nouvelle, double echelleEcran) {
    const int i = n - 1;
    const int c = nouvelle ? i / 10 : i % 7;
    const int r = nouvelle ? i % 10 : i / 7;
    return {ScaleDesign(9 + 40 * c, echelleEcran), ScaleDesign(9 + 40 * r, echelleEcran)};
}

uint32_t PressedFontColor(const BoardState& board) {
    return board.CouleurNumerosCoches == BoardColors::SelectionMode ? board.CouleurCochesTheme
                                                                    : board.CouleurNumerosCoches;
}

uint32_t NumberLabelFont(uint32_t color) { return ReadableFont(color, BoardColors::NumberLabelGround); }

// The look's colours as designed, the font brought to a readable shade of itself on both ends of
// the gradient where a theme's colour would not read there.
static ButtonLook WithReadableFont(ButtonLook l) {
    l.Font = ReadableFont(ReadableFont(l.Font, l.Color), l.ColorTo);
    return l;
}

ButtonLook NumberButtonLook(const BoardState& board, int n) {
    const bool pressed = board.Enfonces.Has(n);
    const bool common = board.CommunsEnfonce && board.Communs.Has(n);
    ButtonLook l;
    if (board.ChoixLibreOuvert) {
        // Every number can be chosen while the mode is open.
        l.Enabled = true;
        l.Flat = false;
        l.Color = pressed ? BoardColors::PressedBox : BoardColors::Navy;
        l.ColorTo = pressed ? BoardColors::PressedBoxTo : BoardColors::NavyTo;
        l.Border = BoardColors::White;
        l.Font = pressed ? PressedFontColor(board) : BoardColors::White;
        return WithReadableFont(l);
    }
    if (board.Tires().Has(n)) {
        l.Enabled = true;
        l.Flat = !pressed;
        l.Color = pressed ? BoardColors::PressedBox : BoardColors::Navy;
        l.ColorTo = pressed ? BoardColors::PressedBoxTo : BoardColors::NavyTo;
        l.Border = pressed ? BoardColors::Black : BoardColors::White;
        l.Font = common ? BoardColors::Fuchsia : pressed ? PressedFontColor(board) : BoardColors::White;
        return WithReadableFont(l);
    }
    l.Enabled = false;
    l.Color = l.ColorTo = BoardColors::ButtonFace;
    if (pressed) {
        // A chosen number that is not drawn stays readable on the disabled button.
        l.Flat = true;
        l.Border = l.Font = board.CouleurTirage;
        return WithReadableFont(l);
    } else {
        l.Flat = false;
        l.Border = BoardColors::ButtonFace;
        l.Font = BoardColors::DisabledText;
    }
    return l;
}

ButtonLook DrawBoxLook(const BoardState& board, int n) {
    ButtonLook l;
    l.Enabled = true;
    const bool pressed = n > 0 && board.Enfonces.Has(n);
    const bool common = n > 0 && board.CommunsEnfonce && board.Communs.Has(n);
    l.Color = pressed ? BoardColors::PressedBox : BoardColors::Navy;
    l.ColorTo = pressed ? BoardColors::PressedBoxTo : BoardColors::NavyTo;
    l.Border = pressed ? BoardColors::Black : BoardColors::White;
    l.Font = common ? BoardColors::Fuchsia : pressed ? PressedFontColor(board) : BoardColors::White;
    return WithReadableFont(l);
}
