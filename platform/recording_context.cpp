/*
 * Appends a GdiCall for each drawing call instead of painting, with its arguments, result and any
 * text. Calls that change or read the context's state go to the DeviceContext base first, so the
 * result recorded is the one the caller gets. A pointer shared by the whole file names the
 * recording in progress, which is how code without a device context finds it.
 */
#include "platform/recording_context.h"

#include <string>

namespace {

RecordingContext* active = nullptr;

constexpr long kStockIdBase = 1000;

// The count is in bytes and the text needs no terminator; null text or a count of zero or less
// gives an empty string.
std::string Utf8Of(LPCSTR text, int count) {
    return text && count > 0 ? std::string(text, static_cast<std::size_t>(count)) : std::string();
}

}  // namespace

RecordingContext* ActiveRecording() {
    return active;
}

// The latest recording takes over as the active one; an earlier one is not reinstated when it
// ends.
RecordingContext::RecordingContext(QSize clientSize) : DeviceContext(clientSize) {
    active = this;
}

RecordingContext::~RecordingContext() {
    if (active == this) active = nullptr;
}

void RecordingContext::Record(const char* name, std::vector<long> args, long result,
                              std::string text) {
    calls_.push_back(GdiCall{name, std::move(args), std::move(text), result});
}

// Null is 0, stock objects are 1000 plus their index, and others count up from 1 in the order
// first seen, so the numbers do not depend on addresses.
long RecordingContext::IdOf(HGDIOBJ object) {
    if (!object) return 0;
    if (IsStockObject(object)) return kStockIdBase + object->stockIndex;
    const auto [entry, added] = ids_.try_emplace(object, nextId_);
    if (added) ++nextId_;
    return entry->second;
}

HGDIOBJ RecordingContext::SelectObject(HGDIOBJ object) {
    // Numbered before the previous object: if both are new, the selected one gets 1 and the
    // previous one 2.
    const long id = IdOf(object);
    HGDIOBJ previous = DeviceContext::SelectObject(object);
    Record("SelectObject", {id}, IdOf(previous));
    return previous;
}

COLORREF RecordingContext::SetBkColor(COLORREF color) {
    const COLORREF previous = DeviceContext::SetBkColor(color);
    Record("SetBkColor", {static_cast<long>(color)}, static_cast<long>(previous));
    return previous;
}

COLORREF RecordingContext::SetTextColor(COLORREF color) {
    const COLORREF previous = DeviceContext::SetTextColor(color);
    Record("SetTextColor", {static_cast<long>(color)}, static_cast<long>(previous));
    return previous;
}

DWORD RecordingContext::MoveTo(int x, int y) {
    const DWORD previous = DeviceContext::MoveTo(x, y);
    Record("MoveTo", {x, y}, static_cast<long>(previous));
    return previous;
}

DWORD RecordingContext::GetTextExtent(LPCSTR text, int count) {
    const DWORD extent = DeviceContext::GetTextExtent(text, count);
    Record("GetTextExtent", {count}, static_cast<long>(extent), Utf8Of(text, count));
    return extent;
}

BOOL RecordingContext::Rectangle(int left, int top, int right, int bottom) {
    Record("Rectangle", {left, top, right, bottom}, TRUE);
    return TRUE;
}

BOOL RecordingContext::Ellipse(int left, int top, int right, int bottom) {
    Record("Ellipse", {left, top, right, bottom}, TRUE);
    return TRUE;
}

BOOL RecordingContext::Polygon(const POINT* points, int count) {
    // Points are flattened with the count last: (1,2) and (3,4) give 1, 2, 3, 4, 2. Null points
    // leave just the count.
    std::vector<long> args;
    for (int i = 0; points && i < count; ++i) {
        args.push_back(points[i].x);
        args.push_back(points[i].y);
    }
    args.push_back(count);
    const BOOL result = points && count >= 2 ? TRUE : FALSE;
    Record("Polygon", std::move(args), result);
    return result;
}

BOOL RecordingContext::LineTo(int x, int y) {
    // Nothing is drawn, but the position must still move as a drawn line would move it.
    SetPosition(QPoint(x, y));
    Record("LineTo", {x, y}, TRUE);
    return TRUE;
}

BOOL RecordingContext::TextOut(int x, int y, LPCSTR text, int count) {
    Record("TextOut", {x, y, count}, TRUE, Utf8Of(text, count));
    return TRUE;
}
