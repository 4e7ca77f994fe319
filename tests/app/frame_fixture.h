#pragma once

#include "app/app_log.h"
#include "app/tform1.h"
#include "support/fake_desktop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

// Every test starts with an empty home folder: no settings file of an earlier test.
class FrameTest : public testing::Test {
protected:
  void SetUp() override { QFile::remove(skalorin::app::TForm1::settingsFileName()); }
  void TearDown() override {
    form.reset();
    QFile::remove(skalorin::app::TForm1::settingsFileName());
  }

  // A new main window, shown as the main block shows it, on a desktop the test scripts
  // (`desktop` stays valid while the window lives). setUp scripts what the window reads of the
  // desktop while it is made (the manual's folder, the clock).
  skalorin::app::TForm1 &open(QStringList arguments = {},
                              const std::function<void(FakeDesktop &)> &setUp = {}) {
    auto fake = std::make_unique<FakeDesktop>();
    if (setUp)
      setUp(*fake);
    desktop = fake.get();
    form = std::make_unique<skalorin::app::TForm1>(std::move(arguments), std::move(fake));
    form->show();
    return *form;
  }

  template <class T> T *find(const char *name) const {
    T *w = form->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  std::unique_ptr<skalorin::app::TForm1> form;
  FakeDesktop *desktop = nullptr;
};
