// SPDX-License-Identifier: MIT
#include "plot/commands.h"

#include "plot/numtext.h"
#include "plot/render.h"

namespace graf {

namespace {

// Keeps the depth of nested plot runs for as long as a run lasts.
struct RunScope {
  int& depth;
  explicit RunScope(int& d) : depth(d) { ++depth; }
  ~RunScope() { --depth; }
};

}  // namespace

std::string countPanelText(int count) { return "Függvények száma: " + std::to_string(count); }

std::string selectionLabelText(const std::vector<int>& rows) {
  std::string label = "Kiválasztott függvények: ";
  for (int r : rows) label += " " + std::to_string(r + 1) + " ";
  return label;
}

void Commands::shownChanged(unsigned parts) {
  if (mainWindow_) mainWindow_->shownChanged(shown_, parts);
}

void Commands::setCaption(const std::string& text) {
  shown_.caption = text;
  shownChanged(ShownCaption);
}

void Commands::setCountText(const std::string& text) {
  shown_.countText = text;
  shownChanged(ShownCount);
}

void Commands::setDeleteLastEnabled(bool enabled) {
  shown_.deleteLastEnabled = enabled;
  shownChanged(ShownDeleteLast);
}

void Commands::showReadout(bool shown) {
  shown_.readoutShown = shown;
  shownChanged(ShownReadout);
}

void Commands::zoomChanged() { shownChanged(ShownZoom); }

void Commands::setPictureCursor(PictureCursor cursor) {
  shown_.cursor = cursor;
  shownChanged(ShownCursor);
}

void Commands::pictureChanged() {
  ++shown_.pictureVersion;
  shownChanged(ShownPicture);
}

void Commands::fieldEdited(Field f, const std::string& text) { shown_.fields[static_cast<std::size_t>(f)] = text; }

void Commands::showMessage(MessageType type, const std::string& text) {
  releasePanButtons();
  ui_.notifier.message(type, text);
}

void Commands::alert(MessageType type, const std::string& text) {
  releasePanButtons();
  graf::alert(ui_.notifier, st_.settings.soundOn, type, text);
}

void Commands::recomputeViewCentre() { st_.view.recomputeCentre(); }

void Commands::clearPicture() {
  graf::clearPicture(st_, painter_, faceColor_);
  pictureChanged();
}

void Commands::render() {
  // In load mode the progress bar moves on once before every function drawn.
  graf::render(st_, painter_, [this] { ui_.load.functionDrawn(); });
  pictureChanged();
}

// A refused input: the function counted at the start of the run is taken
// back by the deletion of the last function (which redraws the rest), then
// the user is told why.
void Commands::refuse(MessageType type, const char* text) {
  deleteLastFunction();
  alert(type, text);
}

void Commands::plotRoutine(const FieldTexts& texts, Kind kind) {
  RunScope scope(runDepth_);
  const auto endOfRun = [this] { ui_.load.plotRunEnded(); };
  const auto loadProgressStep = [this] { ui_.load.plotRunStarted(st_.table.functionCount); };

  FunctionTable& table = st_.table;
  if (table.full()) {
    // At the maximum nothing new is registered: the table keeps its 50
    // functions, the list its 50 rows, and the picture shows all of them.
    // A redraw whose fields describe function 50 therefore changes nothing,
    // and a new function typed at the maximum is not stored.
    showMessage(MessageType::Information, "Függvényábrázolási maximum elérve!");
    recomputeViewCentre();
    loadProgressStep();
    setCaption(kPlotCaption);
    render();
    endOfRun();
    return;
  }
  int s = table.countNew();
  recomputeViewCentre();

  const std::string& textA = texts[0];
  const std::string& textB = texts[1];
  std::string textC = texts[2];
  double a = 0, b = 0, c = 0;
  const bool okA = parseNumber(textA, a);
  const bool okB = parseNumber(textB, b);
  const bool okC = parseNumber(textC, c);
  if ((!textA.empty() && !okA) || (!textB.empty() && !okB) || (!textC.empty() && !okC)) {
    refuse(MessageType::Warning, "Betűkből nem lehet függvényt ábrázolni!");
    endOfRun();
    return;
  }

  loadProgressStep();

  table.setKind(s, kind);
  if (!FunctionTable::hasC(kind)) textC.clear();

  if (textA.empty() && textB.empty() && textC.empty()) {
    refuse(MessageType::Warning, "A semmiből nem lehet függvényt ábrázolni!");
    endOfRun();
    return;
  }

  table.setCoefficients(s, a, b, c);
  // A function already stored is not stored twice: the entry just counted is
  // taken back, and the checks below look at the last stored one.
  if (table.contains(kind, table.coefA[s], table.coefB[s], table.coefC[s], s)) {
    table.removeLast();
    s = table.count();
  }

  const auto outOfRange = [](double v) { return v > 100 || v < -100; };
  if (outOfRange(table.coefA[s]) || outOfRange(table.coefB[s]) || outOfRange(table.coefC[s])) {
    refuse(MessageType::Information, "Ezt még át kéne egyszer gondolni!");
  } else {
    setCaption(kPlotCaption);
    render();
  }
  endOfRun();
}

void Commands::plotRoutine() {
  // A copy: a refusal refills the fields while the run reads them.
  const FieldTexts texts = shown_.fields;
  plotRoutine(texts, shown_.kind);
}

void Commands::plotCommand(const FieldTexts& texts, Kind kind) {
  // What the caller passes is what the window shows: the user's fields and
  // option, or what the commands put there.
  unsigned changed = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (shown_.fields[i] == texts[i]) continue;
    shown_.fields[i] = texts[i];
    changed |= ShownFieldA << i;
  }
  if (changed) shownChanged(changed);
  selectKind(kind);
  st_.flags.pictureCleared = false;
  st_.flags.plotShown = true;
  clearPicture();
  // The run works on its own copy: a refusal refills the fields while it runs.
  const FieldTexts run = texts;
  plotRoutine(run, kind);
  setCountText(countPanelText(st_.table.functionCount));
  if (st_.table.functionCount > 0) setDeleteLastEnabled(true);
  const int n = st_.table.count();
  if (n != st_.flags.listedCount) {
    if (n > 0)
      listFunction(n);
    else
      st_.flags.listedCount = 0;
  }
}

