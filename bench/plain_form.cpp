/*
 * Builds a complete main window from the program's resource tables with stock Qt widgets: menus,
 * shortcuts, toolbar, status bar, and a splitter with the result bar above the slider form.
 * MakeForm turns a dialog template into placed widgets and enters them by control number in one
 * hash that both forms share. ShowStart and FollowSliders reach the widgets only through that
 * hash, so both forms must be made before either runs. ShowStart comes first, so that setting the
 * start positions does not yet run the slider handlers.
 */
#include "bench/plain_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>

#include "forms/form_templates.h"
#include "model/diagnosis_catalogue.h"
#include "model/number_text.h"
#include "model/patient_record.h"
#include "model/score_sheet.h"
#include "platform/qt_text.h"
#include "res/colors.h"
#include "res/dialog_template.h"
#include "res/frame_resources.h"
#include "res/images.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "res/texts.h"

namespace triagon::bench {
namespace {

using platform::ToQString;

// Base units fixed at what Triagon measures for its template fonts on a 96 dpi screen, in
// place of measuring fonts: 7 x 14 pixels for the slider form, 11 x 21 for the result bar.
struct BaseUnits {
  int x, y;
};
constexpr BaseUnits kFormUnits{7, 14};
constexpr BaseUnits kResultUnits{11, 21};

// Converts dialog units to pixels, rounding to the nearest by adding half the divisor first: 5
// units at 7 pixels per 4 give (35 + 2) / 4 = 9 for an exact 8.75. This rounding holds for values
// that are not negative.
int Scale(int du, int unit, int per) {
  return (du * unit + per / 2) / per;
}

// Scales both edges and takes the size as their difference, so controls that touch in the template
// touch in pixels too. With x = 1 and cx = 2 on the 7-pixel unit, the edges fall at 2 and 5, so
// the width is 3, where scaling cx alone would give 4 and overlap a neighbour starting at x = 3.
QRect Place(int x, int y, int cx, int cy, BaseUnits u) {
  const int left = Scale(x, u.x, 4);
  const int top = Scale(y, u.y, 8);
  return QRect(left, top, Scale(x + cx, u.x, 4) - left, Scale(y + cy, u.y, 8) - top);
}

bool Has(std::uint32_t style, res::Style flag) {
  return (style & flag) != 0;
}

// The new widget belongs to `parent`. Its place is set by MakeForm, and the positions and texts of
// the findings by ShowStart.
QWidget* MakeControl(const res::ControlTemplate& control, QWidget* parent) {
  const QString text = ToQString(control.text);
  switch (control.kind) {
    case res::ControlKind::Static:
    case res::ControlKind::Icon: {
      auto* label = new QLabel(text, parent);
      label->setWordWrap(true);
      label->setAlignment(
          Qt::AlignLeft |
          (Has(control.style, res::kCenterVertically) ? Qt::AlignVCenter : Qt::AlignTop));
      return label;
    }
    case res::ControlKind::GroupBox: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::Box);
      return frame;
    }
    case res::ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setReadOnly(Has(control.style, res::kReadOnly));
      edit->setFrame(Has(control.style, res::kBorder));
      if (edit->isReadOnly()) {
        QPalette palette = edit->palette();
        // The transparent base lets the pane's colour show through. Being set on the field itself,
        // it also survives the palette that the result bar hands down to its children later.
        palette.setColor(QPalette::Base, Qt::transparent);
        edit->setPalette(palette);
      }
      return edit;
    }
    case res::ControlKind::PushButton: {
      auto* button = new QPushButton(text, parent);
      button->setDefault(Has(control.style, res::kDefPushButton));
      return button;
    }
    case res::ControlKind::RadioButton:
      return new QRadioButton(text, parent);
    case res::ControlKind::CheckBox:
      return new QCheckBox(text, parent);
    case res::ControlKind::Slider: {
      auto* slider = new QSlider(Qt::Horizontal, parent);
      slider->setRange(0, 100);
      slider->setPageStep(20);
      return slider;
    }
    case res::ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      for (std::string_view item : control.items) {
        combo->addItem(ToQString(item));
      }
      // Qt selects the first item added to an empty combo box; this clears the choice so that the
      // field starts blank.
      combo->setCurrentIndex(-1);
      return combo;
    }
    case res::ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      // The list matches the radio button that ShowStart checks.
      for (const DiagnosisEntry& entry : GetDiagnosisList(PatientGroup::NonOperated)) {
        list->addItem(ToQString(entry.text));
      }
      return list;
    }
  }
  // Reached only for a kind without a case above, so the caller gets a widget to place in any
  // event.
  return new QWidget(parent);
}

