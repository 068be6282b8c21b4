#pragma once

#include "app/Scaling.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the program's windows open and how large the dialogs' text is.

// The main window's place: `Outer` its frame, title bar included; `Inside` what the window itself
// is resized to.
struct MainWindowPlace {
    QRect Outer;
    QSize Inside;
};

// The scaled outer size cut to the work area, the frame taken out of it, at the top of the area and
// centred across it. The inside never goes below its minimum: a window that then outgrows the area
// keeps its title bar on the area's top and left edges.
MainWindowPlace PlaceMainWindow(const QRect& workArea, const QMargins& frame, const QSize& scaledOuter,
                                const QSize& minimumInside);

// How the window stands when it reads its frame: in its normal state, maximised (the window
// manager sizes it within its frame), or minimised or full screen (no frame shown).
enum class WindowShowState { Normal, Maximised, Aside };

// What a reading asks of the window: nothing, to be laid out again for its frame where the frame
// changed its room (the window manager keeps its place), or that and placed again.
enum class FrameStep { Stay, LayOut, Place };

// After its first show the main window follows its window manager's frame: a window manager frames
// a window only once it is mapped, and some report a provisional frame before the real one. Each new
// frame places the window again, until the user moves or resizes it. While maximised, the window
// is only laid out again, for a frame that takes more room than it was laid out for; minimised, it
// waits: back in its normal state, it is placed for the frame it then has. A window's place is read
// as the rectangle of its inside on the screen; a frame's room is FrameRoom's.
class FrameFollower {
public:
    // A window manager whose frame keeps changing is followed this many times.
    static constexpr int MaxPlacements = 8;

    // Following starts once the window is shown (and placed, unless it starts maximised).
    void Start();
    bool Following() const { return m_following; }
    // A place the window took through the program itself: where it stood before it was placed,
    // where it was resized to a new minimum, where it reckons it stands before the window manager
    // tells it.
    void Own(const QRect& place);
    // The window was placed for `frame`: its inside goes to `place`.
    void Placed(const QMargins& frame, const QRect& place);
    // What the window reads of itself at an event, and what it is to do. In its normal state with
    // the frame it was placed for, a position or a size the program never gave it is the user's:
    // from then on the window stays where the user puts it.
    FrameStep Next(const QMargins& frame, const QRect& now, WindowShowState state);

private:
    bool m_following = false;
    int m_placementsLeft = 0;
    QMargins m_placedFor;
    QSize m_room = FrameRoom(QMargins());  // the frame's room the window is laid out for
    QList<QPoint> m_positions;
    QList<QSize> m_sizes;
};

// Moves a window of the given rectangle into the work area; a window larger than the area ends
// with its left or top edge on the area's edge.
QPoint KeepOnMonitor(const QRect& window, const QRect& workArea);

// Top-left of a window of `size` centred on `owner` (the main window, or the work area itself
// when there is none yet), then kept inside the work area.
QPoint CenteredPosition(const QSize& size, const QRect& owner, const QRect& workArea);

// The message dialogs are laid out for a 12-point font at factor 1 (EchelleFonte x EchelleDialogue).
inline constexpr int DialogDesignFontSize = 12;
inline constexpr int DialogDesignMinimumWidth = 400;

// RoundHalfUp(12 x factor), never below the application's default size, so that a small screen
// never makes the messages harder to read than the rest of the desktop.
int DialogFontSize(double factor, int defaultFontSize);

// The minimum width follows the font actually used, so a font raised to the default keeps its room.
int DialogMinimumWidth(int fontSize);