void Commands::listFunction(int n) {
  const FunctionTable& t = st_.table;
  ++listRows_;
  if (list_) list_->appendFunctionRow(n, t.functionKind[n], t.coefA[n], t.coefB[n], t.coefC[n]);
  st_.flags.listedCount = n;
}

void Commands::storeLoadedFunction(int i, Kind kind, double a, double b, double c) {
  st_.table.put(i, kind, a, b, c);
  listFunction(i);
}

void Commands::finishLoad(int n, Kind lastKind) {
  selectKind(lastKind);
  st_.table.assignCount(n);
}

void Commands::fillFields(const std::string& a, const std::string& b, const std::string& c) {
  shown_.fields = {a, b, c};
  shownChanged(ShownFieldA | ShownFieldB | ShownFieldC);
}

void Commands::showSelection(const std::vector<int>& rows) {
  if (list_) list_->setSelectionLabel(selectionLabelText(rows));
}

void Commands::drawCurveOver(Color pen, const std::function<double(double)>& f) {
  painter_.beginOverlay();
  painter_.setPenColor(pen);
  painter_.drawCurve(Curve::of(CurveSampling::of(st_), f));
  pictureChanged();
}

void Commands::kindOption(Kind kind) {
  const bool wasEnabled = shown_.cEnabled();
  shown_.kind = kind;
  if (shown_.cEnabled() != wasEnabled) shownChanged(ShownCEnabled);
}

void Commands::selectKind(Kind kind) {
  if (shown_.kind == kind) return;
  const bool wasEnabled = shown_.cEnabled();
  shown_.kind = kind;
  shownChanged(ShownKind);
  // The option's reaction, as a click on it runs it.
  if (shown_.cEnabled() != wasEnabled) shownChanged(ShownCEnabled);
}

}  // namespace graf
