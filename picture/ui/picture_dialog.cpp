// SPDX-License-Identifier: MIT
#include "picture/ui/picture_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <memory>
#include <utility>

#include "picture/picture_export.h"

namespace graf::ui {

// Returns a new dialog with parent as its Qt parent. It is not shown yet.
QFileDialog* makePictureDialog(QWidget* parent) {
  // Each file type with the extension a bare name gets.
  static const std::pair<QString, QString> kTypes[] = {
      {QStringLiteral("Bitkép (*.bmp)"), QStringLiteral("BMP")},
      {QStringLiteral("PNG-kép (*.png)"), QStringLiteral("png")},
      {QStringLiteral("SVG-rajz (*.svg)"), QStringLiteral("svg")},
      {QStringLiteral("PDF-dokumentum (*.pdf)"), QStringLiteral("pdf")},
  };
  auto* dialog = new QFileDialog(parent, QStringLiteral("Függvény(ek) mentése képként"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const auto& [filter, suffix] : kTypes) filters << filter;
  dialog->setNameFilters(filters);
  // The bitmap's default suffix is "BMP", so a bare name "kep" becomes "kep.BMP". pictureFormatFor
  // still reads it as a bitmap, because it ignores case.
  dialog->setDefaultSuffix(kTypes[0].second);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
  // The choice of size sits in the dialog itself, so the dialog is Qt's own.
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  QComboBox* scale = nullptr;
  // When the dialog's layout is not a grid, no size box is added, and pictureDialogScale then
  // falls back to 1.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
    scale = new QComboBox(dialog);
    scale->setObjectName(QStringLiteral("PictureScale"));
    // Each item's data is its scale n, which pictureDialogScale reads back. The first item, 1×, is
    // selected at start.
    for (int n = 1; n <= graf::kMaxScale; ++n)
      scale->addItem(
          QStringLiteral("%1× (%2 × %3 képpont)").arg(n).arg(graf::Raster::kWidth * n).arg(graf::Raster::kHeight * n),
          n);
    scale->setAccessibleName(QStringLiteral("A kép mérete"));
    auto* label = new QLabel(QStringLiteral("&Méret:"), dialog);
    label->setBuddy(scale);
    // The label and the box go in a new row below all the existing rows.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(scale, row, 1);
  }
  // Types are matched by their displayed filter text, so these strings must stay equal to kTypes.
  // The size box is checked for null, because the grid may have been missing.
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, scale](const QString& filter) {
    for (const auto& [name, suffix] : kTypes)
      if (name == filter) {
        dialog->setDefaultSuffix(suffix);
        // A drawing has no pixels to enlarge.
        if (scale) scale->setEnabled(suffix == QStringLiteral("BMP") || suffix == QStringLiteral("png"));
      }
  });
  return dialog;
}

int pictureDialogScale(const QFileDialog* dialog) {
  // The box is found by its object name, so that name must match the one set when the box is made.
  const auto* scale = dialog->findChild<QComboBox*>(QStringLiteral("PictureScale"));
  return scale ? scale->currentData().toInt() : 1;
}

PictureChoice askPictureFile(QWidget* parent) {
  // The unique_ptr deletes the dialog on every return path.
  std::unique_ptr<QFileDialog> dialog(makePictureDialog(parent));
  // Cancelling, or accepting with no file, gives an empty path with scale 1.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  return {dialog->selectedFiles().constFirst(), pictureDialogScale(dialog.get())};
}

}  // namespace graf::ui
