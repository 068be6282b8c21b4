#include "app/WindowPlacement.h"

#include "app/Scaling.h"

#include <algorithm>

MainWindowPlace PlaceMainWindow(const QRect& workArea, const QMargins& frame, const QSize& scaledOuter,
                                const QSize& minimumInside) {
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize cut = scaledOuter.boundedTo(workArea.size()) - frameSize;
    const QSize inside = cut.expandedTo(minimumInside).expandedTo(QSize(0, 0));
    const QSize outer = inside + frameSize;
    const int x = workArea.x() + std::max(0, (workArea.width() - outer.width()) / 2);
    return {QRect(QPoint(x, workArea.y()), outer), inside};
}

void FrameFollower::Start() {
    m_following = true;
    m_placementsLeft = MaxPlacements;
}

void FrameFollower::Own(const QRect& place) {
    if (!m_positions.contains(place.topLeft())) m_positions.append(place.topLeft());
    if (!m_sizes.contains(place.size())) m_sizes.append(place.size());
}

void FrameFollower::Placed(const QMargins& frame, const QRect& place) {
    m_placedFor = frame;
    m_room = FrameRoom(frame);
    Own(place);
}

FrameStep FrameFollower::Next(const QMargins& frame, const QRect& now, WindowShowState state) {
    if (!m_following) return FrameStep::Stay;
    const bool normal = state == WindowShowState::Normal;
    // The places the window manager gives a maximised or minimised window are not the user's,
    // also when read once the window is restored, before its place comes back.
    if (!normal) Own(now);
    if (state == WindowShowState::Aside) return FrameStep::Stay;
    // Maximised, the window manager sizes the window within its frame: the layout follows a frame
    // that takes more room than it was laid out for, not one that leaves more (a maximised window
    // often loses its borders). Back in its normal state, the window stands where it was placed,
    // perhaps for another frame.
    const QSize room = FrameRoom(frame);
    const bool changed = normal ? frame != m_placedFor || room != m_room
                                : room.width() > m_room.width() || room.height() > m_room.height();
    if (changed) {
        if (m_placementsLeft <= 0) {
            m_following = false;
            return FrameStep::Stay;
        }
        --m_placementsLeft;
        if (normal) return FrameStep::Place;
        m_room = room;
        return FrameStep::LayOut;
    }
    if (normal && (!m_positions.contains(now.topLeft()) || !m_sizes.contains(now.size()))) m_following = false;
    return FrameStep::Stay;
}

QPoint KeepOnMonitor(const QRect& window, const QRect& workArea) {
    const int right = workArea.x() + workArea.width();
    const int bottom = workArea.y() + workArea.height();
    int x = std::min(window.x(), right - window.width());
    x = std::max(x, workArea.x());
    int y = std::min(window.y(), bottom - window.height());
    y = std::max(y, workArea.y());
    return {x, y};
}

QPoint CenteredPosition(const QSize& size, const QRect& owner, const QRect& workArea) {
    const QRect& around = owner.isValid() ? owner : workArea;
    const int x = around.x() + RoundHalfUp((around.width() - size.width()) / 2.0);
    const int y = around.y() + RoundHalfUp((around.height() - size.height()) / 2.0);
    return KeepOnMonitor(QRect(QPoint(x, y), size), workArea);
}

int DialogFontSize(double factor, int defaultFontSize) {
    return std::max(RoundHalfUp(DialogDesignFontSize * factor), defaultFontSize);
}

int DialogMinimumWidth(int fontSize) {
    return RoundHalfUp(static_cast<double>(DialogDesignMinimumWidth) * fontSize / DialogDesignFontSize);
}
