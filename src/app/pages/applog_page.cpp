/*
 * Lays out the application log page, with the log view taking the free height above a single row
 * of controls. The controls are children of the page, which deletes them with itself, and their
 * commands are connected at the end of the constructor.
 */
#include "app/pages/applog_page.h"

#include "app/app_log.h"
#include "app/pages/page_parts.h"
#include "app/widgets/spin_edit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace skalorin::app {

AppLogPage::AppLogPage(TForm1 &frame, Desktop &desktop, QWidget *parent)
    : QWidget(parent), AppLog(new AppLogView("AppLog", this)),
      btnSaveApplog(makeButton("btnSaveApplog", this)), btnDelAppLog(makeButton("btnDelAppLog", this)),
      cbReduced(makeCheck("cbReduced", this)), speBlockNum(new SpinEdit("speBlockNum", 1, 100000, 1, this)),
      btnShowHex(makeButton("btnShowHex", this)), cbHighLight(makeCheck("cbHighLight", this)), frame_(frame),
      desktop_(desktop) {
  setObjectName(QStringLiteral("tabAppLog"));
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(btnSaveApplog);
  buttons->addWidget(btnDelAppLog);
  buttons->addSpacing(16);
  buttons->addWidget(cbReduced);
  buttons->addWidget(cbHighLight);
  buttons->addStretch();
  buttons->addWidget(speBlockNum);
  buttons->addWidget(btnShowHex);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(AppLog, 1);
  layout->addLayout(buttons);
  // Has to follow the creation of the controls, since it connects to the save and delete buttons
  // and the highlight box.
  connectCommands();
}

} // namespace skalorin::app
