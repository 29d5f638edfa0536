#include "result_session.h"

#include "platform/qt_bridge.h"
#include "platform/window_handle.h"
#include "reading/pair_rules.h"
#include "tests/support/popup_wait.h"

namespace {

class BareReading : public TWindowsObject, public PairReading {
  public:
    BareReading(int score, char yearMatch)
        : TWindowsObject(nullptr), PairReading{static_cast<std::int16_t>(score), yearMatch} {}
};

}  // namespace

void ResultSessionTest::TearDown() {
    EXPECT_EQ(CancelPopupWaits(), 0) << "a menu the test waited for never came";
    ProgramTest::TearDown();
}

void ResultSessionTest::AtResult(const char* own, const char* partner,
                                 std::function<void(QWidget&)> act) {
    bool reached = false;
    WhenModal(QStringList{kEntryDialog, kEntryWithOwnDialog}, [&](QWidget& entry) {
        if (own) TypeInto(entry, kOwnBirthdateId, own);
        TypeInto(entry, kPartnerBirthdateId, partner);
        WhenModal(kResultDialog, [&](QWidget& result) {
            reached = true;
            act(result);
            Click(result, IDOK);
        });
        PressKey(entry, Qt::Key_Return);
    });
    PressCompatibility();
    EXPECT_TRUE(reached) << "no result for " << partner;
}

Tdiasub& ResultOf(QWidget& window) {
    auto* dialog = dynamic_cast<Tdiasub*>(WindowOfWidget(&window)->object);
    if (!dialog) throw std::logic_error("not the result dialog");
    return *dialog;
}

QImage BarePicture(int score, char yearMatch) {
    BareReading owner(score, yearMatch);
    auto* dialog = new Tdiasub(&owner, kResultDialog);  // owned by `owner`
    EXPECT_TRUE(dialog->Create());
    return RenderedPicture(*dialog);
}
