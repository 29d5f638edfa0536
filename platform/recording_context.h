#pragma once
// A device context that draws nothing and writes down every call instead. While it exists,
// the calls that take no device context (brushes, client size, paint frames) are written
// down too.

#include <map>
#include <string>
#include <vector>

#include "platform/device_context.h"
#include "platform/paint_capture.h"

class RecordingContext final : public DeviceContext {
  public:
    explicit RecordingContext(QSize clientSize);
    ~RecordingContext() override;

    void Record(const char* name, std::vector<long> args, long result, std::string text = {});
    long IdOf(HGDIOBJ object);
    // A deleted object's address may come back for a new one, which gets an id of its own.
    void Forget(HGDIOBJ object) { ids_.erase(object); }
    std::vector<GdiCall> TakeCalls() { return std::move(calls_); }

    HGDIOBJ SelectObject(HGDIOBJ object) override;
    COLORREF SetBkColor(COLORREF color) override;
    COLORREF SetTextColor(COLORREF color) override;
    DWORD MoveTo(int x, int y) override;
    DWORD GetTextExtent(LPCSTR text, int count) override;
    BOOL Rectangle(int left, int top, int right, int bottom) override;
    BOOL Ellipse(int left, int top, int right, int bottom) override;
    BOOL Polygon(const POINT* points, int count) override;
    BOOL LineTo(int x, int y) override;
    BOOL TextOut(int x, int y, LPCSTR text, int count) override;

  private:
    std::vector<GdiCall> calls_;
    std::map<HGDIOBJ, long> ids_;
    long nextId_ = 1;
};

// The recording going on right now, or null.
RecordingContext* ActiveRecording();
