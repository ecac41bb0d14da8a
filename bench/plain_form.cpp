#include "bench/plain_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "model/diagnosis_catalogue.h"
#include "platform/qt_text.h"
#include "res/dialog_template.h"
#include "res/frame_resources.h"
#include "res/images.h"
#include "res/resource.h"
#include "res/string_table.h"

namespace triagon::bench {
namespace {

using platform::ToQString;

// Fixed base units of 7 x 14 pixels, about what the template fonts give, in place of
// measuring them.
QRect Place(const res::ControlTemplate& control) {
  return QRect(control.x * 7 / 4, control.y * 14 / 8, control.cx * 7 / 4, control.cy * 14 / 8);
}

QWidget* MakeControl(const res::ControlTemplate& control, QWidget* parent) {
  const QString text = ToQString(control.text);
  QWidget* widget = nullptr;
  switch (control.kind) {
    case res::ControlKind::Static:
    case res::ControlKind::Icon:
    case res::ControlKind::GroupBox:
      widget = new QLabel(text, parent);
      break;
    case res::ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setReadOnly(true);
      widget = edit;
      break;
    }
    case res::ControlKind::PushButton:
      widget = new QPushButton(text, parent);
      break;
    case res::ControlKind::RadioButton:
      widget = new QRadioButton(text, parent);
      break;
    case res::ControlKind::Slider: {
      auto* slider = new QSlider(Qt::Horizontal, parent);
      slider->setRange(0, 100);
      slider->setPageStep(20);
      widget = slider;
      break;
    }
    case res::ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      for (std::string_view item : control.items) {
        combo->addItem(ToQString(item));
      }
      widget = combo;
      break;
    }
    case res::ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      for (const DiagnosisEntry& entry : GetDiagnosisList(PatientGroup::NonOperated)) {
        list->addItem(ToQString(entry.text));
      }
      widget = list;
      break;
    }
  }
  QRect place = Place(control);
  if (control.kind == res::ControlKind::ComboBox) {
    place.setHeight(widget->sizeHint().height());
  }
  widget->setGeometry(place);
  return widget;
}

QWidget* MakeForm(int templateId) {
  const res::DialogTemplate& form = res::GetDialogTemplate(templateId);
  auto* widget = new QWidget;
  widget->setMinimumSize(form.cx * 7 / 4, form.cy * 14 / 8);
  widget->resize(widget->minimumSize());
  for (const res::ControlTemplate& control : form.controls) {
    MakeControl(control, widget);
  }
  return widget;
}

}  // namespace

QMainWindow* MakePlainWindow() {
  auto* window = new QMainWindow;
  window->setWindowTitle(ToQString(res::LoadString(res::AFX_IDS_APP_TITLE)));
  for (const res::MenuPopup& popup : res::MainMenu()) {
    QMenu* menu = window->menuBar()->addMenu(ToQString(popup.text));
    for (const res::MenuItem& item : popup.items) {
      if (item.command == 0) {
        menu->addSeparator();
      } else {
        menu->addAction(ToQString(item.text));
      }
    }
  }
  QToolBar* toolbar = window->addToolBar(QString());
  toolbar->setIconSize(QSize(res::kToolbarImageWidth, res::kToolbarImageHeight));
  const QPixmap strip(res::ToolbarBitmap());
  for (const res::ToolbarItem& item : res::MainToolbar()) {
    if (item.command == 0) {
      toolbar->addSeparator();
    } else {
      toolbar->addAction(QIcon(strip.copy(item.image * res::kToolbarImageWidth, 0,
                                          res::kToolbarImageWidth, res::kToolbarImageHeight)),
                         QString());
    }
  }
  window->statusBar()->addWidget(new QLabel(ToQString(res::LoadString(res::AFX_IDS_IDLEMESSAGE))),
                                 1);
  for (int indicator : {res::ID_INDICATOR_CAPS, res::ID_INDICATOR_NUM, res::ID_INDICATOR_SCRL}) {
    window->statusBar()->addPermanentWidget(new QLabel(ToQString(res::LoadString(indicator))));
  }
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(MakeForm(res::IDD_RESULT_FORM));
  auto* scroll = new QScrollArea;
  scroll->setWidget(MakeForm(res::IDD_SCALE_FORM));
  splitter->addWidget(scroll);
  window->setCentralWidget(splitter);
  return window;
}

}  // namespace triagon::bench