// The form of a template at fixed pixel places; its controls by number in `controls`.
QWidget* MakeForm(const res::DialogTemplate& form, BaseUnits units,
                  QHash<int, QWidget*>& controls) {
  // Made without a parent, so the caller must hand it to an owner; MakePane does.
  auto* widget = new QWidget;
  // The scroll area does not shrink the form below this size but scrolls instead. MakePlainWindow
  // also reads the height from here for the result bar.
  widget->setMinimumSize(Place(0, 0, form.cx, form.cy, units).size());
  for (const res::ControlTemplate& control : form.controls) {
    QWidget* made = MakeControl(control, widget);
    QRect place = Place(control.x, control.y, control.cx, control.cy, units);
    // A combo box takes its closed height from the style, not from the template.
    if (control.kind == res::ControlKind::ComboBox) {
      place.setHeight(made->sizeHint().height());
    }
    made->setGeometry(place);
    // A number used twice keeps only its last widget here, so controls that are looked up need
    // numbers unique across both forms.
    controls.insert(control.id, made);
  }
  return widget;
}

QScrollArea* MakePane(QWidget* form) {
  auto* pane = new QScrollArea;
  pane->setFrameShape(QFrame::NoFrame);
  pane->setWidgetResizable(true);
  pane->setWidget(form);
  return pane;
}

// What the slider form and the result bar show at start: the start values, their points and
// the total, the non-operated group.
void ShowStart(const QHash<int, QWidget*>& controls) {
  const ScoreSheet sheet = StartScoreSheet();
  const ScorePoints points = ComputeScorePoints(sheet);
  for (VariableId id : kAllVariables) {
    const int i = VariableIndex(id);
    // The casts rely on the templates giving these numbers the matching kinds: a slider, an edit
    // field and a static text for each variable.
    qobject_cast<QSlider*>(controls.value(res::kSliderIds[i]))->setValue(sheet.sliderPositions[i]);
    qobject_cast<QLineEdit*>(controls.value(res::kValueIds[i]))
        ->setText(QString::fromStdString(
            *FindingText(id, {FindingSource::Slider, sheet.sliderPositions[i], 0})));
    qobject_cast<QLabel*>(controls.value(res::kPointsIds[i]))
        ->setText(ToQString(res::kFindingPoints).arg(points.physiology[i]));
  }
  qobject_cast<QRadioButton*>(controls.value(res::IDC_NONOPERATED))->setChecked(true);
  qobject_cast<QLineEdit*>(controls.value(res::IDC_SCORE))
      ->setText(QString::fromStdString(FormatScore(ComputeTotalScore(sheet))));
}

// What a hand-written form does on a slider step: the slider's value text, its points and the
// total follow.
void FollowSliders(const QHash<int, QWidget*>& controls) {
  for (VariableId id : kAllVariables) {
    const int i = VariableIndex(id);
    auto* slider = qobject_cast<QSlider*>(controls.value(res::kSliderIds[i]));
    // The hash is captured by value because the caller's copy is gone once the window is returned.
    // With the slider as context, the connection ends when the slider does.
    QObject::connect(slider, &QSlider::valueChanged, slider, [controls, id, i](int position) {
      // Only slider positions are read back; everything else in the sheet stays at its start
      // value. The moved slider already reports its new position here.
      ScoreSheet sheet = StartScoreSheet();
      for (VariableId other : kAllVariables) {
        const int k = VariableIndex(other);
        sheet.sliderPositions[k] =
            qobject_cast<QSlider*>(controls.value(res::kSliderIds[k]))->value();
      }
      const ScorePoints points = ComputeScorePoints(sheet);
      qobject_cast<QLineEdit*>(controls.value(res::kValueIds[i]))
          ->setText(QString::fromStdString(*FindingText(id, {FindingSource::Slider, position, 0})));
      qobject_cast<QLabel*>(controls.value(res::kPointsIds[i]))
          ->setText(ToQString(res::kFindingPoints).arg(points.physiology[i]));
      qobject_cast<QLineEdit*>(controls.value(res::IDC_SCORE))
          ->setText(QString::fromStdString(FormatScore(ComputeTotalScore(sheet))));
    });
  }
}

}  // namespace

