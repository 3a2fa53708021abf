/*
 * Shows the privacy window, saves a picture of it, and logs its sizes.
 */
#include "TestSupport.h"
#include "patients/TfrmPrivacy.h"
TEST(TmpGrab, Windows)
{
    TfrmPrivacy b; b.show(); Process(); b.grab().save("/tmp/prints_privacy.png"); qInfo() << b.size() << b.minimumSizeHint();
}
