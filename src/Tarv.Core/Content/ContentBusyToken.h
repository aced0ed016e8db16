#pragma once
// A busy mark of the content preparer: while one is open the download progress view stays
// shown between preparations; disposing the last hides it (at once or after 0.75 seconds).
// Owned by: the flow that took it (a scene opening, a transition). Thread: main thread.

namespace Tarv::Core {

class ContentBusyToken {
 public:
  explicit ContentBusyToken(bool hideImmediately) : hideImmediately_(hideImmediately) {}
  ContentBusyToken(const ContentBusyToken&) = delete;
  ContentBusyToken& operator=(const ContentBusyToken&) = delete;
  // A token dropped undisposed ends its mark all the same.
  ~ContentBusyToken() { Dispose(); }

  // Ends the mark (first call only).
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  bool HideImmediately() const { return hideImmediately_; }

 private:
  bool hideImmediately_;
  bool disposed_ = false;
};

}  // namespace Tarv::Core