// Returns the window unshown and without a parent; the caller owns it. A QApplication must exist
// first.
QMainWindow* MakePlainWindow() {
  auto* window = new QMainWindow;
  window->setWindowTitle(ToQString(res::LoadString(res::IDR_MAINFRAME)));
  QIcon icon;
  icon.addPixmap(QPixmap(res::IconLarge()));
  icon.addPixmap(QPixmap(res::IconSmall()));
  window->setWindowIcon(icon);

  // Menu actions by command, so that the accelerators below can find them.
  QHash<int, QAction*> actions;
  for (const res::MenuPopup& popup : res::MainMenu()) {
    QMenu* menu = window->menuBar()->addMenu(ToQString(popup.text));
    for (const res::MenuItem& item : popup.items) {
      if (item.command == 0) {
        menu->addSeparator();
      } else {
        actions.insert(item.command, menu->addAction(ToQString(item.text)));
      }
    }
  }
  for (const res::Accelerator& accelerator : res::MainAccelerators()) {
    // Looking up a command with no menu item inserts a null entry. The reference lets the new
    // action be stored in it, so a second accelerator for that command finds the same action.
    QAction*& action = actions[accelerator.command];
    if (action == nullptr) {
      action = new QAction(window);
      window->addAction(action);
    }
    // setShortcuts replaces the whole list, so the new key is appended to those already set; a
    // command may have several.
    action->setShortcuts(action->shortcuts() << QKeySequence::fromString(
                             ToQString(accelerator.keys), QKeySequence::PortableText));
  }

  QToolBar* toolbar = window->addToolBar(QString());
  toolbar->setIconSize(QSize(res::kToolbarImageWidth, res::kToolbarImageHeight));
  const QPixmap strip(res::ToolbarBitmap());
  for (const res::ToolbarItem& item : res::MainToolbar()) {
    if (item.command == 0) {
      toolbar->addSeparator();
      continue;
    }
    // The images lie side by side in one strip: image 2 starts two image widths from the left.
    QAction* action =
        toolbar->addAction(QIcon(strip.copy(item.image * res::kToolbarImageWidth, 0,
                                            res::kToolbarImageWidth, res::kToolbarImageHeight)),
                           QString());
    if (item.command == res::ID_APACHE3 || item.command == res::ID_MOD) {
      action->setCheckable(true);
      action->setChecked(item.command == res::ID_APACHE3);
    }
  }

  window->statusBar()->addWidget(new QLabel(ToQString(res::LoadString(res::AFX_IDS_IDLEMESSAGE))),
                                 1);
  for (int indicator : {res::ID_INDICATOR_CAPS, res::ID_INDICATOR_NUM, res::ID_INDICATOR_SCRL}) {
    auto* pane = new QLabel(ToQString(res::LoadString(indicator)));
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    pane->setEnabled(false);
    window->statusBar()->addPermanentWidget(pane);
  }

  QHash<int, QWidget*> controls;
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setChildrenCollapsible(false);
  QWidget* resultForm =
      MakeForm(res::GetDialogTemplate(res::IDD_RESULT_FORM), kResultUnits, controls);
  QScrollArea* result = MakePane(resultForm);
  result->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  result->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette colors = result->palette();
  const auto color = [](res::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
  // The form inherits these colours from its scroll area.
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
    colors.setColor(role, color(res::kResultBarColors.background));
  }
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
    colors.setColor(role, color(res::kResultBarColors.text));
  }
  result->setPalette(colors);
  result->setAutoFillBackground(true);
  // A fifteenth of the available height less a title bar, or the bar's content where that is
  // more: the height Triagon gives its result bar.
  const QScreen* screen = window->screen();
  // With 1080 pixels available and a title bar of 30, this gives 1050 / 15 = 70; a form at least
  // 90 high would raise the bar to 90.
  const int fifteenth = (screen->availableGeometry().height() -
                         window->style()->pixelMetric(QStyle::PM_TitleBarHeight)) /
                        15;
  result->setFixedHeight(std::max(fifteenth, resultForm->minimumHeight()));
  splitter->addWidget(result);

  auto* forms = new QStackedWidget;
  forms->addWidget(MakePane(MakeForm(ApacheFormTemplate(), kFormUnits, controls)));
  splitter->addWidget(forms);
  splitter->setStretchFactor(0, 0);
  // Extra height goes to the slider form, as the result bar's height is fixed.
  splitter->setStretchFactor(1, 1);
  window->setCentralWidget(splitter);

  ShowStart(controls);
  FollowSliders(controls);
  // The first slider holds the focus and shows its mark, as in Triagon.
  controls.value(res::kSliderIds[0])->setFocus();
  // Qt sets this itself when the keyboard moves the focus, but a plain setFocus() does not count
  // as that.
  window->setAttribute(Qt::WA_KeyboardFocusChange);
  return window;
}

}  // namespace triagon::bench
